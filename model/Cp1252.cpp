#include "model/Cp1252.h"

#include <algorithm>
#include <array>

#include "model/Utf8Text.h"

namespace wex {
namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char b) {
    if (b < 0x80 || b >= 0xA0) return b;
    const char32_t cp = kHigh[b - 0x80];
    return cp ? cp : b;  // undefined bytes pass through as the C1 control of the same value
}

char CodePointToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // A C1 control has a byte only where Windows-1252 leaves that byte undefined; at the other
    // bytes of 0x80..0x9F stand other characters (0x85 is "…").
    if (cp < 0xA0) return ByteToCodePoint(static_cast<unsigned char>(cp)) == cp ? static_cast<char>(cp) : '?';
    const auto it = std::find(kHigh.begin(), kHigh.end(), cp);
    return it != kHigh.end() ? static_cast<char>(0x80 + (it - kHigh.begin())) : '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(text, i, cp);
        out += len ? CodePointToByte(cp) : text[i];
        i += len ? len : 1;
    }
    return out;
}

}  // namespace wex
