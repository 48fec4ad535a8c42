// What the session allows at every moment of a programming with its backup and its check, against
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

TEST_F(ProgrammingAllowsTest, EveryPhaseOfAProgrammingWithBackupAndCheck) {
    StartOnSimulator();
    prompter.answers = {true};
    form->ReadZL->trigger();
    ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
    prompter.fileNames = {FilePath("site.wex")};
    form->SaveFileAs->trigger();
    prompter.asked.clear();
    EXPECT_EQ(form->Session().Allows(), kIdle);
    ExpectCommandsFollow(kIdle);

    const lang::BackupTexts& backup = lang::Backup(lang::English);
    // The phases the message panel names, with the step of the three each belongs to.
    const std::map<QString, int> steps = {{QString::fromUtf8(backup.BackingUp), 1},
                                          {QString::fromUtf8(serial.Programming), 2},
                                          {QString::fromUtf8(backup.Checking), 3}};
    // Until the controller's next status datagram the panel keeps what it showed.
    const QString waiting = form->MessPanel->text();
    prompter.answers = {true};
    form->WriteZL->trigger();
    ASSERT_TRUE(form->Session().ExchangeRunning());
    QStringList phases;
    const QString done = QString::fromUtf8(serial.ProgrammingDone);
    ASSERT_TRUE(RunUntil([&] {
        const QString phase = form->MessPanel->text();
        if (phase == done) return true;
        SCOPED_TRACE(phase.toStdString());
        EXPECT_TRUE(form->Session().ExchangeRunning());
        EXPECT_EQ(form->Session().Allows(), kExchanging);
        ExpectCommandsFollow(kExchanging);
        EXPECT_EQ(form->Session().Steps(), 3);
        const auto step = steps.find(phase);
        if (step != steps.end()) {
            EXPECT_EQ(form->Session().Step(), step->second);
        }
        if (phases.isEmpty() || phases.back() != phase) {
            phases << phase;
            TryEveryReplacingCommand();
        }
        return false;
    }));
    EXPECT_EQ(phases, QStringList({waiting, backup.BackingUp, backup.BackedUp, serial.Programming, backup.Checking}));
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel"}));
    EXPECT_FALSE(form->Session().ExchangeRunning());
    EXPECT_EQ(form->Session().Allows(), kIdle);
    ExpectCommandsFollow(kIdle);
}

}  // namespace
}  // namespace wex::testing
#endif
