#pragma once
// How one field of the image is written as text, the same in the dump and in a comparison:
//   integers      decimal
//   dates, times  %.17g, so that the text reads back as the same double
//   short strings their shown text (the first N characters at most) in UTF-8; the length byte
//                 and the filler are not shown. "\" shows as "\\" and control characters as
//                 "\xHH", so every field stays on its line and the text stays unambiguous.
//   byte arrays   the bytes in hexadecimal
#include <string>
#include <type_traits>

#include "model/ShortString.h"

namespace wex {

std::string HexByte(unsigned char byte);
std::string EscapedText(const std::string& cp1252);
std::string RoundTripText(double value);

template <class T>
std::string FieldText(const T& value) {
    if constexpr (IsShortString<T>) {
        return EscapedText(value.Bytes());
    } else if constexpr (std::is_floating_point_v<T>) {
        return RoundTripText(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(+value);  // promoted, so a byte prints as a number
    } else {
        std::string hex;
        for (const std::uint8_t b : value) hex += HexByte(b);
        return hex;
    }
}

}  // namespace wex
