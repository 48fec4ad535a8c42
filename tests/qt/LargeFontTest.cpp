// The window and its dialogs at the program's font size and at larger desktop fonts, in each
// language: every label, button, list, tab and grid header has the room its text takes, so no
// text is cut. The window grows to its content; it never gets smaller than its own size.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "dialogs/Wexcfg.h"
#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/RelayPage.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"
#include "widgets/LeftElidedLabel.h"

namespace wex::testing {
namespace {

struct FontCase {
    const char* name;
    const char* settings;
    int pointSize;
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

// The room the list's style leaves for the chosen item's text: Qt's styles draw it in the edit
// field less a pixel at each end.
QSize ComboTextRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).size() -
           QSize(2, 0);
}

// Any item may be the chosen one.
int LongestItemWidth(const QComboBox& combo) {
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i) widest = std::max(widest, combo.fontMetrics().horizontalAdvance(combo.itemText(i)));
    return widest;
}

// Each shown text against the room its control gives it.
void ExpectTextsWhole(const QWidget& window) {
    int texts = 0;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &window) continue;
        const QString name = QString("%1 %2").arg(widget->metaObject()->className(), widget->objectName());
        QSize needed, room = widget->size();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // MessPanel shows the end of a long path, a label that wraps takes more lines.
            if (label->text().isEmpty() || dynamic_cast<const LeftElidedLabel*>(label) || label->wordWrap()) continue;
            needed = label->sizeHint();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            needed = button->sizeHint();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            if (box->title().isEmpty()) continue;
            needed = box->minimumSizeHint();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (combo->count() == 0) continue;
            needed = QSize(LongestItemWidth(*combo), combo->fontMetrics().height());
            room = ComboTextRoom(*combo);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const int text = tabs->fontMetrics().horizontalAdvance(QString(tabs->tabText(i)).remove('&'));
                EXPECT_GE(tabs->tabRect(i).width(), text) << "tab " << tabs->tabText(i).toStdString();
                EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << "tab " << tabs->tabText(i).toStdString();
            }
            continue;
        } else {
            continue;
        }
        ++texts;
        EXPECT_LE(needed.width(), room.width()) << name.toStdString();
        EXPECT_LE(needed.height(), room.height()) << name.toStdString();
    }
    EXPECT_GT(texts, 0);
}

// The room the header's style asks for each caption, beside the room it has.
void ExpectHeadersWhole(const QHeaderView* header) {
    for (int section = 0; section < header->count(); ++section) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = section;
        option.text = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        const QSize needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
        // A column's caption has its section and the header's height, a row's the width of the
        // number column and its row.
        const bool column = header->orientation() == Qt::Horizontal;
        const QSize room = column ? QSize(header->sectionSize(section), header->height())
                                  : QSize(header->width(), header->sectionSize(section));
        const std::string what = header->parentWidget()->objectName().toStdString() + " section " +
                                 std::to_string(section) + " \"" + option.text.toStdString() + '"';
        EXPECT_LE(needed.width(), room.width()) << what;
        EXPECT_LE(needed.height(), room.height()) << what;
    }
}

class LargeFontTest : public MainFormTest, public ::testing::WithParamInterface<FontCase> {
protected:
    void SetUp() override {
        QApplication::setFont(QFont("Arial", GetParam().pointSize));
        WriteSettings(GetParam().settings);
        Start();
        Image().NumberingMode = 1;
        Image().TeleQuitEnabled = 1;
        Image().Transmitter(1).IDCode = 7;
        form->DisplayConfiguration();
        form->show();
    }
    void TearDown() override { QApplication::setFont(previousFont_); }

private:
    QFont previousFont_ = QApplication::font();
};

TEST_P(LargeFontTest, EveryPageShowsItsTextsWhole) {
    for (int page = 0; page < form->MainTabs->count(); ++page) {
        form->MainTabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        SCOPED_TRACE(form->MainTabs->tabText(page).toStdString());
        ExpectTextsWhole(*form);
        EXPECT_GE(form->width(), 679);
        if (GetParam().pointSize == 9) {
            EXPECT_EQ(form->width(), 679);
        }
        EXPECT_GE(form->centralWidget()->height(), 505 - 21);
    }
    // The transmitter grid with the settings' default widths.
    for (const TableGrid* grid : {static_cast<const TableGrid*>(form->TransmittersSheet()->TXGrid),
                                  static_cast<const TableGrid*>(form->AckSheet()->QuittanceGrid),
                                  static_cast<const TableGrid*>(form->RelaySheet()->SlaveGrid)}) {
        ExpectHeadersWhole(grid->horizontalHeader());
        ExpectHeadersWhole(grid->verticalHeader());
    }
}

TEST_P(LargeFontTest, TheEntryAndSettingsDialogsShowTheirTextsWhole) {
    form->MainTabs->setCurrentIndex(TabOf(form->TransmittersSheet()));
    form->TransmittersSheet()->TXGrid->SelectRow(1);
    qttest::WhenModal<TEditForm>([](TEditForm& dialog) {
        ExpectTextsWhole(dialog);
        dialog.reject();
    });
    form->TransmittersSheet()->EditButton->click();
    form->MainTabs->setCurrentIndex(TabOf(form->AckSheet()));
    qttest::WhenModal<TQuitForm>([](TQuitForm& dialog) {
        ExpectTextsWhole(dialog);
        dialog.reject();
    });
    form->AckSheet()->QuiEditButton->click();
    TCfgForm settings(form.get(), form->Settings());
    settings.show();
    ExpectTextsWhole(settings);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeFontTest,
                         ::testing::Values(FontCase{"French9", "[Config]\nLang=0\nTypeZL=4\n", 9},
                                           FontCase{"French11", "[Config]\nLang=0\nTypeZL=4\n", 11},
                                           FontCase{"French12", "[Config]\nLang=0\nTypeZL=4\n", 12},
                                           FontCase{"German9", "[Config]\nLang=1\nTypeZL=4\n", 9},
                                           FontCase{"German11", "[Config]\nLang=1\nTypeZL=4\n", 11},
                                           FontCase{"German12", "[Config]\nLang=1\nTypeZL=4\n", 12},
                                           FontCase{"English9", "[Config]\nLang=3\nTypeZL=4\n", 9},
                                           FontCase{"English11", "[Config]\nLang=3\nTypeZL=4\n", 11},
                                           FontCase{"English12", "[Config]\nLang=3\nTypeZL=4\n", 12}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::testing
