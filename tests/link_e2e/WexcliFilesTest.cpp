// wexcli's file commands that compare configurations and move the transmitter table to and from
// spreadsheets: their output, what they leave in the files, and their exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/RunWexcli.h"

namespace wex::e2e {
namespace {

class WexcliFiles : public testing::Test {
protected:
    QString File(const char* name) const { return dir_.filePath(name); }
    QString Folder() const { return dir_.path(); }
    QString Saved(const char* name, const TIOBuffer& image) const {
        SaveImage(image, File(name).toStdString());
        return File(name);
    }

private:
    QTemporaryDir dir_;
};

TEST_F(WexcliFiles, DiffPrintsEachDifferenceAndExitsFourWhenThereAreAny) {
    const TIOBuffer base = VariedImage(Numbering::FloorRoom);
    TIOBuffer transmitter = base, parameter = base;
    transmitter.Transmitter(7).Room = 99;
    parameter.RelayMode = 2;
    const QString a = Saved("a.wex", base);

    const CliResult same = RunWexcli({"diff", a, Saved("same.wex", base)});
    const CliResult oneTransmitter = RunWexcli({"diff", a, Saved("transmitter.wex", transmitter)});
    const CliResult oneParameter = RunWexcli({"diff", a, Saved("parameter.wex", parameter)});
    const CliResult missing = RunWexcli({"diff", a, File("missing.wex")});

    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.output, "");
    EXPECT_EQ(oneTransmitter.code, 4);
    EXPECT_EQ(oneTransmitter.output, "Transmitters[7].Room: 7 -> 99\n");
    EXPECT_EQ(oneParameter.code, 4);
    EXPECT_EQ(oneParameter.output, "RelayMode: 38 -> 2 (38 -> Assistance)\n");
    EXPECT_EQ(missing.code, 3);
    EXPECT_THAT(missing.errors, testing::HasSubstr("missing.wex"));
}

// Exported, then imported into the same file: nothing differs.
TEST_F(WexcliFiles, ExportThenImportGivesTheSameFile) {
    TIOBuffer image = VariedImage(Numbering::ExtNumber);
    for (int k = 1; k <= kTransmitterCount; ++k) image.Transmitter(k).PagerBed = k % 250;  // groups 0..24 only
    const QString in = Saved("in.wex", image);

    ASSERT_EQ(RunWexcli({"export-csv", in, File("table.csv")}).code, 0);
    const CliResult imported = RunWexcli({"import-csv", in, File("table.csv"), File("out.wex")});
    ASSERT_EQ(imported.code, 0) << imported.errors;

    const CliResult diff = RunWexcli({"diff", in, File("out.wex")});
    EXPECT_EQ(diff.code, 0) << diff.output;
}

TEST_F(WexcliFiles, ImportRefusesABadFileAndWritesNothing) {
    const QString in = Saved("in.wex", VariedImage(Numbering::FloorRoom));
    QFile csv(File("bad.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber\n1,R27,1,,300,,,,\n");
    csv.close();

    const CliResult bad = RunWexcli({"import-csv", in, File("bad.csv"), File("out.wex")});
    const CliResult missing = RunWexcli({"import-csv", in, File("missing.csv"), File("out.wex")});

    EXPECT_EQ(bad.code, 3);
    EXPECT_THAT(bad.errors, testing::HasSubstr("Line 2, column 5 (Floor): value 0 to 254 or empty expected"));
    EXPECT_EQ(missing.code, 3);
    EXPECT_THAT(missing.errors, testing::HasSubstr("missing.csv"));
    EXPECT_FALSE(QFile::exists(File("out.wex")));
}

// The entries the window's find field would select, printed as the CSV export writes them.
TEST_F(WexcliFiles, FindPrintsTheMatchingEntriesAsCsvRows) {
    TIOBuffer image = VariedImage(Numbering::FloorRoom);
    for (int k = 1; k <= kTransmitterCount; ++k) image.Transmitter(k).Clear();
    image.Transmitter(3) = {5, 1, 12, 23, {}};
    image.Transmitter(8) = {12, 2, 5, 121, {}};
    image.Transmitter(3).ExtNumber.Assign("0012");
    image.Transmitter(8).ExtNumber.Assign("0008");
    const QString file = Saved("site.wex", image);
    const std::string header = "Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber\r\n";
    const std::string three = "3,K52/K54,5,H1L2,1,12,3,2,\"=\"\"0012\"\"\"\r\n";
    const std::string eight = "8,K52/K54,12,L23,2,5,1,12,\"=\"\"0008\"\"\"\r\n";

    const struct {
        QStringList args;
        int code;
        std::string output;
    } cases[] = {
        {{"find", file, "12"}, 0, header + three + eight},
        {{"find", file, "12", "--column", "Room"}, 0, header + three},
        {{"find", file, "l2h1"}, 0, header + three},
        {{"find", file, "99"}, 0, header},
        {{"find", file, "12", "--column", "Nowhere"}, 2, ""},
        {{"find", file}, 2, ""},
        {{"find", File("missing.wex"), "12"}, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult result = RunWexcli(c.args);
        EXPECT_EQ(result.code, c.code) << result.errors;
        EXPECT_EQ(result.output, c.output);
    }
}

// After "--" a file may start with "--"; before it such a name is an option, and unknown.
TEST_F(WexcliFiles, DoubleDashEndsTheOptions) {
    Saved("--odd.wex", VariedImage(Numbering::FloorRoom));
    const struct {
        QStringList args;
        int code;
    } cases[] = {
        {{"convert", "--", "--odd.wex", "--copy.wex"}, 0},
        {{"diff", "--", "--odd.wex", "--copy.wex"}, 0},
        {{"export-csv", "--", "--odd.wex", "--odd.csv"}, 0},
        {{"import-csv", "--odd.wex", "--", "--odd.csv", "--imported.wex"}, 0},
        {{"print", "--pdf", "odd.pdf", "--", "--odd.wex"}, 0},
        {{"print", "--odd.wex", "--pdf", "odd.pdf"}, 2},
        {{"find", "--column", "Room", "--", "--odd.wex", "--12"}, 0},
        {{"read", "--port", "/dev/no-such-port", "--type", "4", "--", "--read.wex"}, 1},  // a usage it takes
        {{"read", "--port", "/dev/no-such-port", "--type", "4", "--read.wex"}, 2},
    };
    for (const auto& c : cases) {
        const CliResult result = RunWexcli(c.args, Folder());
        EXPECT_EQ(result.code, c.code) << c.args.join(' ').toStdString() << ": " << result.errors;
    }
    EXPECT_TRUE(QFile::exists(File("--imported.wex")));
    EXPECT_TRUE(QFile::exists(File("odd.pdf")));
}

TEST_F(WexcliFiles, HelpAndVersionGoToStandardOutput) {
    const CliResult help = RunWexcli({"--help"});
    const CliResult version = RunWexcli({"--version"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.errors, "");
    for (const char* command : {"dump", "convert", "diff", "export-csv", "import-csv", "read", "program", "verify",
                                "set-clock", "print", "find"})
        EXPECT_THAT(help.output, testing::HasSubstr(std::string("  wexcli ") + command + " ")) << command;
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.errors, "");
    EXPECT_THAT(version.output, testing::MatchesRegex("wexcli [0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

}  // namespace
}  // namespace wex::e2e
