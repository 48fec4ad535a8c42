// Undo and redo of the user's changes through the Edit menu, its keys and captions, and when the
// history starts afresh.
#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>

#include "dialogs/Wexcfg.h"
#include "dialogs/Wexedit.h"
#include "dialogs/Wexuser.h"
#include "lang/Wexlang.h"
#include "model/DayTime.h"
#include "tests/qt/MainFormFixture.h"
#include "model/RadioCode.h"
#include "ui/pages/FilterPage.h"
#include "ui/pages/GeneralPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TableGrid.h"
#include "ui/pages/TransmittersPage.h"
#include "session/UndoHistory.h"

namespace wex::testing {
namespace {

class UndoTest : public MainFormTest {
protected:
    // The first project line, written through the notes dialog and its OK.
    void EnterNote(const QString& note) {
        qttest::WhenModal<TUserForm>([note](TUserForm& dialog) {
            dialog.UserEdit1->setText(note);
            dialog.UserOK->click();
        });
        form->StatisticsSheet()->NoteButton->click();
    }
    std::string Note() { return Image().UserField1.Bytes(); }
    bool SaveEnabled() {
        emit form->Fichier->aboutToShow();
        return form->SaveFile->isEnabled();
    }
    // How many steps Undo takes back before it greys.
    int UndoAll() {
        int steps = 0;
        while (form->Undo->isEnabled() && steps <= UndoHistory::kLimit) {
            form->Undo->trigger();
            ++steps;
        }
        return steps;
    }
    void OpenFile(const QString& name, const TIOBuffer& image) {
        const QString path = FilePath(name);
        WriteFile(path, Record(image));
        prompter.fileNames = {path};
        form->OpenFile->trigger();
    }
};

TEST_F(UndoTest, ADialogOkIsUndoneAndRedoneAndUndoingToTheSnapshotLeavesNothingToSave) {
    Start();
    EXPECT_FALSE(form->Undo->isEnabled());
    EXPECT_FALSE(form->Redo->isEnabled());
    EXPECT_EQ(form->Undo->text(), "&Undo");

    EnterNote("Ward 3");
    EXPECT_EQ(Note(), "Ward 3");
    EXPECT_TRUE(form->Undo->isEnabled());
    EXPECT_EQ(form->Undo->text(), "&Undo: Project");
    EXPECT_TRUE(SaveEnabled());

    form->Undo->trigger();
    EXPECT_EQ(Note(), "");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(form->Undo->isEnabled());
    EXPECT_EQ(form->Redo->text(), "&Redo: Project");

    form->Redo->trigger();
    EXPECT_EQ(Note(), "Ward 3");
    EXPECT_TRUE(SaveEnabled());
    EXPECT_FALSE(form->Redo->isEnabled());

    form->Undo->trigger();
    form->NewFile->trigger();
    EXPECT_TRUE(prompter.asked.empty());  // New asks nothing of an image undone to its snapshot
}

TEST_F(UndoTest, TheKeysUndoAndRedoInTheWindow) {
    Start();
    EnterNote("one");
    EnterNote("two");
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Note(), "one");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Note(), "");
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Note(), "one");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Note(), "two");

    // An edit field of the window with the focus leaves the keys to the history.
    auto* field = new QLineEdit(form->StatisticsSheet());
    form->MainTabs->setCurrentIndex(TabOf(form->StatisticsSheet()));
    field->setFocus();
    qttest::TypeText(field, "abc");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Note(), "one");
    EXPECT_EQ(field->text(), "abc");
}

struct MenuLanguage {
    const char* settings;
    const char* edition;
    const char* undo;
    const char* undoStep;
    const char* redoStep;
};
void PrintTo(const MenuLanguage& language, std::ostream* os) { *os << language.settings; }

class UndoMenuTest : public UndoTest, public ::testing::WithParamInterface<MenuLanguage> {};

QChar Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// The letters of `items` are there and differ from each other.
void ExpectOwnLetters(const QList<QAction*>& items) {
    std::set<QChar> letters;
    for (const QAction* item : items) {
        if (item->isSeparator()) continue;
        const QChar letter = Mnemonic(item->text());
        EXPECT_FALSE(letter.isNull()) << item->text().toStdString();
        EXPECT_TRUE(letters.insert(letter).second) << "clash on " << item->text().toStdString();
    }
}

TEST_P(UndoMenuTest, StandsBetweenFileAndProgrammingWithItsOwnLetters) {
    const MenuLanguage& language = GetParam();
    WriteSettings(language.settings);
    Start();
    const QList<QAction*> menus = form->MainMenu1->actions();
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus[0]->menu(), form->Fichier);
    EXPECT_EQ(menus[1]->menu(), form->Edition);
    EXPECT_EQ(menus[2]->menu(), form->Commun);
    EXPECT_EQ(form->Edition->title(), QString::fromUtf8(language.edition));
    ExpectOwnLetters(menus);
    EXPECT_EQ(form->Undo->text(), QString::fromUtf8(language.undo));

    EnterNote("Ward 3");
    EXPECT_EQ(form->Undo->text(), QString::fromUtf8(language.undoStep));
    form->Undo->trigger();
    EXPECT_EQ(form->Redo->text(), QString::fromUtf8(language.redoStep));
    ExpectOwnLetters(form->Edition->actions());
}

INSTANTIATE_TEST_SUITE_P(
    UndoLanguages, UndoMenuTest,
    ::testing::Values(
        MenuLanguage{"[Config]\nLang=0\n", "E&dition", "&Annuler", "&Annuler : Projet", "&Rétablir : Projet"},
        MenuLanguage{"[Config]\nLang=1\n", "&Bearbeiten", "&Rückgängig", "&Rückgängig: Projekt",
                     "&Wiederholen: Projekt"},
        MenuLanguage{"[Config]\nLang=3\n", "&Edit", "&Undo", "&Undo: Project", "&Redo: Project"}));

TEST_F(UndoTest, OpenNewAndAnotherLanguageStartAfreshAndSaveKeepsTheHistory) {
    Start();
    EnterNote("before save");
    const QString path = FilePath("site.wex");
    prompter.fileNames = {path};
    form->SaveFile->trigger();
    EXPECT_TRUE(form->Undo->isEnabled());
    form->Undo->trigger();
    EXPECT_EQ(Note(), "");
    EXPECT_TRUE(SaveEnabled());  // the saved state is the one undone
    form->Redo->trigger();
    EXPECT_FALSE(SaveEnabled());

    TIOBuffer other;
    other.ResetImage(lang::English);
    other.FileVersion.Assign("V5.1");
    other.UserField2.Assign("other");
    OpenFile("other.wex", other);
    EXPECT_EQ(Image().UserField2.Bytes(), "other");
    EXPECT_FALSE(form->Undo->isEnabled());
    EXPECT_FALSE(form->Redo->isEnabled());

    EnterNote("x");
    qttest::WhenModal<TCfgForm>([](TCfgForm& dialog) {
        dialog.DELang->click();
        dialog.CfgOK->click();
    });
    form->General->trigger();
    EXPECT_FALSE(form->Undo->isEnabled());
    EXPECT_EQ(form->Undo->text(), "&Rückgängig");

    EnterNote("y");
    prompter.answers = {false};
    form->NewFile->trigger();
    EXPECT_FALSE(form->Undo->isEnabled());
}

TEST_F(UndoTest, AnUndoKeepsTheStampsOfTheFile) {
    Start();
    TIOBuffer stamped;
    stamped.ResetImage(lang::English);
    stamped.FileVersion.Assign("V5.0");  // saved again as V5.1
    stamped.ProgrammingDate = EncodeDate(2026, 1, 2);
    OpenFile("old.wex", stamped);
    EnterNote("changed");
    form->SaveFile->trigger();
    const TIOBuffer saved = Image();
    ASSERT_NE(saved.ModificationDate, 0);

    form->Undo->trigger();
    EXPECT_EQ(Note(), "");
    EXPECT_EQ(Image().ModificationDate, saved.ModificationDate);
    EXPECT_EQ(Image().ModificationTime, saved.ModificationTime);
    EXPECT_EQ(Image().ProgrammingDate, saved.ProgrammingDate);
    EXPECT_EQ(Image().FileVersion.Bytes(), "V5.1");
}

// A choice from a list, then a run of clicks on a spin box: two steps, each undone on the page.
TEST_F(UndoTest, AChoiceAndARunOfClicksOnThePagesAreTwoSteps) {
    Start();
    GeneralPage& general = *form->GeneralSheet();
    FilterPage& pager = *form->FilterSheet();
    general.RS232FunctionCombo->setCurrentIndex(4);
    emit general.RS232FunctionCombo->activated(4);  // as the user's choice sends it
    ASSERT_EQ(Image().RS232Function, 7);
    ASSERT_TRUE(pager.IDPsEdit->isEnabled());
    for (int click = 0; click < 3; ++click) pager.IDPsEdit->stepUp();
    ASSERT_EQ(Image().IdPS, 5);
    EXPECT_EQ(form->Undo->text(), "&Undo: " + pager.IdPSLabel->text().remove(':').trimmed());

    form->Undo->trigger();
    EXPECT_EQ(Image().IdPS, 2);
    EXPECT_EQ(pager.IDPsEdit->value(), 2);
    EXPECT_EQ(Image().RS232Function, 7);
    form->Undo->trigger();
    EXPECT_EQ(Image().RS232Function, 0);
    EXPECT_EQ(general.RS232FunctionCombo->currentIndex(), 0);
    EXPECT_FALSE(form->Undo->isEnabled());
    EXPECT_FALSE(SaveEnabled());

    form->Redo->trigger();
    form->Redo->trigger();
    EXPECT_EQ(Image().IdPS, 5);
    EXPECT_EQ(pager.IDPsEdit->value(), 5);
}

// A dialog's OK, a sort and a delete of the transmitter table, each undone in the grid.
TEST_F(UndoTest, TheTableStepsAreUndoneInTheGrid) {
    Start();
    TransmittersPage& page = *form->TransmittersSheet();
    const auto code = [&](int row) { return page.TXGrid->model()->index(row - 1, 0).data().toString(); };
    for (const auto& [k, idCode] : {std::pair{1, 40}, std::pair{2, 30}}) {
        TransmitterRecord& entry = Image().Transmitter(k);
        entry.IDCode = static_cast<std::int16_t>(idCode);
        entry.Floor = entry.Room = entry.PagerBed = 1;
    }
    form->Model().TakeSnapshot();
    form->DisplayConfiguration();

    qttest::WhenModal<TEditForm>([](TEditForm& dialog) {
        dialog.TypeTXCombo->setCurrentIndex(kTypeFire);
        dialog.TypeTXComboChange(kTypeFire);
        qttest::TypeText(dialog.CodeEdit, "7000");
        dialog.EditOK->click();
    });
    page.TXGrid->SelectRow(4);
    page.EditButton->click();
    ASSERT_TRUE(Image().Transmitter(4).Used());
    EXPECT_EQ(form->Undo->text(), "&Undo: Edit transmitter No  4");

    page.SortIDPopup->trigger();
    ASSERT_EQ(QStringList({code(1), code(2)}), QStringList({"30", "40"}));
    form->Undo->trigger();
    EXPECT_EQ(QStringList({code(1), code(2), code(4)}), QStringList({"40", "30", "6560"}));
    form->Undo->trigger();
    EXPECT_FALSE(Image().Transmitter(4).Used());
    EXPECT_EQ(code(4), "");
    EXPECT_FALSE(SaveEnabled());

    page.TXGrid->SelectRow(2);
    prompter.answers = {true};
    page.DelButton->click();
    EXPECT_EQ(form->Undo->text(), "&Undo: Delete Transmitter No  2");
    EXPECT_FALSE(form->Redo->isEnabled());  // a new step ends what could be redone
    form->Undo->trigger();
    EXPECT_EQ(code(2), "30");
}

// A spin box reports each click as a change that continues the previous one of its caption.
TEST_F(UndoTest, ARunOfClicksOnOneControlIsOneStep) {
    Start();
    Configuration& config = form->Model();
    auto click = [&](const char* caption, std::uint8_t value) {
        config.Change(caption, [value](TIOBuffer& image) { image.IdPS = value; }, Merge::WithPrevious);
    };
    click("Paging ID", 3);
    click("Paging ID", 4);
    click("Paging ID", 5);
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(Image().IdPS, 2);

    click("Paging ID", 3);
    click("Paging ID", 2);  // back where the run began: nothing to undo
    EXPECT_FALSE(form->Undo->isEnabled());

    click("Paging ID", 3);
    config.Change("Controller ID", [](TIOBuffer& image) { image.IdZL = 7; }, Merge::WithPrevious);
    click("Paging ID", 4);
    EnterNote("n");
    click("Paging ID", 5);
    EXPECT_EQ(UndoAll(), 5);

    click("Paging ID", 3);
    prompter.fileNames = {FilePath("run.wex")};
    form->SaveFile->trigger();
    click("Paging ID", 4);
    form->Undo->trigger();
    EXPECT_EQ(Image().IdPS, 3);  // the run stops at the saved state
    EXPECT_FALSE(SaveEnabled());
}

// Programming compacts the table first; undoing that leaves it as the user arranged it.
TEST_F(UndoTest, TheCompactionBeforeProgrammingIsAStepOfItsOwn) {
    Start();
    form->Model().Change("Code", [](TIOBuffer& image) { image.Transmitter(3).IDCode = 5; });
    prompter.answers = {true, false};  // program: OK; save the compacted table: no
    form->WriteZLClick();  // stops at the type check: no controller answers
    ASSERT_EQ(Image().Transmitter(1).IDCode, 5);
    EXPECT_EQ(form->Undo->text(), "&Undo: Compact list");

    form->Undo->trigger();
    EXPECT_EQ(Image().Transmitter(3).IDCode, 5);
    EXPECT_FALSE(Image().Transmitter(1).Used());
    EXPECT_EQ(form->Undo->text(), "&Undo: Code");
}

// The controller type and the numbers of transmitters and relay units change with the settings
// dialog's own step only, all together, whether the switch changed the image or not.
TEST_F(UndoTest, OnlyTheSettingsStepTakesTheControllerTypeBack) {
    const struct {
        const char* name;
        int fourDigitsFirst;  // "Room Number with 4 digits" chosen before the switch
        int fourDigitsAfterSwitch;
    } cases[] = {
        {"the switch changes nothing in the image", 0, 0},
        {"the switch drops the four-digit rooms", 1, 0},
    };
    for (const auto& c : cases) {
        form.reset();
        WriteSettings("[Config]\nLang=3\nTypeZL=4\nTXs=500\nSlaves=16\n");
        Start();
        GeneralPage& general = *form->GeneralSheet();
        general.ExtNumberingCombo->setCurrentIndex(1 - c.fourDigitsFirst);
        emit general.ExtNumberingCombo->activated(1 - c.fourDigitsFirst);
        general.ExtNumberingCombo->setCurrentIndex(c.fourDigitsFirst);
        emit general.ExtNumberingCombo->activated(c.fourDigitsFirst);
        ASSERT_EQ(Image().ExtNumbering, c.fourDigitsFirst) << c.name;
        qttest::WhenModal<TCfgForm>([](TCfgForm& dialog) {
            dialog.ZLTypeComboBox->setCurrentIndex(0);
            dialog.NbrTxCombo->setCurrentIndex(0);
            dialog.Utilisat1->setText("Ward B");
            dialog.CfgOK->click();
        });
        form->General->trigger();
        const auto expect = [&](int type, int txs, int slaves, int fourDigits, const char* header, const char* after) {
            EXPECT_EQ(form->Settings().TypeZL, type) << c.name << " after " << after;
            EXPECT_EQ(form->Settings().TXs, txs) << c.name << " after " << after;
            EXPECT_EQ(form->Settings().Slaves, slaves) << c.name << " after " << after;
            EXPECT_EQ(form->Settings().Str[0], header) << c.name << " after " << after;
            EXPECT_EQ(Image().ExtNumbering, fourDigits) << c.name << " after " << after;
            EXPECT_EQ(form->ZorvalinkTypeValueLabel->text(), QString("Zorvalink %1").arg(type)) << c.name;
        };
        expect(3, 300, 32, c.fourDigitsAfterSwitch, "Ward B", "the switch");
        EXPECT_EQ(form->Undo->text(), "&Undo: Software Configuration") << c.name;

        EnterNote("under type 3");
        form->Undo->trigger();
        expect(3, 300, 32, c.fourDigitsAfterSwitch, "Ward B", "undoing the note");
        form->Undo->trigger();
        expect(4, 500, 16, c.fourDigitsFirst, "", "undoing the switch");
        form->Undo->trigger();
        expect(4, 500, 16, 1 - c.fourDigitsFirst, "", "undoing the choice");
        form->Redo->trigger();
        form->Redo->trigger();
        expect(3, 300, 32, c.fourDigitsAfterSwitch, "Ward B", "redoing both");
    }
}

// Confirming the dialog as it opened is no step.
TEST_F(UndoTest, TheSettingsConfirmedUnchangedAreNoStep) {
    WriteSettings("[Config]\nLang=3\nTypeZL=3\nTXs=300\n");
    Start();
    qttest::WhenModal<TCfgForm>([](TCfgForm& dialog) { dialog.CfgOK->click(); });
    form->General->trigger();
    EXPECT_FALSE(form->Undo->isEnabled());
}

// A working day of steps stays small: a step keeps the bytes it changed, not the image.
TEST_F(UndoTest, AStepKeepsOnlyTheBytesItChanged) {
    Start();
    const UndoHistory& history = form->Session().History();
    for (int i = 1; i <= UndoHistory::kLimit; ++i)
        form->Model().Change("Note", [i](TIOBuffer& image) { image.UserField3.Assign(std::to_string(i % 10)); });
    EXPECT_LT(history.Bytes(), UndoHistory::kLimit * 256u);

    form->Model().Change("Read", [](TIOBuffer& image) {
        for (int k = 1; k <= kTransmitterCount; ++k) image.Transmitter(k).IDCode = static_cast<std::int16_t>(k);
    });
    form->Undo->trigger();
    EXPECT_FALSE(Image().Transmitter(1).Used());
    form->Redo->trigger();
    EXPECT_EQ(Image().Transmitter(kTransmitterCount).IDCode, kTransmitterCount);
    EXPECT_LT(history.Bytes(), UndoHistory::kLimit * 256u + 2 * kImageSize);
}

TEST_F(UndoTest, TheHistoryHoldsItsLimitOfNewestSteps) {
    Start();
    const int steps = UndoHistory::kLimit + 5;
    for (int i = 1; i <= steps; ++i)
        form->Model().Change("Note", [i](TIOBuffer& image) { image.UserField3.Assign(std::to_string(i)); });
    EXPECT_EQ(UndoAll(), UndoHistory::kLimit);
    EXPECT_EQ(Image().UserField3.Bytes(), std::to_string(steps - UndoHistory::kLimit));
}

}  // namespace
}  // namespace wex::testing
