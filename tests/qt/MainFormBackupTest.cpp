// Programming from the main window with the backup before it and the check after it, against the
// controller simulator, and opening a backup from the File menu.
#ifndef _WIN32
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

#include "files/Backups.h"
#include "lang/WexlangBackup.h"
#include "link/LinkTexts.h"
#include "tests/qt/MainFormZlsimFixture.h"
#include "ui/pages/StatisticsPage.h"

namespace wex::testing {
namespace {

class MainFormBackupTest : public MainFormZlsimTest {
protected:
    // The image read from the controller, saved, so that it is not modified.
    void ReadAndSave(const QString& path) {
        prompter.answers = {true};
        form->ReadZL->trigger();
        ASSERT_TRUE(MessPanelShows(serial.ReadingDone));
        prompter.fileNames = {path};
        form->SaveFileAs->trigger();
        prompter.asked.clear();
    }
    // Runs until MessPanel shows `last`; gives every text it showed on the way, once each. The
    // texts of the progress bar go to `bar`.
    QStringList PhasesUntil(const char* last) {
        QStringList shown{form->MessPanel->text()};
        RunUntil([&] {
            const QString text = form->MessPanel->text();
            if (shown.back() != text) shown << text;
            const QString progress = form->ExchangeProgress->isHidden() ? "" : form->ExchangeProgress->format();
            if (!progress.isEmpty() && (bar.isEmpty() || bar.back() != progress)) bar << progress;
            return text == QString::fromUtf8(last);
        });
        return shown.mid(1);
    }
    QStringList bar;
    static QString Folder() { return QString::fromStdString(BackupsFolder()); }
    static QStringList Backups() {
        QStringList names;
        for (const std::string& path : BackupFiles(BackupsFolder())) names << QString::fromStdString(FileNameOf(path));
        return names;
    }

    const lang::BackupTexts& texts = lang::Backup(lang::English);
};

// The folder held fifty backups already: the oldest makes room for the new one.
TEST_F(MainFormBackupTest, ProgrammingLeavesABackupOfTheControllerAndChecksIt) {
    QDir().mkpath(Folder());
    for (int minute = 0; minute < static_cast<int>(kBackupsKept); ++minute)
        WriteFile(Folder() + QString("2020-01-01_00%1_111.240B.wex").arg(minute, 2, 10, QChar('0')), "old");
    StartOnSimulator();
    const QString site = FilePath("site.wex");
    ReadAndSave(site);
    TIOBuffer read = ReadRecord(site);

    prompter.answers = {true};
    form->WriteZL->trigger();
    const QStringList phases = PhasesUntil(serial.ProgrammingDone);

    EXPECT_EQ(phases, QStringList({texts.BackingUp, texts.BackedUp, serial.Programming, texts.Checking,
                                   serial.ProgrammingDone}));
    EXPECT_EQ(bar, QStringList({"1/3  %p%", "2/3  %p%", "3/3  %p%"}));
    EXPECT_TRUE(form->ExchangeProgress->isHidden());
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel"}));
    const QStringList kept = Backups();
    ASSERT_EQ(kept.size(), static_cast<qsizetype>(kBackupsKept));
    EXPECT_EQ(kept.front(), "2020-01-01_0001_111.240B.wex");
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d_\d{4}_111\.240B\.wex$)").match(kept.back()).hasMatch())
        << kept.back().toStdString();
    // What the read gave just before, saved a moment apart.
    const QString backup = Folder() + kept.back();
    const TIOBuffer copy = ReadRecord(backup);
    read.ModificationDate = copy.ModificationDate;
    read.ModificationTime = copy.ModificationTime;
    EXPECT_EQ(Record(read), Record(copy));

    prompter.fileNames = {backup};
    form->OpenBackup->trigger();
    ASSERT_EQ(prompter.Kinds(), QStringList({"okcancel", "backup"}));
    EXPECT_EQ(prompter.asked[1].title, QDir::toNativeSeparators(Folder()));
    EXPECT_EQ(form->FileValueLabel->text(), kept.back());
    EXPECT_EQ(form->OpenBackup->text(), texts.OpenBackup);
}

TEST_F(MainFormBackupTest, AnEntryStoredWrongIsListedAndTheProgrammingNotCalledSuccessful) {
    StartOnSimulator();
    ReadAndSave(FilePath("site.wex"));
    const int sent = Image().Transmitter(1).IDCode;
    simulator_->Command("fault store-wrong");
    ASSERT_TRUE(simulator_->WaitForLine("fault scheduled"));

    prompter.answers = {true};
    form->WriteZL->trigger();
    ASSERT_TRUE(RunUntil([&] { return prompter.Kinds().contains("differences"); }));

    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel", "differences"}));
    EXPECT_EQ(prompter.asked[1].title, texts.Differs);
    EXPECT_TRUE(prompter.asked[1].message.startsWith("Transmitters, entry 1: "))
        << prompter.asked[1].message.toStdString();
    EXPECT_EQ(prompter.asked[1].message.count('\n'), 0);
    EXPECT_EQ(form->MessPanel->text(), texts.NotConfirmed);
    EXPECT_EQ(HeldBySimulator().Transmitter(1).IDCode, sent ^ 1);
}

// First the backup cannot be saved (a file stands where its folder would be), then the second block
// of the backup read fails its check: each time nothing is programmed, and the reason shown in one
// box, the cause before what it means.
TEST_F(MainFormBackupTest, AFailedBackupLeavesTheControllerUnprogrammed) {
    const QString inTheWay = QDir::cleanPath(Folder());
    QDir().mkpath(QFileInfo(inTheWay).path());
    WriteFile(inTheWay, "in the way");
    StartOnSimulator();
    ReadAndSave(FilePath("site.wex"));
    Image().Transmitter(1).IDCode = 4321;  // would be programmed

    prompter.answers = {true, false};  // program: OK; save the changed image first: no
    form->WriteZL->trigger();
    ASSERT_TRUE(RunUntil([&] { return prompter.asked.size() == 3; }));
    QFile::remove(inTheWay);
    simulator_->Command("fault crc@read:2");
    ASSERT_TRUE(simulator_->WaitForLine("fault scheduled"));
    prompter.answers = {true, false};
    form->WriteZL->trigger();
    ASSERT_TRUE(RunUntil([&] { return prompter.asked.size() == 6; }));
    QTest::qWait(200);  // no second box follows: both were posted by the same handler

    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel", "confirm", "error", "okcancel", "confirm", "error"}));
    EXPECT_TRUE(prompter.asked[2].message.startsWith("The backup of the Zorvalink could not be saved ("))
        << prompter.asked[2].message.toStdString();
    EXPECT_EQ(prompter.asked[5].message,
              QString::fromStdString(LinkErrorText(lang::English, LinkErrorCode::Crc)) + "\n" + texts.BackupReadFailed);
    EXPECT_TRUE(Backups().isEmpty());
    EXPECT_TRUE(form->StatisticsSheet()->ProgLabelData->text().isEmpty());
    EXPECT_NE(HeldBySimulator().Transmitter(1).IDCode, 4321);
}

// Both steps switched off: the programming runs as it always did, unchecked.
TEST_F(MainFormBackupTest, WithBothStepsOffNothingIsBackedUpOrChecked) {
    StartOnSimulator("[Programming]\nBackup=0\nCheck=0\n");
    ReadAndSave(FilePath("site.wex"));
    simulator_->Command("fault store-wrong");
    ASSERT_TRUE(simulator_->WaitForLine("fault scheduled"));

    prompter.answers = {true};
    form->WriteZL->trigger();

    EXPECT_EQ(PhasesUntil(serial.ProgrammingDone), QStringList({serial.Programming, serial.ProgrammingDone}));
    EXPECT_EQ(bar, QStringList({"%p%"}));
    EXPECT_EQ(prompter.Kinds(), QStringList({"okcancel"}));
    EXPECT_TRUE(Backups().isEmpty());
}

}  // namespace
}  // namespace wex::testing
#endif
