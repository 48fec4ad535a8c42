#pragma once
// A length-prefixed string of at most N single-byte (Windows-1252) characters, as stored in the
// configuration record: one length byte, then N character bytes. The bytes beyond the length are
// filler that must survive a load/save round trip unchanged, so they are kept, never cleared.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace wex {

template <std::size_t N>
struct ShortString {
    std::uint8_t length = 0;
    std::array<std::uint8_t, N> chars{};

    static constexpr std::size_t kMax = N;

    // A length byte above N (a damaged or foreign file) reads as the first N characters;
    // the stored length byte itself is left as it was.
    std::size_t Size() const { return std::min<std::size_t>(length, N); }

    // The characters as Windows-1252 bytes.
    std::string Bytes() const { return std::string(chars.begin(), chars.begin() + Size()); }

    // Stores up to N Windows-1252 bytes; the filler beyond them is kept.
    void Assign(std::string_view bytes) {
        const std::size_t n = std::min(bytes.size(), N);
        std::copy_n(bytes.begin(), n, chars.begin());
        length = static_cast<std::uint8_t>(n);
    }

    // Equal when the shown texts are equal (length and characters, filler ignored).
    bool SameText(const ShortString& other) const {
        return Size() == other.Size() && std::equal(chars.begin(), chars.begin() + Size(), other.chars.begin());
    }
    bool operator==(const ShortString&) const = default;  // byte-exact, filler included
};

template <class T>
inline constexpr bool kIsShortStringImpl = false;
template <std::size_t N>
inline constexpr bool kIsShortStringImpl<ShortString<N>> = true;
template <class T>
inline constexpr bool IsShortString = kIsShortStringImpl<std::remove_cv_t<T>>;

}  // namespace wex
