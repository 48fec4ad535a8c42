// Many transmitters at once on the window's transmitter page: rows selected with Shift and Ctrl,
// Delete with one question, Change selected, Copy and Paste through the clipboard, and the find
// field with F3; each change one step of the undo history.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "files/TransmitterCsv.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/ChangeSelectedForm.h"
#include "ui/pages/FindBar.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"

namespace wex::testing {
namespace {

class TransmitterManyTest : public MainFormTest {
protected:
    // Entries 1..6 used (code 100 + k, floor 1, room k), 4 and 6 sharing code 104; 7 empty with
    // an extended number; the transmitter page shown, the window active.
    void Prepare() {
        WriteSettings("[Config]\nLang=3\n");
        Start();
        for (int k = 1; k <= 6; ++k) {
            TransmitterRecord& t = Image().Transmitter(k);
            t.IDCode = static_cast<std::int16_t>(k == 6 ? 104 : 100 + k);
            t.Floor = 1, t.Room = k, t.PagerBed = 10 + k % 10;
            t.ExtNumber.Assign("000" + std::to_string(k));
        }
        Image().Transmitter(7).ExtNumber.Assign("0707");
        form->MainTabs->setCurrentIndex(TabOf(Tx()));
        qttest::ShowActive(form.get());
        form->DisplayConfiguration();
        Grid()->setFocus();
    }
    TransmittersPage* Tx() { return form->TransmittersSheet(); }
    TableGrid* Grid() { return Tx()->TXGrid; }
    std::vector<int> Selected() { return Grid()->SelectedRows(); }
    // Undo puts back the image from before, in one step.
    void ExpectOneStepBackTo(const TIOBuffer& before) {
        ASSERT_TRUE(form->Undo->isEnabled());
        form->Undo->trigger();
        EXPECT_EQ(Image().Transmitters, before.Transmitters);
        EXPECT_FALSE(form->Undo->isEnabled());
    }
};

TEST_F(TransmitterManyTest, ShiftAndCtrlSelectSeveralRowsAndOneRowCommandsTakeTheCurrentOne) {
    Prepare();
    Grid()->SelectRow(2);
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4}));
    const QRect row6 = Grid()->visualRect(Grid()->model()->index(5, 1));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ControlModifier, row6.center());
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(Grid()->Row(), 6);  // Edit and Insert take this one
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Selected(), std::vector<int>{7});
    EXPECT_FALSE(Tx()->DelButton->isEnabled());  // row 7 is empty
}

TEST_F(TransmitterManyTest, DeleteAsksOnceNamingHowManyAndIsOneStep) {
    Prepare();
    const TIOBuffer before = Image();
    Grid()->SelectRows({2, 3, 7});
    prompter.answers = {false, true};
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(Image().Transmitters, before.Transmitters);  // no: nothing changed
    QTest::keyClick(Grid(), Qt::Key_Delete);

    ASSERT_EQ(prompter.Kinds(), QStringList({"confirm", "confirm"}));
    EXPECT_EQ(prompter.asked[1].title, "Transmitters");
    EXPECT_EQ(prompter.asked[1].message, "Delete these 2 entries ?");
    for (const int k : {2, 3}) {
        EXPECT_FALSE(Image().Transmitter(k).Used());
        EXPECT_EQ(Image().Transmitter(k).Floor, kNotSet);
        EXPECT_EQ(Image().Transmitter(k).ExtNumber.Bytes(), before.Transmitter(k).ExtNumber.Bytes());
    }
    EXPECT_TRUE(Image().Transmitter(1).Used());
    ExpectOneStepBackTo(before);
}

TEST_F(TransmitterManyTest, ChangeSelectedSetsTheFieldThroughItsDialogInOneStep) {
    Prepare();
    Image().NumberingMode = 1;
    const TIOBuffer before = Image();
    Grid()->SelectRows({1, 2, 3, 7});
    qttest::WhenModal<ChangeSelectedForm>([](ChangeSelectedForm& d) {
        EXPECT_EQ(d.windowTitle(), "Change selected (3)");
        d.ChangeFieldCombo->setCurrentIndex(4);  // running room numbers
        EXPECT_TRUE(d.ChangeStepEdit->isEnabled());
        d.ChangeValueEdit->setValue(20);
        d.ChangeStepEdit->setValue(10);
        d.ChangeOK->click();
    });
    form->ChangeSelectedItem->trigger();

    EXPECT_EQ(Image().Transmitter(1).Room, 20);
    EXPECT_EQ(Image().Transmitter(2).Room, 30);
    EXPECT_EQ(Image().Transmitter(3).Room, 40);
    EXPECT_FALSE(Image().Transmitter(7).Used());
    EXPECT_EQ(Image().Transmitter(1).Floor, 1);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 7}));  // the selection stays for the next change
    ExpectOneStepBackTo(before);
}

// Entries numbered, not extended: a running number goes into the floor field and nothing else.
TEST_F(TransmitterManyTest, ARunningNumberWritesTheNumberOnly) {
    Prepare();
    Image().ExtNumbering = 0;
    const TIOBuffer before = Image();
    Grid()->SelectRows({2, 3});
    qttest::WhenModal<ChangeSelectedForm>([](ChangeSelectedForm& d) {
        d.ChangeFieldCombo->setCurrentIndex(2);
        EXPECT_EQ(d.ChangeFieldCombo->currentText(), "Running number");
        d.ChangeValueEdit->setValue(201);
        d.ChangeStepEdit->setValue(3);
        d.ChangeOK->click();
    });
    form->ChangeSelectedItem->trigger();

    for (int k = 1; k <= kTransmitterCount; ++k) {
        TransmitterRecord expected = before.Transmitter(k);
        if (k == 2) expected.Floor = 201;
        if (k == 3) expected.Floor = 204;
        EXPECT_EQ(Image().Transmitter(k), expected) << "entry " << k;
    }
    ExpectOneStepBackTo(before);
}

// The list follows the numbering as the dialog opens: floor, room and bed, or one number (named
// as the transmitter dialog names it), or, with extended numbers, the paging group alone.
TEST_F(TransmitterManyTest, TheDialogOffersTheFieldsOfTheNumbering) {
    qttest::EnsureApplication();
    const struct {
        int lang, numberingMode, extNumbering;
        QStringList items;
    } cases[] = {
        {3, 1, 1, {"Floor", "Room", "Bed", "Paging group", "Running room number"}},
        {3, 0, 0, {"Number", "Paging group", "Running number"}},
        {3, 0, 1, {"Paging group"}},
        {0, 0, 0, {"Numéro", "Groupe Pager", "Numéros à la suite"}},
        {1, 0, 0, {"Nummer", "Paging Gruppe", "Nummern fortlaufend"}},
        {1, 1, 0, {"Stockwerk", "Zimmer", "Bett", "Paging Gruppe", "Zimmer fortlaufend nummeriert"}},
    };
    for (const auto& c : cases) {
        TIOBuffer image;
        image.ResetImage(c.lang);
        image.NumberingMode = static_cast<std::uint8_t>(c.numberingMode);
        image.ExtNumbering = static_cast<std::uint8_t>(c.extNumbering);
        ChangeSelectedForm dialog(c.lang, 2, image);
        QStringList items;
        for (int i = 0; i < dialog.ChangeFieldCombo->count(); ++i) items << dialog.ChangeFieldCombo->itemText(i);
        EXPECT_EQ(items, c.items) << "lang " << c.lang << " mode " << c.numberingMode << " extended " << c.extNumbering;
    }
}

// The frame draws the caption bold in the desktop's title font beside icon and buttons: the dialog
// is never narrower than that, in any language.
TEST_F(TransmitterManyTest, TheDialogIsWideEnoughForItsCaption) {
    qttest::EnsureApplication();
    for (const int lang : {0, 1, 3}) {
        TIOBuffer image;
        image.ResetImage(lang);
        ChangeSelectedForm dialog(lang, 500, image);
        dialog.adjustSize();
        for (QFont font : {QApplication::font("QMdiSubWindowTitleBar"), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
            font.setBold(true);
            const QFontMetrics metrics(font);
            const int iconAndClose = 2 * metrics.height();
            EXPECT_GE(dialog.minimumWidth(), metrics.horizontalAdvance(dialog.windowTitle()) + iconAndClose)
                << dialog.windowTitle().toStdString() << " in " << font.family().toStdString();
        }
        EXPECT_GE(dialog.width(), dialog.minimumWidth()) << lang;
    }
}

TEST_F(TransmitterManyTest, TheDialogBoundsEachFieldAsTheTransmitterDialogDoes) {
    qttest::EnsureApplication();
    TIOBuffer image;
    image.ResetImage(3);
    image.NumberingMode = 1;
    ChangeSelectedForm dialog(3, 2, image);
    const std::pair<int, BulkChange> fields[] = {{0, {BulkField::Floor, 254, 0}}, {1, {BulkField::Room, 254, 0}},
                                                 {2, {BulkField::Bed, 9, 0}}, {3, {BulkField::PagingGroup, 24, 0}},
                                                 {4, {BulkField::RunningRoom, 254, 1}}};
    for (const auto& [item, expected] : fields) {
        dialog.ChangeFieldCombo->setCurrentIndex(item);
        dialog.ChangeValueEdit->setValue(999);
        const BulkChange change = dialog.Change();
        EXPECT_EQ(change.field, expected.field) << item;
        EXPECT_EQ(change.value, expected.value) << item;
        EXPECT_EQ(change.step, expected.step) << item;
        EXPECT_EQ(dialog.ChangeStepEdit->isEnabled(), item == 4);
    }
}

TEST_F(TransmitterManyTest, AChangeThatWouldBreakAnEntryNamesItAndChangesNothing) {
    Prepare();
    const TIOBuffer before = Image();
    Grid()->SelectRows({3, 4, 5});
    Tx()->ChangeSelected({BulkField::Floor, 2});
    ASSERT_EQ(prompter.Kinds(), QStringList({"warning"}));
    EXPECT_EQ(prompter.asked[0].message,
              "Nothing was changed:\nTransmitter No 4: its code is also the code of transmitter No 6");
    EXPECT_EQ(Image().Transmitters, before.Transmitters);
    EXPECT_FALSE(form->Undo->isEnabled());
}

TEST_F(TransmitterManyTest, CtrlCPutsTheSelectedRowsOnTheClipboardAsTextAndCsv) {
    Prepare();
    Grid()->SelectRows({1, 3});
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text().toStdString(), TransmittersToText(Image(), {1, 3}, '\t'));
    EXPECT_EQ(copied->data("text/csv").toStdString(), TransmittersToText(Image(), {1, 3}, ','));
}

TEST_F(TransmitterManyTest, PasteAsksBeforeReplacingUsedEntriesAndSelectsWhatItWrote) {
    Prepare();
    const TIOBuffer before = Image();
    const QString rows = "Type\tCode\tCodeText\tFloor\tRoom\tBed\tPagingGroup\tExtNumber\n"
                         "R27\t1\t\t2\t2\t2\t2\t\nR27\t2\t\t2\t2\t2\t2\t\n";
    QGuiApplication::clipboard()->setText(rows);
    Grid()->SelectRow(6);
    prompter.answers = {false, true};
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Image().Transmitters, before.Transmitters);
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);

    ASSERT_EQ(prompter.Kinds(), QStringList({"confirm", "confirm"}));
    EXPECT_EQ(prompter.asked[1].message, "Replace 1 used entries?");
    EXPECT_EQ(Image().Transmitter(6).IDCode, 13122 + 1);
    EXPECT_EQ(Image().Transmitter(7).IDCode, 13122 + 2);
    EXPECT_EQ(Image().Transmitter(5), before.Transmitter(5));
    EXPECT_EQ(Selected(), (std::vector<int>{6, 7}));
    ExpectOneStepBackTo(before);
}

TEST_F(TransmitterManyTest, APasteRefusedSaysWhyAndChangesNothing) {
    Prepare();
    const TIOBuffer before = Image();
    Grid()->SelectRow(7);
    Tx()->PasteText("Type\tCode\tCodeText\tFloor\tRoom\tBed\tPagingGroup\tExtNumber\nK52/K54\t101\t\t\t\t\t\t\n");
    ASSERT_EQ(prompter.Kinds(), QStringList({"information"}));
    EXPECT_EQ(prompter.asked[0].message,
              "Nothing was pasted, nothing changed:\nLine 2, column 2 (Code): code already used by transmitter Nr 1");
    EXPECT_EQ(Image().Transmitters, before.Transmitters);
}

TEST_F(TransmitterManyTest, TheEditMenuOffersWhatAppliesToThePageShown) {
    Prepare();
    const auto offered = [this] {
        form->Edition->aboutToShow();
        QStringList items;
        for (const QAction* item : {form->FindItem, form->CopyItem, form->PasteItem, form->ChangeSelectedItem})
            if (item->isEnabled()) items << item->objectName();
        form->Edition->aboutToHide();
        return items;
    };
    Grid()->SelectRow(7);  // empty
    EXPECT_EQ(offered(), QStringList({"FindItem", "PasteItem"}));
    Grid()->SelectRows({1, 7});
    EXPECT_EQ(offered(), QStringList({"FindItem", "CopyItem", "PasteItem", "ChangeSelectedItem"}));
    form->MainTabs->setCurrentIndex(0);
    EXPECT_EQ(offered(), QStringList({"FindItem"}));
    EXPECT_TRUE(form->CopyItem->isEnabled());  // closed, the menu leaves the keys to the commands
}

TEST_F(TransmitterManyTest, FindSelectsTheNextMatchAndTheStatusPanelCountsThem) {
    Prepare();
    form->MainTabs->setCurrentIndex(0);
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);  // the transmitter page comes forward
    FindBar& find = *Tx()->Find;
    EXPECT_EQ(form->MainTabs->currentIndex(), TabOf(Tx()));
    EXPECT_EQ(QApplication::focusWidget(), find.FindEdit);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find.FindEdit)->text(QAccessible::Name), "Find what:");
    EXPECT_EQ(find.FindColumnLabel->buddy(), find.FindColumnCombo);  // a reader names a list by its label
    EXPECT_EQ(find.FindColumnLabel->text(), "Column:");
    find.FindColumnCombo->setCurrentIndex(1);  // the code column
    QTest::keyClicks(find.FindEdit, "104");
    QTest::keyClick(find.FindEdit, Qt::Key_Return);
    EXPECT_EQ(Grid()->Row(), 4);
    EXPECT_EQ(form->MessPanel->text(), " 1 of 2");
    QTest::keyClick(find.FindEdit, Qt::Key_F3);
    EXPECT_EQ(Grid()->Row(), 6);
    EXPECT_EQ(form->MessPanel->text(), " 2 of 2");
    QTest::keyClick(Grid(), Qt::Key_F3);  // round the end
    EXPECT_EQ(Grid()->Row(), 4);
    find.FindEdit->setText("999");
    form->FindNextItem->trigger();
    EXPECT_EQ(Grid()->Row(), 4);
    EXPECT_EQ(form->MessPanel->text(), " \"999\" not found");
}

TEST_F(TransmitterManyTest, TheAckPageFindsByCode) {
    Prepare();
    Image().TeleQuitEnabled = 1;
    Image().QuitTransmitters[4] = 5;  // H1L2
    form->MainTabs->setCurrentIndex(TabOf(form->AckSheet()));
    form->DisplayConfiguration();
    form->FindItem->trigger();
    FindBar& find = *form->AckSheet()->Find;
    EXPECT_EQ(QApplication::focusWidget(), find.FindEdit);
    QTest::keyClicks(find.FindEdit, "h1l2");
    QTest::keyClick(find.FindEdit, Qt::Key_F3);
    EXPECT_EQ(form->AckSheet()->QuittanceGrid->Row(), 5);
    EXPECT_EQ(form->MessPanel->text(), " 1 of 1");
}

}  // namespace
}  // namespace wex::testing
