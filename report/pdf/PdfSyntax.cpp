#include "report/pdf/PdfSyntax.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/Utf8Text.h"

namespace wex::report::pdf {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char32_t kReplacement = 0xFFFD;

void AppendHex16(std::string& out, unsigned unit) {
    for (const int shift : {12, 8, 4, 0}) out += kHexDigits[(unit >> shift) & 0xF];
}

}  // namespace

std::string Number(double value) {
    if (std::fabs(value) < 0.00005) return "0";
    char buffer[64];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    std::string text(buffer, end.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string LiteralString(std::string_view bytes) {
    std::string out = "(";
    out.reserve(bytes.size() + 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + ")";
}

std::string TextString(std::string_view text) {
    std::string out = "<FEFF";
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) cp = kReplacement;
        i += length ? length : 1;
        if (cp < 0x10000) {
            AppendHex16(out, static_cast<unsigned>(cp));
        } else {
            const char32_t v = cp - 0x10000;
            AppendHex16(out, static_cast<unsigned>(0xD800 + (v >> 10)));
            AppendHex16(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out + ">";
}

}  // namespace wex::report::pdf
