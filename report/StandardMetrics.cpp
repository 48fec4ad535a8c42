// The report's widths and heights from the tables of its two families, at the size each font is
// set at.
#include <string_view>

#include "model/Utf8Text.h"
#include "report/StandardFonts.h"
#include "report/TextMetrics.h"
#include "report/Wexprint.h"

namespace wex::report {
namespace {

constexpr double kMmPerPoint = 25.4 / 72;

class TableMetrics final : public TextMetrics {
public:
    double Width(const Font& font, std::string_view text) const override {
        const StandardFamily family = FamilyOf(font.name);
        double units = 0;
        for (std::size_t i = 0; i < text.size();) {
            char32_t cp = 0;
            const std::size_t length = DecodeUtf8(text, i, cp);
            if (length == 0) {  // a stray byte prints as one unknown character
                units += kUnknownAdvance;
                ++i;
                continue;
            }
            units += StandardAdvance(family, cp).value_or(kUnknownAdvance);
            i += length;
        }
        return units / kUnitsPerEm * TypesetPoints(font.points) * kMmPerPoint;
    }
    double Height(const Font& font) const override {
        const FontShape shape = ShapeOf(FamilyOf(font.name));
        return (shape.ascent + shape.descent) / kUnitsPerEm * TypesetPoints(font.points) * kMmPerPoint;
    }
};

}  // namespace

const TextMetrics& StandardMetrics() {
    static const TableMetrics metrics;
    return metrics;
}

}  // namespace wex::report
