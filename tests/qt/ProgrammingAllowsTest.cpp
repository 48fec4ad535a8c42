// What the session allows at every moment of a programming with its backup and its check, as it
// succeeds and as each of its phases fails, against
// the controller simulator: at each turn of the link loop the answer of the session and the
// commands of the window, and at each phase every command of the session tried at once, which must
// neither ask anything nor touch the image. zlsim needs POSIX pseudo-terminals.
#ifndef _WIN32
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <map>

#include "lang/WexlangBackup.h"
#include "session/Session.h"
#include "tests/qt/MainFormZlsimFixture.h"

namespace wex {
// Found by GoogleTest beside the type, so that a failure shows each answer.
[[maybe_unused]] static void PrintTo(const Allowed& a, std::ostream* os) {
    *os << "{exchange " << a.exchange << ", replace " << a.replace << ", edit " << a.edit << ", files " << a.files
        << ", close " << a.close << "}";
}
}  // namespace wex

namespace wex::testing {
namespace {

constexpr Allowed kIdle{.exchange = true, .replace = true, .edit = true, .files = true, .close = true};
// While the controller is read, programmed or read back, only the File menu stays: saving or
// printing the image takes nothing from the exchange.
constexpr Allowed kExchanging{.exchange = false, .replace = false, .edit = false, .files = true, .close = false};

class ProgrammingAllowsTest : public MainFormZlsimTest {
protected:
    // The window's commands as the session's answer sets them.
    void ExpectCommandsFollow(const Allowed& allowed) {
        for (QAction* command : {form->ReadZL, form->WriteZL, form->VerifyZL, form->TimeZL})
            EXPECT_EQ(command->isEnabled(), allowed.exchange) << command->objectName().toStdString();
        for (QAction* command : {form->NewFile, form->OpenFile, form->OpenBackup, form->ImportCsv, form->General})
            EXPECT_EQ(command->isEnabled(), allowed.replace) << command->objectName().toStdString();
        EXPECT_EQ(form->Fichier->menuAction()->isEnabled(), allowed.files);
    }

    // Every command that would replace, fill or send the image, called on the session itself.
    void TryEveryReplacingCommand() {
        Session& session = form->Session();
        const TIOBuffer before = Image();
        const std::size_t asked = prompter.asked.size();
        session.New();
        session.Open();
        session.OpenBackup();
        session.OpenRecent(1);
        session.ImportCsv();
        session.EditSettings();
        session.Read();
        session.Program();
        session.Verify();
        session.SetClock();
        EXPECT_EQ(prompter.asked.size(), asked) << "a command asked something during the exchange";
        EXPECT_TRUE(Image() == before);
        EXPECT_TRUE(session.ExchangeRunning());
    }
};

// How a programming ends: the fault the simulator is given (at the start of the phase named), the
// phases the message panel goes through, and the questions asked.
struct Ending {
    const char* name;
    const char* faultAtPhase;  // "" for none; else a phase text of the message panel
    const char* fault;
    std::vector<const char*> phases;  // after the one that waits for the controller
    QStringList asked;
};
void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

const lang::BackupTexts& kBackup = lang::Backup(lang::English);
const lang::SerialTexts& kSerial = lang::Serial(lang::English);

class ProgrammingEndings : public ProgrammingAllowsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ProgrammingEndings, AllowNothingButTheFileMenuUntilTheyEnd) {
    const Ending& ending = GetParam();
    StartOnSimulator();
    prompter.answers = {true};
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    prompter.fileNames = {FilePath("site.wex")};
    form->SaveFileAs->trigger();
    prompter.asked.clear();
    EXPECT_EQ(form->Session().Allows(), kIdle);
    ExpectCommandsFollow(kIdle);

    // The phases the message panel names, with the step of the three each belongs to.
    const std::map<QString, int> steps = {{QString::fromUtf8(kBackup.BackingUp), 1},
                                          {QString::fromUtf8(kSerial.Programming), 2},
                                          {QString::fromUtf8(kBackup.Checking), 3}};
    if (*ending.fault && !*ending.faultAtPhase) {
        simulator_->Command(QString("fault ") + ending.fault);
        ASSERT_TRUE(simulator_->WaitForLine("fault scheduled"));
    }
    // Until the controller's next status datagram the panel keeps what it showed.
    QStringList expected{form->MessPanel->text()};
    for (const char* phase : ending.phases) expected << QString::fromUtf8(phase);
    prompter.answers = {true};
    form->WriteZL->trigger();
    ASSERT_TRUE(form->Session().ExchangeRunning());
    QStringList phases;
    ASSERT_TRUE(RunUntil([&] {
        if (!form->Session().ExchangeRunning()) return prompter.asked.size() >= static_cast<std::size_t>(ending.asked.size());
        const QString phase = form->MessPanel->text();
        SCOPED_TRACE(phase.toStdString());
        EXPECT_EQ(form->Session().Allows(), kExchanging);
        ExpectCommandsFollow(kExchanging);
        EXPECT_EQ(form->Session().Steps(), 3);
        const auto step = steps.find(phase);
        if (step != steps.end()) {
            EXPECT_EQ(form->Session().Step(), step->second);
        }
        if (phases.isEmpty() || phases.back() != phase) {
            phases << phase;
            if (*ending.faultAtPhase && phase == QString::fromUtf8(ending.faultAtPhase))
                simulator_->Command(QString("fault ") + ending.fault);
            TryEveryReplacingCommand();
        }
        return false;
    }));
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(prompter.Kinds(), ending.asked);
    EXPECT_EQ(form->Session().Allows(), kIdle);
    ExpectCommandsFollow(kIdle);
}

INSTANTIATE_TEST_SUITE_P(
    Programming, ProgrammingEndings,
    ::testing::Values(
        Ending{"Confirmed", "", "", {kBackup.BackingUp, kBackup.BackedUp, kSerial.Programming, kBackup.Checking}, {"okcancel"}},
        Ending{"BackupReadFails", "", "crc@read:2", {kBackup.BackingUp}, {"okcancel", "error"}},
        Ending{"ProgrammingFails", "", "nak250@prog:5", {kBackup.BackingUp, kBackup.BackedUp, kSerial.Programming},
               {"okcancel", "error"}},
        Ending{"CheckFindsADifference", "", "store-wrong",
               {kBackup.BackingUp, kBackup.BackedUp, kSerial.Programming, kBackup.Checking}, {"okcancel", "differences"}},
        Ending{"CheckReadFails", kSerial.Programming, "crc@read:2",
               {kBackup.BackingUp, kBackup.BackedUp, kSerial.Programming, kBackup.Checking}, {"okcancel", "error"}}),
    [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace wex::testing
#endif
