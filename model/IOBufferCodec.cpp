// Encoding and decoding of the configuration record, both driven by VisitImage.
#include <bit>
#include <cassert>
#include <cstring>
#include <type_traits>

#include "model/ImageLayout.h"

namespace wex {
namespace {

// Reads or writes little-endian values at a running offset into the record bytes.
template <bool Writing>
class ByteCursor {
public:
    using Bytes = std::conditional_t<Writing, std::uint8_t*, const std::uint8_t*>;
    explicit ByteCursor(Bytes bytes) : bytes_(bytes) {}

    void Expect(std::size_t offset) const { assert(pos_ == offset); (void)offset; }

    template <class T>
    void Field(const FieldName&, T& value) {
        if constexpr (IsShortString<T>) {
            Raw(&value.length, 1);
            Raw(value.chars.data(), value.chars.size());
        } else if constexpr (std::is_arithmetic_v<T>) {
            static_assert(std::endian::native == std::endian::little, "record is little-endian");
            Raw(&value, sizeof value);
        } else {  // byte array
            Raw(value.data(), value.size());
        }
    }

private:
    template <class P>
    void Raw(P* p, std::size_t n) {
        if constexpr (Writing) std::memcpy(bytes_ + pos_, p, n);
        else std::memcpy(p, bytes_ + pos_, n);
        pos_ += n;
    }
    Bytes bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

ImageBytes EncodeImage(const TIOBuffer& image) {
    ImageBytes bytes{};
    ByteCursor<true> cursor(bytes.data());
    VisitImage(image, cursor);
    return bytes;
}

TIOBuffer DecodeImage(std::span<const std::uint8_t, kImageSize> bytes) {
    TIOBuffer image;
    ByteCursor<false> cursor(bytes.data());
    VisitImage(image, cursor);
    return image;
}

}  // namespace wex
