// The transmitter grid's column widths under a larger application font: the settings keep them in
// the program's 9 pt units, the grid shows them widened by the font, and a window opened and closed
// at any font leaves the settings file as it was.
#include <QFile>
#include <QHeaderView>
#include <array>

#include "model/Settings.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TableGridScale.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

constexpr double kPointSizes[] = {7, 9, 10, 11, 12, 13.5, 16};

// Below 9 pt several stored widths show alike; each still comes back as it was.
TEST(GridSizeScale, EveryStoredWidthComesBackAtEveryFont) {
    for (const double points : kPointSizes) {
        const double scale = points / 9;
        for (int stored = 30; stored <= 150; ++stored)
            EXPECT_EQ(StoredGridSize(ShownGridSize(stored, scale), stored, scale), stored) << points << " pt, " << stored;
    }
}

class GridWidthScaleTest : public MainFormTest {
protected:
    void StartAt(double points) {
        QFont font("Arial");
        font.setPointSizeF(points);
        QApplication::setFont(font);
        Start();
        form->show();
    }
    TableGrid& Grid() { return *form->TransmittersSheet()->TXGrid; }
    std::array<int, 6> Shown() {
        std::array<int, 6> widths{};
        for (int i = 0; i < 6; ++i) widths[static_cast<std::size_t>(i)] = Grid().columnWidth(i);
        return widths;
    }
    QByteArray SettingsBytes() {
        QFile file(SettingsFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    ProgramFont font_;
};

TEST_F(GridWidthScaleTest, TheGridShowsTheStoredWidthsWidenedByTheFont) {
    struct Case {
        double points;
        std::array<int, 6> shown;
    };
    const Case cases[] = {
        {9, {30, 45, 90, 120, 150, 63}},
        {12, {40, 60, 120, 160, 200, 84}},
        {13.5, {45, 68, 135, 180, 225, 95}},
    };
    for (const Case& c : cases) {
        WriteSettings("[Config]\nGridWid1=30\nGridWid2=45\nGridWid3=90\nGridWid4=120\nGridWid5=150\nGridWid6=63\n");
        StartAt(c.points);
        EXPECT_EQ(Shown(), c.shown) << c.points << " pt";
        EXPECT_EQ(Grid().verticalHeader()->width(), 45) << c.points << " pt";
        form->close();
    }
}

TEST_F(GridWidthScaleTest, ARoundTripAtAnyFontLeavesTheSettingsFileAsItWas) {
    WriteSettings("[Config]\nGridWid1=31\nGridWid2=47\nGridWid3=89\nGridWid4=101\nGridWid5=149\nGridWid6=64\n");
    StartAt(9);
    form->close();
    const QByteArray written = SettingsBytes();
    for (const double points : kPointSizes) {
        StartAt(points);
        form->close();
        EXPECT_EQ(SettingsBytes(), written) << points << " pt";
    }
}

// A width the user drags goes back into 9 pt units, rounded; the others keep theirs.
TEST_F(GridWidthScaleTest, ADraggedWidthIsStoredInTheProgramsUnits) {
    StartAt(12);
    Grid().horizontalHeader()->resizeSection(4, 161);
    Grid().horizontalHeader()->resizeSection(1, 60);
    form->close();
    EXPECT_EQ(LoadSettings(SettingsFile().toStdString()).GridWid, (std::array<int, 6>{89, 45, 84, 72, 121, 76}));
}

// The grid grows with the font, so aligning gives the settings the 9 pt grid gets.
TEST_F(GridWidthScaleTest, AligningAtALargerFontStoresTheSameWidths) {
    StartAt(12);
    ASSERT_EQ(Grid().width(), 740);
    form->TransmittersSheet()->ColSizePopup->trigger();
    EXPECT_EQ(form->Settings().GridWid, (std::array<int, 6>{97, 97, 54, 78, 78, 78}));
    EXPECT_EQ(Shown(), (std::array<int, 6>{129, 129, 72, 104, 104, 104}));
}

}  // namespace
}  // namespace wex::testing
