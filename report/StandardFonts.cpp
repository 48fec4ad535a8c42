// The advance widths of the report's two families, in font units of 2048 to the em, and how a
// font's name picks its family.
#include "report/StandardFonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ranges>
#include <sstream>
#include <string>
#include <utility>

namespace wex::report {
namespace {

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

// Arial's advance of a Windows-1252 character; none for any other.
std::optional<std::uint16_t> ArialAdvance(char32_t cp) {
    if (cp >= 0x20 && cp <= 0x7E) return kArialAscii[cp - 0x20];
    if (cp >= 0xA0 && cp <= 0xFF) return kArialLatin1[cp - 0xA0];
    const auto* found = std::ranges::find(kArialCp1252Extra, cp, &std::pair<char32_t, std::uint16_t>::first);
    if (found == kArialCp1252Extra.end()) return std::nullopt;
    return found->second;
}

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

}  // namespace

StandardFamily FamilyOf(std::string_view fontName) {
    // What fixed-pitch families carry in their names: Courier, Lucida Console, Consolas, Fixedsys,
    // Lucida Sans Typewriter, Menlo, Monaco, and "Mono" as a word of its own (DejaVu Sans Mono,
    // Liberation Mono; not Monotype Corsiva).
    static constexpr std::string_view kFixedPitch[] = {"courier", "consol", "fixed", "typewriter", "menlo", "monaco"};
    const std::string name = Lowered(fontName);
    const bool fixed = std::ranges::any_of(kFixedPitch, [&](std::string_view part) { return name.find(part) != std::string::npos; });
    std::istringstream words(name);
    const bool mono = std::ranges::any_of(std::views::istream<std::string>(words), [](const std::string& word) {
        return word == "mono" || word.starts_with("monospace");
    });
    return fixed || mono ? StandardFamily::Courier : StandardFamily::Helvetica;
}

bool IsStandardFont(std::string_view fontName) {
    const std::string name = Lowered(fontName);
    return name == "arial" || name == "helvetica" || name == "courier new" || name == "courier";
}

std::optional<std::uint16_t> StandardAdvance(StandardFamily family, char32_t cp) {
    const std::optional<std::uint16_t> arial = ArialAdvance(cp);
    if (!arial) return std::nullopt;
    if (cp == kSoftHyphen) return 0;
    return family == StandardFamily::Courier ? kCourierAdvance : *arial;
}

FontShape ShapeOf(StandardFamily family) {
    return family == StandardFamily::Courier ? FontShape{1705, 615} : FontShape{1854, 434};
}

double TypesetPoints(double points) {
    constexpr double kPointsPerMm = 72 / 25.4;
    return std::round(points / kPointsPerMm * kDotsPerMm) / kDotsPerMm * kPointsPerMm;
}

}  // namespace wex::report
