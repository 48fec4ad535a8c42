// The transmitter and acknowledgement grids at the keyboard: each key pressed on the real grid of
// the window does what its button does.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

enum class Grid { Transmitters, Acknowledgement };

struct KeyCase {
    const char* name;
    Grid grid;
    Qt::Key key;
    const char* dialog;   // the caption of the dialog the key opens; empty when none opens
    const char* confirm;  // the caption of the delete question it asks; empty when none
    const char* focus;    // the control that has the focus afterwards; empty to leave it unchecked
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class GridKeysTest : public MainFormTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Rows 1 to 3 of both tables in use, row 2 current, the grid with the focus.
    TableGrid* Prepare(Grid which) {
        Start();
        for (int k = 1; k <= 3; ++k) {
            Image().Transmitter(k).IDCode = static_cast<std::int16_t>(100 + k);
            Image().QuitTransmitters[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(200 + k);
        }
        Image().TeleQuitEnabled = 1;
        const bool tx = which == Grid::Transmitters;
        form->MainTabs->setCurrentIndex(TabOf(tx ? static_cast<QWidget*>(form->TransmittersSheet()) : form->AckSheet()));
        qttest::ShowActive(form.get());
        form->DisplayConfiguration();
        TableGrid* grid = tx ? form->TransmittersSheet()->TXGrid : form->AckSheet()->QuittanceGrid;
        grid->SelectRow(2);
        grid->setFocus();
        return grid;
    }
};

TEST_P(GridKeysTest, DoesWhatItsButtonDoes) {
    const KeyCase& c = GetParam();
    TableGrid* grid = Prepare(c.grid);
    QString opened;
    if (*c.dialog) {
        if (c.grid == Grid::Transmitters)
            qttest::WhenModal<TEditForm>([&](TEditForm& d) { opened = d.windowTitle(), d.reject(); });
        else
            qttest::WhenModal<TQuitForm>([&](TQuitForm& d) { opened = d.windowTitle(), d.reject(); });
    }
    if (*c.confirm) prompter.answers = {true};

    QTest::keyClick(grid, c.key);
    QCoreApplication::processEvents();

    EXPECT_EQ(opened, QString::fromUtf8(c.dialog));
    if (*c.confirm) {
        ASSERT_EQ(prompter.Kinds(), QStringList({"confirm"}));
        EXPECT_EQ(prompter.asked[0].title, QString::fromUtf8(c.confirm));
        const bool cleared = c.grid == Grid::Transmitters ? !Image().Transmitter(2).Used()
                                                          : Image().QuitTransmitters[1] == kEmptyCode;
        EXPECT_TRUE(cleared);
    } else {
        EXPECT_TRUE(prompter.asked.empty());
    }
    if (*c.focus) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeysTest,
    ::testing::Values(
        KeyCase{"TxEnter", Grid::Transmitters, Qt::Key_Return, "Edit transmitter No  2", "", ""},
        KeyCase{"TxKeypadEnter", Grid::Transmitters, Qt::Key_Enter, "Edit transmitter No  2", "", ""},
        KeyCase{"TxF2", Grid::Transmitters, Qt::Key_F2, "Edit transmitter No  2", "", ""},
        KeyCase{"TxInsert", Grid::Transmitters, Qt::Key_Insert, "Edit transmitter No  4", "", ""},
        KeyCase{"TxDelete", Grid::Transmitters, Qt::Key_Delete, "", "Transmitter No  2", ""},
        KeyCase{"TxTab", Grid::Transmitters, Qt::Key_Tab, "", "", "NewTxButton"},
        KeyCase{"TxArrowStaysInTheGrid", Grid::Transmitters, Qt::Key_Down, "", "", "TXGrid"},
        KeyCase{"AckEnter", Grid::Acknowledgement, Qt::Key_Return, "Edit quittance No  2", "", ""},
        KeyCase{"AckKeypadEnter", Grid::Acknowledgement, Qt::Key_Enter, "Edit quittance No  2", "", ""},
        KeyCase{"AckF2", Grid::Acknowledgement, Qt::Key_F2, "Edit quittance No  2", "", ""},
        KeyCase{"AckInsert", Grid::Acknowledgement, Qt::Key_Insert, "Edit quittance No  4", "", ""},
        KeyCase{"AckDelete", Grid::Acknowledgement, Qt::Key_Delete, "", "Edit quittance No  2", ""},
        KeyCase{"AckTab", Grid::Acknowledgement, Qt::Key_Tab, "", "", "QuiEditButton"},
        KeyCase{"AckArrowStaysInTheGrid", Grid::Acknowledgement, Qt::Key_Down, "", "", "QuittanceGrid"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::testing
