// wexcli program with its backup before and its check after, against zlsim: the backup is what a
// read gives, a controller that stores an entry wrong is named and never called programmed, and a
// backup that fails leaves the controller as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/Compare.h"
#include "lang/Wexlang.h"
#include "lang/WexlangBackup.h"
#include "model/DayTime.h"
#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/RunWexcli.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace wex::e2e {
namespace {

using testing::HasSubstr;
using testing::Not;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QByteArray Bytes(const TIOBuffer& image) {
    const ImageBytes record = EncodeImage(image);
    return QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
}

std::string Printed(const char* panelText) { return std::string(panelText).substr(1); }

class BackupAndCheck : public testing::Test {
protected:
    BackupAndCheck() { SaveImage(VariedImage(Numbering::FloorRoom), File("in.wex").toStdString()); }
    QString File(const char* name) const { return dir_.filePath(name); }
    CliResult Program(const ZlsimProcess& zlsim, const QStringList& options) {
        return RunWexcli(QStringList{"program", "--port", zlsim.Path(), "--type", "4"} + options +
                         QStringList{File("in.wex")});
    }

private:
    QTemporaryDir dir_;
};

// The two files were saved a moment apart; their modification stamps aside they are the same bytes.
TEST_F(BackupAndCheck, BackupIsWhatAReadGaveJustBeforeAndTheCheckPasses) {
    ZlsimProcess zlsim({"--interval", "50", "--fill", "500"});
    ASSERT_EQ(RunWexcli({"read", "--port", zlsim.Path(), "--type", "4", File("read.wex")}).code, 0);

    const CliResult result = Program(zlsim, {"--backup", File("backup.wex"), "--verify"});

    ASSERT_EQ(result.code, 0) << result.errors;
    EXPECT_EQ(result.output, "");
    const lang::BackupTexts& texts = lang::Backup(lang::English);
    const lang::SerialTexts& serial = lang::Serial(lang::English);
    const std::string marks = "\n[|\n]+";
    EXPECT_THAT(result.errors,
                testing::MatchesRegex(Printed(texts.BackingUp) + marks + Printed(texts.BackedUp) + marks +
                                      Printed(serial.Programming) + marks + Printed(texts.Checking) + marks +
                                      Printed(serial.ProgrammingDone) + "\n"));
    const TIOBuffer backup = LoadImage(File("backup.wex").toStdString());
    TIOBuffer read = LoadImage(File("read.wex").toStdString());
    read.ModificationDate = backup.ModificationDate;
    read.ModificationTime = backup.ModificationTime;
    EXPECT_EQ(Bytes(File("backup.wex")), Bytes(read));
    EXPECT_NEAR(backup.ModificationDate, Now().date, 1);
    EXPECT_NE(Bytes(File("backup.wex")), Bytes(File("in.wex")));  // it is the controller's, not the file's
}

TEST_F(BackupAndCheck, AnEntryStoredWrongIsNamedAndTheProgrammingNotConfirmed) {
    ZlsimProcess zlsim({"--interval", "50", "--fault", "store-wrong"});

    const CliResult result = Program(zlsim, {"--verify"});

    const int sent = VariedImage(Numbering::FloorRoom).Transmitter(1).IDCode;
    EXPECT_EQ(result.code, 4) << result.errors;
    EXPECT_EQ(result.output, "Transmitters[1].IDCode: " + std::to_string(sent) + " -> " + std::to_string(sent ^ 1) +
                                 " (K52/K54 " + std::to_string(sent) + " -> K52/K54 " + std::to_string(sent ^ 1) + ")\n");
    EXPECT_THAT(result.errors, HasSubstr(Printed(lang::Backup(lang::English).NotConfirmed)));
    EXPECT_THAT(result.errors, Not(HasSubstr(lang::Serial(lang::English).ProgrammingDone + 1)));
}

struct Failure {
    const char* name;
    QStringList zlsimArgs;
    const char* backup;  // a name under the test's folder
    bool verify;
    int code;
    std::string printed;
    bool programmed;  // whether the controller was programmed nonetheless
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class BackupAndCheckFailure : public BackupAndCheck, public testing::WithParamInterface<Failure> {};

// Nothing is programmed after a failed backup; a check that cannot read the controller back does
// not call the programming successful.
TEST_P(BackupAndCheckFailure, StopsWithItsReason) {
    const Failure& f = GetParam();
    ZlsimProcess zlsim(f.zlsimArgs + QStringList{"--interval", "50", "--fill", "500"});
    zlsim.Command("save " + File("before.wex"));
    ASSERT_TRUE(zlsim.WaitForLine("saved"));
    QStringList options = f.verify ? QStringList{"--verify"} : QStringList{};
    if (*f.backup) options << "--backup" << File(f.backup);

    const CliResult result = Program(zlsim, options);

    EXPECT_EQ(result.code, f.code);
    EXPECT_THAT(result.errors, HasSubstr(f.printed));
    EXPECT_EQ(QString::fromStdString(result.errors).count("wexcli: "), 1) << "one message: " << result.errors;
    EXPECT_THAT(result.errors, Not(HasSubstr(lang::Serial(lang::English).ProgrammingDone + 1)));
    EXPECT_FALSE(*f.backup && QFileInfo::exists(File(f.backup)));
    zlsim.Command("save " + File("after.wex"));
    ASSERT_TRUE(zlsim.WaitForLine("saved"));
    const auto changes = CompareImages(LoadImage(File("before.wex").toStdString()),
                                       LoadImage(File("after.wex").toStdString()));
    EXPECT_EQ(changes.empty(), !f.programmed);
}

const lang::BackupTexts& kTexts = lang::Backup(lang::English);

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupAndCheckFailure,
    testing::Values(Failure{"BackupReadFails", {"--fault", "crc@read:2"}, "backup.wex", true, 1,
                            std::string("wexcli: ") + lang::LinkErrorMessage(lang::English, 3) + std::string(". ") +
                                kTexts.BackupReadFailed + "\n",
                            false},
                    Failure{"BackupSaveFails", {}, "no-such-folder/backup.wex", true, 3,
                            "no-such-folder/backup.wex: Error accessing to disk", false},
                    Failure{"CheckReadFails", {"--fault", "nak250@read:2"}, "", true, 1,
                            std::string("wexcli: ") + lang::LinkErrorMessage(lang::English, 250) + std::string(". ") +
                                kTexts.CheckReadFailed + "\n",
                            true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::e2e
