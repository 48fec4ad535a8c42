// wexcli's controller commands against zlsim: what they leave in the files and the controller,
// and their exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "files/Wexfile.h"
#include "model/TableOps.h"
#include "tests/link_e2e/RunWexcli.h"
#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "lang/Wexlang.h"

namespace wex::e2e {
namespace {

class Wexcli : public testing::Test {
protected:
    QString File(const char* name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

TEST_F(Wexcli, ReadSavesTheControllerImage) {
    ZlsimProcess zlsim({"--interval", "50", "--fill", "500"});

    ASSERT_EQ(RunWexcli({"read", "--port", zlsim.Path(), "--type", "4", File("read.wex")}).code, 0);

    zlsim.Command("save " + File("held.wex"));
    ASSERT_TRUE(zlsim.WaitForLine("saved"));
    const TIOBuffer expected = Carried(LoadImage(File("held.wex").toStdString()));
    const TIOBuffer actual = Carried(LoadImage(File("read.wex").toStdString()));
    EXPECT_TRUE(EncodeImage(expected) == EncodeImage(actual)) << DumpDifferences(expected, actual);
}

// Every third record empty: the controller receives the used ones closed up.
TEST_F(Wexcli, ProgramSendsTheCompactedFile) {
    TIOBuffer file = VariedImage(Numbering::FloorRoom);
    for (int k = 1; k <= kTransmitterCount; k += 3) file.Transmitter(k).Clear();
    SaveImage(file, File("in.wex").toStdString());
    ZlsimProcess zlsim({"--interval", "50", "--save", File("held.wex")});

    ASSERT_EQ(RunWexcli({"program", "--port", zlsim.Path(), "--type", "4", File("in.wex")}).code, 0);

    ASSERT_TRUE(zlsim.WaitForLine("programmed"));
    CompactTransmitters(file);
    const TIOBuffer expected = Carried(file, true);
    const TIOBuffer actual = Carried(LoadImage(File("held.wex").toStdString()), true);
    EXPECT_TRUE(EncodeImage(expected) == EncodeImage(actual)) << DumpDifferences(expected, actual);
}

// After a programming the controller holds what the file says; one entry changed there is named.
TEST_F(Wexcli, VerifyComparesTheControllerWithTheProgrammedFile) {
    TIOBuffer file = VariedImage(Numbering::FloorRoom);
    file.Transmitter(2).Clear();  // so the table is compacted on the way
    SaveImage(file, File("in.wex").toStdString());
    ZlsimProcess zlsim({"--interval", "50"});
    const QStringList link{"--port", zlsim.Path(), "--type", "4", "--txs", "300", "--slaves", "16"};
    ASSERT_EQ(RunWexcli(QStringList{"program"} + link + QStringList{File("in.wex")}).code, 0);

    const CliResult same = RunWexcli(QStringList{"verify"} + link + QStringList{File("in.wex")});
    zlsim.Command("set Transmitters[3].Room 200");
    ASSERT_TRUE(zlsim.WaitForLine("set "));
    const CliResult changed = RunWexcli(QStringList{"verify"} + link + QStringList{File("in.wex")});

    EXPECT_EQ(same.code, 0) << same.output << same.errors;
    EXPECT_EQ(same.output, "The Zorvalink holds " + File("in.wex").toStdString() + ".\n");
    EXPECT_EQ(changed.code, 4) << changed.errors;
    EXPECT_EQ(changed.output, "Transmitters[3].Room: " + std::to_string(file.Transmitter(4).Room) + " -> 200\n");
}

// The controller is told of the bad frame before wexcli ends; it would otherwise wait for the
// acknowledgement far beyond the test.
TEST_F(Wexcli, CrcErrorIsAnsweredBeforeExiting) {
    ZlsimProcess zlsim({"--interval", "50", "--session-timeout", "600000", "--fault", "crc@read:2"});

    ASSERT_EQ(RunWexcli({"read", "--port", zlsim.Path(), "--type", "4", File("read.wex")}).code, 1);

    EXPECT_TRUE(zlsim.WaitForLine("read abandoned"));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A configuration file cut short: every command that reads it says so with exit 3, and what it
// would have written keeps its bytes or is not made.
TEST_F(Wexcli, FileCutShortIsRefusedByEveryCommandAndWritesNothing) {
    SaveImage(VariedImage(Numbering::FloorRoom), File("whole.wex").toStdString());
    const QByteArray whole = FileBytes(File("whole.wex"));
    const QString cut = File("cut.wex"), out = File("out.wex");
    SaveImage(TIOBuffer{}, out.toStdString());
    const QByteArray outBefore = FileBytes(out);
    const QStringList commands[] = {{"dump", cut},
                                    {"convert", cut, out},
                                    {"diff", File("whole.wex"), cut},
                                    {"export-csv", cut, File("out.csv")},
                                    {"print", cut, "--pdf", File("out.pdf")}};
    const struct {
        qsizetype length;
        const char* message;
    } cuts[] = {{0, "Unexpected end of file"}, {10, "Unexpected end of file"}, {11, kDiskErrorText},
                {kImageSize - 1, kDiskErrorText}};
    for (const auto& c : cuts) {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(whole.left(c.length));
        file.close();
        for (const QStringList& command : commands) {
            const CliResult result = RunWexcli(command);
            EXPECT_EQ(result.code, 3) << command[0].toStdString() << " " << c.length;
            EXPECT_THAT(result.errors, testing::HasSubstr(c.message)) << command[0].toStdString() << " " << c.length;
        }
    }
    EXPECT_EQ(FileBytes(out), outBefore);
    EXPECT_FALSE(QFile::exists(File("out.csv")));
    EXPECT_FALSE(QFile::exists(File("out.pdf")));
}

// The disk fills up while wexcli writes (the limit passes on to it): exit 3, and each file it would
// have replaced keeps its bytes.
TEST_F(Wexcli, FullDiskLeavesEveryReplacedFileIntact) {
    SaveImage(VariedImage(Numbering::FloorRoom), File("in.wex").toStdString());
    const QStringList targets = {File("out.wex"), File("out.csv"), File("out.pdf")};
    for (const QString& target : targets) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the previous " + target.toUtf8());
    }
    const QStringList commands[] = {{"convert", File("in.wex"), targets[0]},
                                    {"export-csv", File("in.wex"), targets[1]},
                                    {"print", File("in.wex"), "--pdf", targets[2]}};
    {
        const test::FileSizeLimit full(256);
        for (const QStringList& command : commands) {
            const CliResult result = RunWexcli(command);
            EXPECT_EQ(result.code, 3) << command[0].toStdString() << ": " << result.errors;
        }
    }
    for (const QString& target : targets) EXPECT_EQ(FileBytes(target), "the previous " + target.toUtf8());
    EXPECT_EQ(QDir(File("")).entryList(QDir::Files).size(), 4) << "no temporary file left";
}

// A panel text as wexcli prints it, without the blank that keeps it off the panel's edge.
std::string Printed(const char* panelText) { return std::string(panelText).substr(1); }

struct ExitCase {
    const char* name;
    QStringList zlsimArgs;
    QStringList args;  // "PORT" stands for zlsim's terminal, "IN" for a file of 500 used transmitters
    int code;
    testing::Matcher<std::string> printed;  // standard error
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.args.join(' ').toStdString(); }

class WexcliExit : public Wexcli, public testing::WithParamInterface<ExitCase> {};

TEST_P(WexcliExit, CodeAndMessage) {
    const ExitCase& c = GetParam();
    SaveImage(VariedImage(Numbering::FloorRoom), File("in.wex").toStdString());
    ZlsimProcess zlsim(c.zlsimArgs + QStringList{"--interval", "50"});
    QStringList args = c.args;
    args.replaceInStrings(QRegularExpression("^PORT$"), zlsim.Path());
    args.replaceInStrings(QRegularExpression("^IN$"), File("in.wex"));
    args.replaceInStrings(QRegularExpression("^OUT$"), File("out.wex"));

    const CliResult result = RunWexcli(args);

    EXPECT_EQ(result.code, c.code);
    EXPECT_THAT(result.errors, c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WexcliExit,
    testing::Values(
        ExitCase{"SetClock", {}, {"set-clock", "--port", "PORT", "--type", "4"}, 0, testing::IsEmpty()},
        ExitCase{"ReadType3", {"--type", "3"}, {"read", "--port", "PORT", "--type", "3", "OUT"}, 0,
                 testing::HasSubstr(Printed(lang::Serial(3).ReadingDone))},
        ExitCase{"ProgramBeyondTxs",
                 {},
                 {"program", "--port", "PORT", "--type", "4", "--txs", "300", "IN"},
                 0,
                 testing::HasSubstr(lang::BeyondTxsNotice(3, 300))},
        // One block read, then the bad one: one mark, one error.
        ExitCase{"ReadCrcError", {"--fault", "crc@read:2"}, {"read", "--port", "PORT", "--type", "4", "OUT"}, 1,
                 testing::Eq(Printed(lang::Serial(3).Reading) + "\n|\nwexcli: " + lang::LinkErrorMessage(3, 3) + "\n")},
        ExitCase{"WrongType", {}, {"read", "--port", "PORT", "--type", "3", "OUT"}, 1,
                 testing::HasSubstr(lang::Main(3).ZLTypeMismatch)},
        ExitCase{"NoSuchPort", {}, {"read", "--port", "/dev/no-such-port", "--type", "4", "OUT"}, 1,
                 testing::HasSubstr(lang::Serial(3).PortNotResponding)},
        // The serial layer's own reason, once, with the device it concerns.
        ExitCase{"NotASerialPort", {}, {"read", "--port", "/dev/null", "--type", "4", "OUT"}, 1,
                 testing::MatchesRegex("wexcli: /dev/null: [^\n]+\n")},
        ExitCase{"NoType", {}, {"read", "--port", "PORT", "OUT"}, 2, testing::HasSubstr("usage: wexcli read")},
        ExitCase{"BadSlaves", {}, {"program", "--port", "PORT", "--type", "4", "--slaves", "20", "IN"}, 2,
                 testing::HasSubstr("usage: wexcli program")},
        ExitCase{"VerifyWithoutController", {}, {"verify", "--port", "/dev/no-such-port", "--type", "4", "IN"}, 1,
                 testing::HasSubstr(lang::Serial(3).PortNotResponding)},
        ExitCase{"VerifyMissingFile", {}, {"verify", "--port", "PORT", "--type", "4", "missing.wex"}, 3,
                 testing::HasSubstr("missing.wex")},
        ExitCase{"MissingFile", {}, {"program", "--port", "PORT", "--type", "4", "missing.wex"}, 3,
                 testing::HasSubstr("missing.wex")}),
    [](const auto& test) { return std::string(test.param.name); });

// The controller unplugged while wexcli reads it: the lost port is told, once, and the backup the
// read would have replaced keeps its bytes.
TEST_F(Wexcli, ControllerUnpluggedMidReadLeavesThePreviousBackup) {
    ZlsimProcess zlsim({"--interval", "50", "--fill", "500", "--delay", "400"});  // a read of about 2.5 s
    SaveImage(VariedImage(Numbering::FloorRoom), File("backup.wex").toStdString());
    const ImageBytes backup = EncodeImage(LoadImage(File("backup.wex").toStdString()));
    QProcess cli;
    cli.start(WEXCLI_PATH, {"read", "--port", zlsim.Path(), "--type", "4", File("backup.wex")});
    ASSERT_FALSE(cli.waitForFinished(1000))
        << "exit " << cli.exitCode() << ": " << cli.readAllStandardError().toStdString();
    zlsim.Kill();
    ASSERT_TRUE(cli.waitForFinished(20'000));

    EXPECT_EQ(cli.exitCode(), 1);
    const QString errors = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(errors.count(lang::Serial(3).PortDisconnected + 1), 1) << errors.toStdString();
    EXPECT_FALSE(errors.contains(lang::LinkErrorMessage(3, 249))) << errors.toStdString();
    EXPECT_TRUE(EncodeImage(LoadImage(File("backup.wex").toStdString())) == backup);
}

}  // namespace
}  // namespace wex::e2e
