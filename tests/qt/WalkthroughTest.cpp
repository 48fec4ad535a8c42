// A working session as a user has it, through the window's own controls and dialogs, against the
// controller simulator on a pseudo-terminal: read the controller, edit settings on three pages and
// two transmitters, save, print to PDF, reopen, program back, verify, set the clock, close. At the
// end the controller holds what was read plus exactly those edits. zlsim needs POSIX
// pseudo-terminals, so there is nothing to run on Windows.
#ifndef _WIN32
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <sstream>

#include "dialogs/Wexedit.h"
#include "files/Compare.h"
#include "lang/Wexlang.h"
#include "lang/WexlangCompare.h"
#include "link/ProgrammedImage.h"
#include "model/RadioCode.h"
#include "tests/link_e2e/harness/LinkLoop.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/TableGrid.h"

namespace wex::testing {
namespace {

using qttest::TypeText;
using qttest::WhenModal;

constexpr int kQuietMs = 5000;

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

// Picks the item with the arrow keys, as the user does on a closed list.
void Choose(QComboBox* combo, int index) {
    ASSERT_TRUE(combo->isEnabled()) << combo->objectName().toStdString();
    ASSERT_LT(index, combo->count()) << combo->objectName().toStdString();
    while (combo->currentIndex() < index) Key(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) Key(combo, Qt::Key_Up);
}

// Selects what the field holds and types over it.
void Retype(QWidget* field, const QString& text) {
    ASSERT_TRUE(field->isVisible() && field->isEnabled()) << field->objectName().toStdString();
    Key(field, Qt::Key_A, Qt::ControlModifier);
    TypeText(field, text);
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF local(at), global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// A right click on the row opens the grid's pop-up menu; a click on the item chooses it.
void ChooseFromPopup(TableGrid* grid, int row, QMenu* popup, QAction* item) {
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
    Click(grid->viewport(), at, Qt::RightButton);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(grid->viewport(), &menuEvent);
    ASSERT_TRUE(popup->isVisible());
    ASSERT_TRUE(item->isEnabled());
    Click(popup, popup->actionGeometry(item).center());
}

// The words pdftotext finds in the file.
QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStandardPaths::findExecutable("pdftotext"), {pdf, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60'000)) << "pdftotext (poppler-utils): run scripts/install-deps";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QStringList Differences(const TIOBuffer& a, const TIOBuffer& b) {
    std::ostringstream out;
    PrintDifferences(CompareImages(a, b), out);
    return QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
}

class WalkthroughTest : public MainFormTest {
protected:
    void SetUp() override {
        if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer would print the report";
        // Twenty transmitters leave room for a new one; zlsim keeps its image in held.wex when it quits.
        simulator_ = std::make_unique<e2e::ZlsimProcess>(
            QStringList{"--type", "4", "--fill", "20", "--interval", "100", "--save", FilePath("held.wex")});
        ASSERT_FALSE(simulator_->Path().isEmpty());
        WriteSettings("[Config]\nCablePort=1\n[Ports]\nCom1=" + simulator_->Path().toUtf8() + "\n");
        Start();
        form->show();
    }

    QAction* Command(const char* name) { return Control<QAction>(name); }
    // A click on the page's tab.
    void OpenPage(const char* name) {
        QTabWidget* tabs = form->MainTabs;
        const int index = TabOf(Control<QWidget>(name));
        Click(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index) << name;
    }

    bool RunUntil(const std::function<bool()>& done) { return RunLinkUntil(*link, done, kQuietMs); }
    bool MessPanelShows(const char* text) {
        return RunUntil([&] { return form->MessPanel->text() == QString::fromUtf8(text); });
    }
    // Fills the transmitter dialog the next command opens and confirms it with OK.
    void WhenEditing(std::function<void(TEditForm&)> fill) {
        WhenModal<TEditForm>([fill](TEditForm& dialog) {
            fill(dialog);
            dialog.EditOK->click();
        });
    }

    const lang::SerialTexts& serial = lang::Serial(lang::English);
    std::unique_ptr<e2e::ZlsimProcess> simulator_;
};

TEST_F(WalkthroughTest, ReadEditSavePrintReopenProgramVerifySetTheClockAndClose) {
    ASSERT_TRUE(RunUntil([&] { return Command("ReadZL")->isEnabled(); }));
    prompter.answers = {true};  // read: OK
    Command("ReadZL")->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    const TIOBuffer read = Image();
    ASSERT_EQ(read.RelayMode, 0);
    ASSERT_EQ(read.RSFilterNbDCriterion, 7);
    ASSERT_EQ(read.Transmitter(3).PagerBed, 30);  // paging group 3, no bed
    ASSERT_FALSE(read.Transmitter(21).Used());

    // Settings on three pages: the DECT system on the serial port opens its filter.
    OpenPage("GeneralPage");
    Choose(Control<QComboBox>("RS232FunctionCombo"), 3);
    OpenPage("AdvancedPage");
    Choose(Control<QComboBox>("RelModeCombo"), 1);
    OpenPage("FilterPage");
    Retype(Control<QSpinBox>("RSFilterNbDCriterionSpinEdit"), "9");

    // Entry 3 through the grid's pop-up menu, then a new entry, which takes the first free row.
    OpenPage("TransmittersPage");
    auto* grid = Control<TableGrid>("TXGrid");
    WhenEditing([](TEditForm& dialog) {
        Retype(dialog.EditNumZ, "1103");
        Retype(dialog.PagerEdit, "12");
    });
    ChooseFromPopup(grid, 3, Control<QMenu>("EditPopup"), Command("EditTXPopup"));
    WhenEditing([](TEditForm& dialog) {
        Choose(dialog.TypeTXCombo, kTypeFire);
        Retype(dialog.CodeEdit, "4321");
        Retype(dialog.EditNumZ, "0421");
        Retype(dialog.PagerEdit, "7");
    });
    Control<QPushButton>("NewTxButton")->click();
    EXPECT_EQ(grid->Row(), 21);
    EXPECT_EQ(grid->model()->index(20, 0).data().toString(), "4321");
    // In record order; the DECT filter's bounds bring two of its fields down with the choice.
    const QStringList edits = {
        "RS232Function: 0 -> 8 (None -> DECT)",
        "Transmitters[3].PagerBed: 30 -> 120 (Bed 0, Paging Gr. 3 -> Bed 0, Paging Gr. 12)",
        "Transmitters[3].ExtNumber: 1003 -> 1103",
        QString("Transmitters[21].IDCode: -1 -> %1 (- -> Fire 4321)").arg(EncodeIDCode(kTypeFire, 4321)),
        "Transmitters[21].Floor: 255 -> 0 (- -> 0)",
        "Transmitters[21].Room: 255 -> 0 (- -> 0)",
        "Transmitters[21].PagerBed: 255 -> 70 (Bed -, Paging Gr. - -> Bed 0, Paging Gr. 7)",
        "Transmitters[21].ExtNumber:      -> 0421",
        "RelayMode: 0 -> 1 (General -> Fire)",
        "RSFilterNbDCriterion: 7 -> 9",
        "RSFilterNbSAFloor: 3 -> 1",
        "RSFilterNbDBed: 3 -> 1",
    };
    ASSERT_EQ(Differences(read, Image()), edits);

    const QString site = FilePath("site.wex");
    prompter.fileNames = {site};
    Command("SaveFileAs")->trigger();
    EXPECT_FALSE(form->Model().IsModified());

    const QString report = FilePath("site.pdf");
    prompter.fileNames = {report};
    Command("PrintFile")->trigger();  // told first that this machine has no printer
    EXPECT_EQ(prompter.suggestedNames, QStringList({"site.pdf"}));
    EXPECT_TRUE(PdfText(report).contains("0421"));

    Command("NewFile")->trigger();  // saved: nothing to ask
    ASSERT_FALSE(Image().Transmitter(21).Used());
    prompter.fileNames = {site};
    Command("OpenFile")->trigger();
    ASSERT_EQ(Differences(read, Image()), edits);

    prompter.answers = {true};  // program: OK
    Command("WriteZL")->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ProgrammingDone));

    Command("VerifyZL")->trigger();
    ASSERT_TRUE(RunUntil([&] { return prompter.Kinds().count("information") == 2; }));
    EXPECT_EQ(prompter.asked.back().message, lang::Compare(lang::English).Matches);

    prompter.answers = {true};  // set the clock: OK
    Command("TimeZL")->trigger();
    const std::optional<e2e::ZlsimLine> clock = simulator_->WaitForLine("clock set: ");
    ASSERT_TRUE(clock);
    const QDateTime set = QDateTime::fromString(clock->text.mid(11), "yyyy-MM-dd hh:mm:ss");
    ASSERT_TRUE(set.isValid()) << clock->text.toStdString();
    EXPECT_LE(std::abs(set.secsTo(QDateTime::currentDateTime())), 60) << clock->text.toStdString();

    const ProgrammingTarget target{link->Engine().Caps(), form->Settings().TXs, form->Settings().Slaves};
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(link->Engine().PortOpen());
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel", "save", "information", "report", "open", "okcancel", "information", "clock"}));

    // The controller holds what it held before, with every field the saved file programs as the
    // controller keeps it (in numbering by number an empty entry's bed digit too), field for field.
    simulator_->Quit();
    const TIOBuffer held = ReadRecord(FilePath("held.wex"));
    EXPECT_EQ(Differences(ProgrammedImage(ReadRecord(site), read, target), held), QStringList());
    EXPECT_EQ(held.RS232Function, 8);
    EXPECT_EQ(held.RelayMode, 1);
    EXPECT_EQ(held.RSFilterNbDCriterion, 9);
    EXPECT_EQ(held.Transmitter(3).PagerBed, 120);
    EXPECT_EQ(held.Transmitter(3).ExtNumber.Bytes(), "1103");
    EXPECT_EQ(held.Transmitter(21).IDCode, EncodeIDCode(kTypeFire, 4321));
    EXPECT_EQ(held.Transmitter(21).ExtNumber.Bytes(), "0421");
}

}  // namespace
}  // namespace wex::testing
#endif
