// The text dump of an image: one "Name=value" line per field, in record order (FieldText.h).
#include <cstdio>
#include <ostream>

#include "files/FieldText.h"
#include "files/Wexfile.h"
#include "model/Cp1252.h"
#include "model/ImageLayout.h"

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

namespace {

class DumpVisitor {
public:
    explicit DumpVisitor(std::ostream& out) : out_(out) {}

    void Expect(std::size_t) const {}

    template <class T>
    void Field(const FieldName& name, const T& value) {
        out_ << name.Text() << '=' << FieldText(value) << '\n';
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
