// Closing the main window: refused while printing, else changes offered and settings written.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/Settings.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

TEST_F(MainFormTest, ClosingIsRefusedWithABeepWhilePrinting) {
    Start();
    form->show();
    form->SetPrinting(true);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(QFile::exists(SettingsFile()));

    form->SetPrinting(false);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFile::exists(SettingsFile()));
}

// The settings are written after the question, so a file saved through Save As there is among the
// recent files and its folder is the last one.
TEST_F(MainFormTest, ClosingOffersToSaveChangesThenWritesTheSettings) {
    WriteSettings("[Config]\nGridWid4=140\n");
    Start();
    form->Settings().Lang = 1;
    Image().RelayMode = 2;
    const QString path = FilePath("site1.wex");
    prompter.answers = {true};
    prompter.fileNames = {path};
    form->Exit->trigger();

    EXPECT_EQ(prompter.Kinds(), QStringList({"confirm", "save"}));
    EXPECT_EQ(prompter.asked[0].title, "Datenänderung");
    EXPECT_EQ(ReadRecord(path).RelayMode, 2);
    const ProgramSettings saved = LoadSettings(SettingsFile().toStdString());
    EXPECT_EQ(saved.Lang, 1);
    EXPECT_EQ(saved.GridWid[3], 140);
    EXPECT_EQ(QString::fromStdString(saved.Last1), path);
    EXPECT_EQ(QString::fromStdString(saved.LastOpenSavePath), path.chopped(QString("site1.wex").size()));
}

// Where the settings file should go, something stands in the way.
struct SettingsObstacle {
    const char* name;
    const char* path;  // below the settings folder's parent
    bool folder;       // a folder there, else an empty file
};
void PrintTo(const SettingsObstacle& obstacle, std::ostream* os) { *os << obstacle.name; }

class MainFormSettingsFailureTest : public MainFormTest, public ::testing::WithParamInterface<SettingsObstacle> {};

TEST_P(MainFormSettingsFailureTest, IsReportedWithTheFileAndChangesAreStillOffered) {
    Start();
    const QString parent = QFileInfo(QFileInfo(SettingsFile()).absolutePath()).absolutePath();
    const QString obstacle = parent + "/" + GetParam().path;
    if (GetParam().folder)
        ASSERT_TRUE(QDir().mkpath(obstacle));
    else
        WriteFile(obstacle, "");
    Image().RelayMode = 2;
    const QString saved = FilePath("site1.wex");
    prompter.answers = {true};
    prompter.fileNames = {saved};
    form->Exit->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList({"confirm", "save", "error"}));
    EXPECT_TRUE(prompter.asked[2].message.startsWith("The settings could not be saved to " +
                                                     QDir::toNativeSeparators(SettingsFile())))
        << prompter.asked[2].message.toStdString();
    EXPECT_EQ(ReadRecord(saved).RelayMode, 2);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, MainFormSettingsFailureTest,
                         ::testing::Values(SettingsObstacle{"FileForTheFolder", "Wex", false},
                                           SettingsObstacle{"FolderForTheFile", "Wex/WEX5.INI", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::testing
