#pragma once
// How much room a text takes on the page. The layout asks before it places what could collide, so
// a label longer than its column pushes its value aside instead of printing over it.
#include <string_view>

namespace wex::report {

struct Font;

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of the UTF-8 `text` in `font`, in millimetres.
    virtual double Width(const Font& font, std::string_view text) const = 0;
    // Ascent plus descent of `font` in millimetres: the text fills [y, y + Height) below its top.
    virtual double Height(const Font& font) const = 0;
};

// The widths of Arial and Courier New as the font files give them (their metric-compatible
// Liberation twins have the same advances), without kerning, at the whole dots the renderers set
// them at. Any other font is measured as the standard family it prints in (report/StandardFonts.h);
// characters outside Windows-1252 take a full em.
// Standard C++ alone, so the layout is the same on every machine and in every test.
const TextMetrics& StandardMetrics();

}  // namespace wex::report
