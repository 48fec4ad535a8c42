// The text forms of single fields that the dump and the comparison share (FieldText.h).
#include "files/FieldText.h"

#include <cstdio>

#include "model/Cp1252.h"

namespace wex {

std::string HexByte(unsigned char byte) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02x", byte);
    return buf;
}

std::string EscapedText(const std::string& cp1252) {
    std::string out;
    for (const char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (b < 0x20 || b == 0x7F) out += "\\x" + HexByte(b);
        else out += c;
    }
    return Cp1252ToUtf8(out);
}

std::string RoundTripText(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

}  // namespace wex
