// The advance widths of the report's two fonts, in font units of 2048 to the em.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "model/Utf8Text.h"
#include "report/TextMetrics.h"
#include "report/Wexprint.h"

namespace wex::report {
namespace {

constexpr double kUnitsPerEm = 2048;
constexpr double kMmPerPoint = 25.4 / 72;

// Arial: U+0020..U+007E, then U+00A0..U+00FF (the soft hyphen prints nothing).
constexpr std::array<std::uint16_t, 95> kArialAscii{
     569,  569,  727, 1139, 1139, 1821, 1366,  391,  682,  682,  797, 1196,  569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,  569,  569, 1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479,  569, 1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251,  569,  569,  569,  961, 1139,
     682, 1139, 1139, 1024, 1139, 1139,  569, 1139, 1139,  455,  455, 1024,  455, 1706, 1139, 1139,
    1139, 1139,  682, 1024,  569, 1139, 1024, 1479, 1024, 1024, 1024,  684,  532,  684, 1196,
};
constexpr std::array<std::uint16_t, 96> kArialLatin1{
     569,  682, 1139, 1139, 1139, 1139,  532, 1139,  682, 1509,  758, 1139, 1196,    0, 1509, 1131,
     819, 1124,  682,  682,  682, 1180, 1100,  682,  682,  682,  748, 1139, 1708, 1708, 1708, 1251,
    1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366,  569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139,  569,  569,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};
// The other characters of Windows-1252, by code point.
constexpr std::array<std::pair<char32_t, std::uint16_t>, 27> kArialCp1252Extra{{
    {0x0152, 2048}, {0x0153, 1933}, {0x0160, 1366}, {0x0161, 1024}, {0x0178, 1366}, {0x017D, 1251},
    {0x017E, 1024}, {0x0192, 1139}, {0x02C6, 682},  {0x02DC, 682},  {0x2013, 1139}, {0x2014, 2048},
    {0x2018, 455},  {0x2019, 455},  {0x201A, 455},  {0x201C, 682},  {0x201D, 682},  {0x201E, 682},
    {0x2020, 1139}, {0x2021, 1139}, {0x2022, 717},  {0x2026, 2048}, {0x2030, 2048}, {0x2039, 682},
    {0x203A, 682},  {0x20AC, 1139}, {0x2122, 2048},
}};

constexpr char32_t kSoftHyphen = 0xAD;
constexpr std::uint16_t kCourierAdvance = 1229;  // every character alike
constexpr std::uint16_t kUnknownAdvance = 2048;

struct FontShape {
    double ascent, descent;  // font units
};
constexpr FontShape kArialShape{1854, 434};
constexpr FontShape kCourierShape{1705, 615};

bool IsCourier(const Font& font) { return font.name == "Courier New"; }

// Arial's advance of a Windows-1252 character; none for any other.
std::optional<std::uint16_t> ArialAdvance(char32_t cp) {
    if (cp >= 0x20 && cp <= 0x7E) return kArialAscii[cp - 0x20];
    if (cp >= 0xA0 && cp <= 0xFF) return kArialLatin1[cp - 0xA0];
    const auto* found = std::ranges::find(kArialCp1252Extra, cp, &std::pair<char32_t, std::uint16_t>::first);
    if (found == kArialCp1252Extra.end()) return std::nullopt;
    return found->second;
}

std::uint16_t Advance(const Font& font, char32_t cp) {
    const std::optional<std::uint16_t> arial = ArialAdvance(cp);
    if (!arial) return kUnknownAdvance;
    if (cp == kSoftHyphen) return 0;
    return IsCourier(font) ? kCourierAdvance : *arial;
}

class TableMetrics final : public TextMetrics {
public:
    double Width(const Font& font, std::string_view text) const override {
        double units = 0;
        for (std::size_t i = 0; i < text.size();) {
            char32_t cp = 0;
            const std::size_t length = DecodeUtf8(text, i, cp);
            if (length == 0) {  // a stray byte prints as one unknown character
                units += kUnknownAdvance;
                ++i;
                continue;
            }
            units += Advance(font, cp);
            i += length;
        }
        return units / kUnitsPerEm * font.points * kMmPerPoint;
    }
    double Height(const Font& font) const override {
        const FontShape shape = IsCourier(font) ? kCourierShape : kArialShape;
        return (shape.ascent + shape.descent) / kUnitsPerEm * font.points * kMmPerPoint;
    }
};

}  // namespace

const TextMetrics& StandardMetrics() {
    static const TableMetrics metrics;
    return metrics;
}

}  // namespace wex::report
