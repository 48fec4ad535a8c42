// The text dump of an image: one "Name=value" line per field, in record order.
//   integers      decimal
//   dates, times  %.17g, so that the text reads back as the same double
//   short strings their shown text (the first N characters at most) in UTF-8; the length byte
//                 and the filler are not shown. "\" shows as "\\" and control characters as
//                 "\xHH", so every field stays on its line and the text stays unambiguous.
//   Reserved      the 66 bytes in hexadecimal
#include <cstdio>
#include <ostream>
#include <type_traits>

#include "files/Wexfile.h"
#include "model/Cp1252.h"
#include "model/ImageLayout.h"

namespace wex {
namespace {

std::string Hex(unsigned char byte) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02x", byte);
    return buf;
}

std::string Escaped(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (b < 0x20 || b == 0x7F) out += "\\x" + Hex(b);
        else out += c;
    }
    return Cp1252ToUtf8(out);
}

std::string RoundTrip(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

class DumpVisitor {
public:
    explicit DumpVisitor(std::ostream& out) : out_(out) {}

    void Expect(std::size_t) const {}

    template <class T>
    void Field(const FieldName& name, const T& value) {
        out_ << name.Text() << '=';
        if constexpr (IsShortString<T>) {
            out_ << Escaped(value.Bytes());
        } else if constexpr (std::is_floating_point_v<T>) {
            out_ << RoundTrip(value);
        } else if constexpr (std::is_integral_v<T>) {
            out_ << +value;  // promoted, so a byte prints as a number
        } else {
            for (const std::uint8_t b : value) out_ << Hex(b);
        }
        out_ << '\n';
    }

private:
    std::ostream& out_;
};

}  // namespace

void DumpImage(const TIOBuffer& image, std::ostream& out) {
    DumpVisitor visitor(out);
    VisitImage(image, visitor);
}

}  // namespace wex
