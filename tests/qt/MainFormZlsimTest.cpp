// The main window against the controller simulator on a pseudo-terminal: read, save, reopen and
// program back, as a user would with the menus. zlsim needs POSIX pseudo-terminals, so there is
// nothing to run on Windows.
#ifndef _WIN32
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>

#include "link/LinkTexts.h"
#include "model/DayTime.h"
#include "tests/qt/MainFormZlsimFixture.h"
#include "ui/pages/StatisticsPage.h"
#include "lang/WexlangCompare.h"

namespace wex::testing {
namespace {

TEST_F(MainFormZlsimTest, ReadsSavesReopensAndProgramsBack) {
    StartOnSimulator();
    prompter.answers = {true};
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    EXPECT_EQ(UsedTransmitters(Image()), 500);
    EXPECT_EQ(form->StatisticsSheet()->ZLVersionLabel->text(), "111.240B");

    const QString path = FilePath("site.wex");
    prompter.fileNames = {path};
    form->SaveFileAs->trigger();
    // The file as it would be after an edit long ago.
    TIOBuffer edited = ReadRecord(path);
    edited.RelayMode = 2;
    edited.ModificationDate = EncodeDate(2024, 3, 1);
    edited.ModificationTime = EncodeTime(10, 0, 0);
    WriteFile(path, Record(edited));
    form->NewFile->trigger();  // saved: nothing to ask
    prompter.fileNames = {path};
    form->OpenFile->trigger();
    ASSERT_EQ(UsedTransmitters(Image()), 500);

    prompter.answers = {true};
    form->WriteZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ProgrammingDone));
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel", "save", "open", "okcancel"}));

    // The file was saved again quietly: programmed today, modified when it was.
    const TIOBuffer saved = ReadRecord(path);
    EXPECT_NEAR(saved.ProgrammingDate, Now().date, 1);  // a run may cross midnight
    EXPECT_EQ(saved.ModificationDate, edited.ModificationDate);
    EXPECT_EQ(saved.ModificationTime, edited.ModificationTime);
    EXPECT_FALSE(form->StatisticsSheet()->ProgLabelData->text().isEmpty());
    const TIOBuffer held = HeldBySimulator();
    EXPECT_EQ(held.RelayMode, 2);
    EXPECT_TRUE(held.Transmitters == Image().Transmitters);
}

TEST_F(MainFormZlsimTest, TransmittersBeyondTheConfiguredCountAreAnnouncedThenLeftOut) {
    StartOnSimulator("TXs=300\n");
    prompter.answers = {true};
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    ASSERT_EQ(UsedTransmitters(Image()), 500);

    Image().Transmitter(1).IDCode = 4321;
    Image().Transmitter(400).IDCode = 4321;
    prompter.asked.clear();
    prompter.answers = {true, false};  // program: OK; save the freshly read image first: no
    form->WriteZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ProgrammingDone));
    ASSERT_EQ(prompter.Kinds(), QStringList({"okcancel", "confirm", "information"}));
    EXPECT_EQ(prompter.asked[2].message, QString::fromStdString(lang::BeyondTxsNotice(lang::English, 300)));
    const TIOBuffer held = HeldBySimulator();
    EXPECT_EQ(held.Transmitter(1).IDCode, 4321);
    EXPECT_NE(held.Transmitter(400).IDCode, 4321);
}

// An accidental read is taken back like any other change: one step gives back the configuration
// it replaced, and the steps before it stay.
TEST_F(MainFormZlsimTest, AReadIsOneStepThatGivesTheConfigurationBack) {
    StartOnSimulator();
    form->Model().Change("Note", [](TIOBuffer& image) { image.UserField1.Assign("before the read"); });
    const TIOBuffer before = Image();
    prompter.answers = {true, false};  // read: OK; save the note first: no
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    const TIOBuffer read = Image();
    ASSERT_NE(EncodeImage(read), EncodeImage(before));
    EXPECT_EQ(form->Undo->text(), "&Undo: Read Zorvalink");

    form->Undo->trigger();
    EXPECT_EQ(EncodeImage(Image()), EncodeImage(before));
    EXPECT_EQ(form->Undo->text(), "&Undo: Note");
    form->Redo->trigger();
    EXPECT_EQ(EncodeImage(Image()), EncodeImage(read));
}

// The bar beside the panels shows while an exchange runs; the panels keep their texts and marks.
TEST_F(MainFormZlsimTest, TheProgressBarShowsOnlyWhileAnExchangeRuns) {
    StartOnSimulator();
    const QProgressBar& bar = *form->ExchangeProgress;
    EXPECT_TRUE(bar.isHidden());
    struct Exchange {
        QAction* command;
        std::deque<bool> answers;  // confirmed; before programming the read image is not saved
        const char* done;
    };
    const Exchange exchanges[] = {{form->ReadZL, {true}, serial.ReadingDone},
                                  {form->WriteZL, {true, false}, serial.ProgrammingDone}};
    for (const auto& [command, answers, done] : exchanges) {
        prompter.answers = answers;
        int highest = -1;
        bool undoable = false;  // nothing is taken back while the image is filled or sent
        command->trigger();
        const std::string note = command->objectName().toStdString();
        form->Model().Change("Note", [&](TIOBuffer& image) { image.UserField1.Assign(note); });
        ASSERT_TRUE(RunUntil([&] {
            if (!bar.isHidden()) highest = std::max(highest, bar.value());
            undoable = undoable || (!bar.isHidden() && form->Undo->isEnabled());
            return form->MessPanel->text() == QString::fromUtf8(done);
        }));
        EXPECT_GT(highest, 0) << command->objectName().toStdString();
        EXPECT_FALSE(undoable);
        // The note went into the image the read then filled, so the read alone is a step; the
        // programming sent the note as it was.
        EXPECT_EQ(form->Undo->text(), command == form->WriteZL ? "&Undo: Note" : "&Undo: Read Zorvalink");
        EXPECT_LE(highest, bar.maximum());
        EXPECT_TRUE(bar.isHidden());
        EXPECT_TRUE(form->CableComPanel->text().startsWith("|||||"));
    }
}

// While the image is filled or sent, nothing may start another exchange or replace the image;
// once the exchange has ended every command is offered again.
TEST_F(MainFormZlsimTest, AnExchangeHoldsBackTheCommandsThatWouldDisturbIt) {
    StartOnSimulator();
    const QList<QAction*> held{form->ReadZL,   form->WriteZL,    form->VerifyZL,  form->TimeZL,
                               form->NewFile,  form->OpenFile,   form->OpenBackup, form->LastFile1,
                               form->LastFile2, form->ImportCsv, form->General};
    const auto anyOffered = [&] {
        return std::any_of(held.begin(), held.end(), [](const QAction* command) { return command->isEnabled(); });
    };
    const std::pair<QAction*, std::deque<bool>> exchanges[] = {{form->ReadZL, {true}},
                                                               {form->WriteZL, {true, false}}};
    for (const auto& [command, answers] : exchanges) {
        prompter.answers = answers;
        command->trigger();
        EXPECT_FALSE(anyOffered()) << command->objectName().toStdString();
        bool offeredDuring = false;
        ASSERT_TRUE(RunUntil([&] {
            offeredDuring = offeredDuring || (!form->ExchangeProgress->isHidden() && anyOffered());
            return form->ExchangeProgress->isHidden() && form->ReadZL->isEnabled();
        }));
        EXPECT_FALSE(offeredDuring) << command->objectName().toStdString();
        EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](const QAction* c) { return c->isEnabled(); }));
    }
}

// Verifying reads the controller beside the configuration, which keeps its image and snapshot.
TEST_F(MainFormZlsimTest, VerifyShowsMatchesThenTheOneChangedEntry) {
    StartOnSimulator();
    prompter.answers = {true};
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    const Configuration before = form->Model();
    prompter.asked.clear();

    form->VerifyZL->trigger();
    ASSERT_TRUE(RunUntil([&] { return !prompter.asked.empty(); }));
    simulator_->Command("set Transmitters[3].PagerBed 110");
    ASSERT_TRUE(simulator_->WaitForLine("set "));
    form->VerifyZL->trigger();
    ASSERT_TRUE(RunUntil([&] { return prompter.asked.size() == 2; }));

    ASSERT_EQ(prompter.Kinds(), QStringList({"information", "differences"}));
    EXPECT_EQ(prompter.asked[0].message, lang::Compare(lang::English).Matches);
    EXPECT_EQ(prompter.asked[1].message, "Transmitters, entry 3: Paging Gr. 3 -> 11");
    EXPECT_TRUE(Image() == before.image);
    EXPECT_TRUE(form->Model().snapshot == before.snapshot);
}

// A box the link raises stays open as long as the user leaves it. Under it the port is still read
// and every status datagram answered, so the controller is neither lost nor kept waiting.
TEST_F(MainFormZlsimTest, StatusDatagramsAreAnsweredUnderAnOpenErrorBox) {
    constexpr int kBoxOpenMs = 5000;
    StartOnSimulator();  // a status datagram every 100 ms
    int answered = 0;
    bool lost = false;
    prompter.whileErrorOpen = [&] {
        const auto counting = QObject::connect(link, &SerialLink::LinkEvent, [&] {
            const QString panel = form->CableComPanel->text();
            if (panel.startsWith(" Zorvalink: ")) ++answered;
            lost = lost || panel == QString::fromUtf8(serial.ZorvalinkNotResponding) || !link->Engine().LinkUp();
        });
        QEventLoop box;
        QTimer::singleShot(kBoxOpenMs, &box, &QEventLoop::quit);
        box.exec();
        QObject::disconnect(counting);
    };

    simulator_->Command("fault crc");  // on the next status datagram
    ASSERT_TRUE(RunUntil([&] { return !prompter.asked.empty(); }));

    ASSERT_EQ(prompter.Kinds(), QStringList({"error"}));
    EXPECT_EQ(prompter.asked[0].message, QString::fromStdString(LinkErrorText(lang::English, LinkErrorCode::Crc)));
    EXPECT_FALSE(lost);
    EXPECT_GE(answered, kBoxOpenMs / 100 * 8 / 10) << "of about " << kBoxOpenMs / 100;
    EXPECT_EQ(link->Engine().ZLVersion(), "111.240B");
}

// Values shown in controls that the RS-232 function or the numbering mode disables are still
// the configuration: saved with it (a test of the pages) and programmed with it.
TEST_F(MainFormZlsimTest, ValuesOfDisabledControlsAreProgrammed) {
    TIOBuffer file;
    file.ResetImage(lang::English);
    file.FileVersion.Assign("V5.1");
    file.RS232Function = 2;  // alarm management: no filter, no ESPA, DeTeWe or POCSAG options
    file.NumberingMode = 0;
    const std::pair<std::uint8_t TIOBuffer::*, std::uint8_t> disabled[] = {
        {&TIOBuffer::RSFilterNbDCriterion, 9},          {&TIOBuffer::RSFilterNbDRoom, 2},
        {&TIOBuffer::ESPAWithMIXMode, 1},               {&TIOBuffer::ESPABeepCodeForHelp, 3},
        {&TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 12}, {&TIOBuffer::DeTeWeFirstDigitSent, 6},
        {&TIOBuffer::POCSAGAddressDigitProgrammable, 8}, {&TIOBuffer::IdZL, 7},
        {&TIOBuffer::IdPS, 3},                          {&TIOBuffer::AcknowledgeFLRO, 1},
    };
    for (const auto& [field, value] : disabled) file.*field = value;
    const QString path = FilePath("disabled.wex");
    WriteFile(path, Record(file));

    StartOnSimulator();
    prompter.fileNames = {path};
    form->OpenFile->trigger();
    for (const char* name : {"RSFilterNbDCriterionSpinEdit", "ESPAWithMIXModeCombo", "DeTeWeFirstDigitSentSpinEdit",
                             "IdZLEdit", "AcknowledgeFLROCombo"})
        ASSERT_FALSE(Control<QWidget>(name)->isEnabled()) << name;
    prompter.answers = {true};
    form->WriteZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ProgrammingDone));
    const TIOBuffer held = HeldBySimulator();
    for (const auto& [field, value] : disabled) EXPECT_EQ(held.*field, value);
}

// A read or programming under way keeps the window open: closing is refused with the information
// beep, the exchange goes on to its end, and then the window closes without an error box from its
// port. Only the image read, which no file holds yet, is offered for saving.
struct Exchange {
    const char* name;
    QAction* TMainForm::*command;
    const char* done;
    QStringList asked;
};
void PrintTo(const Exchange& exchange, std::ostream* os) { *os << exchange.name; }

class MainFormExchangeCloseTest : public MainFormZlsimTest, public ::testing::WithParamInterface<Exchange> {};

TEST_P(MainFormExchangeCloseTest, ClosingIsRefusedUntilTheExchangeEnds) {
    StartOnSimulator();
    prompter.answers = {true};
    (form.get()->*GetParam().command)->trigger();
    ASSERT_TRUE(RunUntil([&] { return link->Engine().ProgressCount() > 0; }));
    ASSERT_NE(link->Engine().operation(), Operation::Idle);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(prompter.beeps, 1);

    ASSERT_TRUE(MessPanelShows(GetParam().done));
    prompter.answers = {false};
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(link->Engine().PortOpen());
    EXPECT_EQ(prompter.Kinds(), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, MainFormExchangeCloseTest,
    ::testing::Values(Exchange{"Read", &TMainForm::ReadZL, lang::Serial(lang::English).ReadingDone,
                               {"okcancel", "confirm"}},
                      Exchange{"Programming", &TMainForm::WriteZL, lang::Serial(lang::English).ProgrammingDone,
                               {"okcancel"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::testing
#endif
