#include "report/pdf/PdfFonts.h"

#include <optional>

#include "model/Cp1252.h"
#include "model/Utf8Text.h"
#include "report/pdf/PdfSyntax.h"

namespace wex::report::pdf {
namespace {

constexpr int kFirstByte = 0x20;
constexpr int kLastByte = 0xFF;
constexpr char kSubstitute = '?';
constexpr char32_t kSoftHyphen = 0xAD;

// Font units of the layout in the thousandths of an em of PDF glyph space.
double Thousandths(double units) { return units * 1000 / kUnitsPerEm; }

// The advance the byte has in the family: 0 for the bytes Windows-1252 leaves undefined.
double ByteAdvance(StandardFamily family, unsigned char byte) {
    const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
    char32_t cp = 0;
    if (DecodeUtf8(utf8, 0, cp) == 0) return 0;
    return StandardAdvance(family, cp).value_or(0);
}

// The standard fonts' own measures, in thousandths of an em, as their font metrics files give them.
struct Shape {
    const char* baseFont;
    int flags;  // fixed pitch 1, non-symbolic 32
    const char* box;
    int ascent, descent, capHeight, stemV;
};
Shape ShapeFor(StandardFamily family) {
    if (family == StandardFamily::Courier) return {"Courier", 33, "[-23 -250 715 805]", 629, -157, 562, 51};
    return {"Helvetica", 32, "[-166 -225 1000 931]", 718, -207, 718, 88};
}

}  // namespace

std::string BaseFontName(StandardFamily family) { return ShapeFor(family).baseFont; }

std::string ResourceName(StandardFamily family) { return family == StandardFamily::Courier ? "F2" : "F1"; }

std::string FontDictionary(StandardFamily family, int descriptor) {
    std::string widths;
    for (int byte = kFirstByte; byte <= kLastByte; ++byte) {
        if (byte > kFirstByte) widths += byte % 16 == 0 ? "\n" : " ";
        widths += Number(Thousandths(ByteAdvance(family, static_cast<unsigned char>(byte))));
    }
    return "<< /Type /Font /Subtype /Type1 /BaseFont /" + BaseFontName(family) +
           " /Encoding /WinAnsiEncoding /FirstChar " + std::to_string(kFirstByte) + " /LastChar " +
           std::to_string(kLastByte) + "\n/Widths [" + widths + "]\n/FontDescriptor " + std::to_string(descriptor) +
           " 0 R >>";
}

std::string FontDescriptor(StandardFamily family) {
    const Shape shape = ShapeFor(family);
    return "<< /Type /FontDescriptor /FontName /" + BaseFontName(family) + " /Flags " + std::to_string(shape.flags) +
           " /FontBBox " + shape.box + " /ItalicAngle 0 /Ascent " + std::to_string(shape.ascent) + " /Descent " +
           std::to_string(shape.descent) + " /CapHeight " + std::to_string(shape.capHeight) + " /StemV " +
           std::to_string(shape.stemV) + " >>";
}

double BaselineDepth(StandardFamily family, double points) {
    constexpr double kMmPerPoint = 25.4 / 72;
    return ShapeFor(family).ascent / 1000.0 * points * kMmPerPoint;
}

std::string ShowText(std::string_view text, StandardFamily family) {
    const double substituteGap =
        Thousandths(kUnknownAdvance - StandardAdvance(family, static_cast<char32_t>(kSubstitute)).value_or(0));
    std::string run, parts;  // the bytes since the last move; the array so far
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        const std::optional<std::uint16_t> advance = length ? StandardAdvance(family, cp) : std::nullopt;
        const std::string_view character = text.substr(i, length ? length : 1);
        i += character.size();
        if (advance && cp == kSoftHyphen) continue;
        if (advance) {
            run += Utf8ToCp1252(character);
            continue;
        }
        run += kSubstitute;
        parts += LiteralString(run) + " " + Number(-substituteGap) + " ";
        run.clear();
    }
    if (parts.empty()) return LiteralString(run) + " Tj";
    if (!run.empty()) parts += LiteralString(run);
    return "[" + parts + "] TJ";
}

}  // namespace wex::report::pdf
