// The window at its default sizes in each language: every grid header and every hint the entry
// dialogs write into MessPanel shows whole.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QSpinBox>

#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "model/RadioCode.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"
#include "widgets/LeftElidedLabel.h"

namespace wex::testing {
namespace {

struct WindowCase {
    const char* name;
    const char* settings;
    int numberingMode;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class Readability : public MainFormTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        WriteSettings(GetParam().settings);
        Start();
        Image().NumberingMode = static_cast<std::uint8_t>(GetParam().numberingMode);
        Image().TeleQuitEnabled = 1;
        form->resize(form->sizeHint());
        form->show();
        form->DisplayConfiguration();
    }

    // The room the header's style asks for each caption, beside the room it has.
    static void ExpectHeadersWhole(const TableGrid* grid) {
        const QHeaderView* header = grid->horizontalHeader();
        for (int section = 0; section < header->count(); ++section) {
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = section;
            option.text = grid->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            const QSize needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
            EXPECT_LE(needed.width(), header->sectionSize(section))
                << grid->objectName().toStdString() << " column " << section + 1 << " \"" << option.text.toStdString() << '"';
        }
    }

    // Gives the focus to each field of the open dialog in turn; MessPanel shows its hint whole.
    void ExpectHintsWhole(QDialog& dialog) {
        auto* panel = Control<LeftElidedLabel>("MessPanel");
        int hints = 0;
        for (QWidget* field : dialog.findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QSpinBox*>(field)) continue;
            if (!field->isVisible() || !field->isEnabled()) continue;
            panel->clear();
            field->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            if (panel->text().isEmpty()) continue;
            ++hints;
            EXPECT_EQ(panel->ShownText(), panel->text()) << field->objectName().toStdString();
        }
        EXPECT_GT(hints, 0);
        dialog.reject();
    }
};

TEST_P(Readability, GridHeadersShowWholeAtTheirDefaultWidths) {
    form->MainTabs->setCurrentIndex(TabOf(form->TransmittersSheet()));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->TransmittersSheet()->TXGrid->horizontalScrollBar()->maximum(), 0);  // the six columns fit
    ExpectHeadersWhole(form->TransmittersSheet()->TXGrid);
    ExpectHeadersWhole(form->AckSheet()->QuittanceGrid);
}

TEST_P(Readability, HintsOfTheEntryDialogsShowWholeInMessPanel) {
    for (const int type : {kTypeK52, kTypeR27}) {
        Image().Transmitter(1).IDCode = static_cast<std::int16_t>(EncodeIDCode(type, 7));
        form->DisplayConfiguration();
        form->MainTabs->setCurrentIndex(TabOf(form->TransmittersSheet()));
        form->TransmittersSheet()->TXGrid->SelectRow(1);
        qttest::WhenModal<TEditForm>([this](TEditForm& dialog) { ExpectHintsWhole(dialog); });
        form->TransmittersSheet()->EditButton->click();
    }
    form->MainTabs->setCurrentIndex(TabOf(form->AckSheet()));
    qttest::WhenModal<TQuitForm>([this](TQuitForm& dialog) { ExpectHintsWhole(dialog); });
    form->AckSheet()->QuiEditButton->click();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Readability,
    ::testing::Values(WindowCase{"FrenchByFloor", "[Config]\nLang=0\n", 1},
                      WindowCase{"FrenchByNumber", "[Config]\nLang=0\n", 0},
                      WindowCase{"GermanByFloor", "[Config]\nLang=1\n", 1},
                      WindowCase{"GermanByNumber", "[Config]\nLang=1\n", 0},
                      WindowCase{"EnglishByFloor", "[Config]\nLang=3\n", 1},
                      WindowCase{"EnglishByNumber", "[Config]\nLang=3\n", 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::testing
