// The window's commands that compare the configuration with a file and move the transmitter table
// to and from CSV files.
#include <QAction>
#include <QFile>

#include "files/TransmitterCsv.h"
#include "lang/Wexlang.h"
#include "lang/WexlangCompare.h"
#include "lang/WexlangCsv.h"
#include "model/RadioCode.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

constexpr const char* kHeader = "Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber\n";

class MainFormCompareTest : public MainFormTest {
protected:
    QString Csv(const QByteArray& text) {
        const QString path = FilePath("table.csv");
        WriteFile(path, text);
        return path;
    }
};

TEST_F(MainFormCompareTest, ImportIsOneStepAndABadFileChangesNothing) {
    Start();
    std::vector<std::string> steps;
    form->Model().SetListener([&](const ConfigChange& change) { steps.push_back(change.caption); });

    prompter.fileNames = {Csv(QByteArray(kHeader) + "1,R27,1,,300,,,,\n")};
    form->ImportCsv->trigger();
    ASSERT_EQ(prompter.asked.size(), 2u);
    EXPECT_EQ(prompter.asked[1].kind, "information");
    EXPECT_TRUE(prompter.asked[1].message.contains("Line 2, column 5 (Floor): value 0 to 254 or empty expected"));
    EXPECT_FALSE(form->Model().IsModified());
    EXPECT_TRUE(steps.empty());

    prompter.fileNames = {Csv(QByteArray(kHeader) + "3,Fire,,H1L2,1,2,3,4,\n")};
    form->ImportCsv->trigger();
    EXPECT_EQ(Image().Transmitter(3).IDCode, EncodeIDCode(kTypeFire, 5));
    EXPECT_EQ(Image().Transmitter(3).PagerBed, 43);
    EXPECT_EQ(steps, std::vector<std::string>{lang::Csv(lang::English).ImportStep});
}

TEST_F(MainFormCompareTest, ExportWritesTheTableAndAsksBeforeOverwriting) {
    Start();
    Image().Transmitter(2) = {EncodeIDCode(kTypeK52, 5), 1, 2, 3, Image().Transmitter(2).ExtNumber};
    const QString path = Csv("old");

    prompter.fileNames = {path};
    prompter.answers = {false};
    form->ExportCsv->trigger();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    kept.close();

    prompter.fileNames = {path};
    prompter.answers = {true};
    form->ExportCsv->trigger();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), TransmittersToCsv(Image()));
    EXPECT_EQ(prompter.Kinds(), QStringList({"csvsave", "overwrite", "csvsave", "overwrite"}));
}

TEST_F(MainFormCompareTest, CompareListsTheDifferencesByPageAndLabel) {
    Start();
    TIOBuffer other = Image();
    other.FileVersion.Assign("V5.1");
    other.Transmitter(12).Room = 5;
    other.ESPABeepCodeForHelp = 99;
    const QString path = FilePath("other.wex");
    WriteFile(path, Record(other));
    const TIOBuffer before = Image();

    prompter.fileNames = {path};
    form->CompareFile->trigger();
    prompter.fileNames = {FilePath("same.wex")};
    TIOBuffer same = before;
    same.FileVersion.Assign("V5.1");
    WriteFile(FilePath("same.wex"), Record(same));
    form->CompareFile->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList({"compare", "differences", "compare", "information"}))
        << prompter.asked[1].message.toStdString();
    EXPECT_EQ(prompter.asked[1].message,
              "Transmitters, entry 12: Room - -> 5\nPager Settings, Beep Code ESPA Help: 7 -> Disabled");
    EXPECT_EQ(prompter.asked[3].message, lang::Compare(lang::English).NoDifferences);
    EXPECT_TRUE(Image() == before);
    EXPECT_FALSE(form->Model().IsModified());
}

}  // namespace
}  // namespace wex::testing
