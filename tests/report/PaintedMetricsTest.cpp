// The widths the report lays out with are those the painter draws: the table of the standard
// metrics against the fonts this machine paints (Liberation, metric-compatible with Arial and
// Courier New), character by character over Windows-1252, and over whole texts.
#include <gtest/gtest.h>

#include "model/Cp1252.h"
#include "report/TextMetrics.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "tests/support/GuiApplication.h"

namespace wex::report {
namespace {

class PaintedMetrics : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureGuiApplication(); }
};

// A hundredth of a millimetre, and the painter's rounding of each advance to 1/64 of a dot (up to
// a hundredth of a millimetre over 100 mm of text); both set the font at whole dots of 1/1270 inch
// (9 points are 158.75 dots, set as 159).
double Tolerance(double width) { return 0.01 + 0.0001 * width; }

TEST_F(PaintedMetrics, AgreeWithTheTableForEveryWindows1252Character) {
    const TextMetrics& painted = report::PaintedMetrics();
    const TextMetrics& table = StandardMetrics();
    for (const Font& font : {Font{"Arial", 9}, Font{"Courier New", 9}, Font{"Arial", 13}}) {
        SCOPED_TRACE(font.name + " " + std::to_string(font.points));
        EXPECT_NEAR(painted.Height(font), table.Height(font), Tolerance(table.Height(font)));
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
            if (byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) continue;
            const std::string character = Cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
            EXPECT_NEAR(painted.Width(font, character), table.Width(font, character), Tolerance(table.Width(font, character)))
                << "byte " << byte;
        }
        const std::string label = "Alarm Management SW mit Sender ID via RS232: Espacements affichés après lit/num.:";
        EXPECT_NEAR(painted.Width(font, label), table.Width(font, label), Tolerance(table.Width(font, label)));
    }
}

}  // namespace
}  // namespace wex::report
