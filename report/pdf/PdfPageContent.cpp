#include "report/pdf/PdfPageContent.h"

#include <cmath>
#include <optional>
#include <variant>

#include "report/StandardFonts.h"
#include "report/pdf/PdfFonts.h"
#include "report/pdf/PdfSyntax.h"

namespace wex::report::pdf {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

double X(double mm) { return mm * kPointsPerMm; }
double Y(double mm) { return kPageHeight - mm * kPointsPerMm; }

class ContentWriter {
public:
    std::string Take() { return std::move(out_); }

    void operator()(const Text& text) {
        const StandardFamily family = FamilyOf(text.font.name);
        const double points = TypesetPoints(text.font.points);
        const Font set{ResourceName(family), points};
        if (font_ != set) {
            out_ += "/" + set.name + " " + Number(points) + " Tf\n";
            font_ = set;
        }
        const double baseline = text.y + BaselineDepth(family, points);
        out_ += "BT " + Number(X(text.x)) + " " + Number(Y(baseline)) + " Td " + ShowText(text.text, family) + " ET\n";
    }
    void operator()(const Line& line) {
        SetPen(line.pen);
        out_ += Number(X(line.x1)) + " " + Number(Y(line.y1)) + " m " + Number(X(line.x2)) + " " + Number(Y(line.y2)) + " l S\n";
    }
    void operator()(const Rectangle& r) {
        SetPen(r.pen);
        out_ += Number(X(r.left)) + " " + Number(Y(r.bottom)) + " " + Number(X(r.right) - X(r.left)) + " " +
                Number(Y(r.top) - Y(r.bottom)) + " re S\n";
    }

private:
    void SetPen(double mm) {
        const double points = std::round(mm * kDotsPerMm) / kDotsPerMm * kPointsPerMm;
        if (pen_ == points) return;
        out_ += Number(points) + " w\n";
        pen_ = points;
    }

    std::string out_ = "2 J 2 j\n";
    std::optional<Font> font_;
    std::optional<double> pen_;
};

}  // namespace

std::string PageContent(const Page& page) {
    ContentWriter writer;
    for (const Operation& op : page) std::visit(writer, op);
    return writer.Take();
}

}  // namespace wex::report::pdf
