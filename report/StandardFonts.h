#pragma once
// The two families the report is set in and their character widths. Helvetica has the advances of
// Arial and Courier those of Courier New, so a page laid out with these widths prints the same in
// the window's fonts and in the standard PDF fonts that need no font file.
#include <cstdint>
#include <optional>
#include <string_view>

namespace wex::report {

enum class StandardFamily { Helvetica, Courier };

// Courier for Courier New and the other fixed-pitch fonts, Helvetica for Arial and every other.
StandardFamily FamilyOf(std::string_view fontName);
// The fonts a family stands for as they are: Arial, Helvetica, Courier New and Courier. Any other
// prints in the family FamilyOf gives it.
bool IsStandardFont(std::string_view fontName);

inline constexpr double kUnitsPerEm = 2048;
// What a character without a Windows-1252 form takes: a full em.
inline constexpr std::uint16_t kUnknownAdvance = 2048;

// The advance of `cp` in font units; none for a character outside Windows-1252. The soft hyphen
// prints nothing.
std::optional<std::uint16_t> StandardAdvance(StandardFamily family, char32_t cp);

struct FontShape {
    double ascent, descent;  // font units, both positive
};
FontShape ShapeOf(StandardFamily family);

// Dots a millimetre at which the report is set: 1270 an inch.
inline constexpr double kDotsPerMm = 50;
// The size a font of `points` is set at: a whole number of dots, as the window's PDF engine sets
// its fonts (9 points are 158.75 dots, set as 159).
double TypesetPoints(double points);

}  // namespace wex::report
