// The file commands of the main window: the save-changes question, open, save, save as and the
// recent files.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <functional>

#include "model/DayTime.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/StatisticsPage.h"
#include "lang/Wexlang.h"

namespace wex::testing {
namespace {

TIOBuffer StampedImage() {
    TIOBuffer image;
    image.ResetImage(3);
    image.FileVersion.Assign("V5.1");
    image.RelayMode = 2;
    image.ModificationDate = EncodeDate(2025, 12, 24);
    image.ModificationTime = EncodeTime(17, 5, 0);
    image.ProgrammingDate = EncodeDate(2026, 1, 2);
    image.ProgrammingTime = EncodeTime(8, 30, 0);
    return image;
}

// The defaults, with the controller display language taken from the interface language.
bool IsFresh(const TIOBuffer& image, int lang = lang::English) {
    TIOBuffer fresh;
    fresh.ResetImage(lang);
    return !IsModified(image, fresh);
}

TEST_F(MainFormTest, AValueChangedAndChangedBackLeavesNothingToSave) {
    Start();
    emit form->Fichier->aboutToShow();
    EXPECT_FALSE(form->SaveFile->isEnabled());
    Image().RelayMode = 2;
    emit form->Fichier->aboutToShow();
    EXPECT_TRUE(form->SaveFile->isEnabled());
    Image().RelayMode = 0;
    emit form->Fichier->aboutToShow();
    EXPECT_FALSE(form->SaveFile->isEnabled());

    form->NewFile->trigger();
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(MainFormTest, NewOffersToSaveAModifiedImageAndSavesAsWhenItHasNoName) {
    WriteSettings("[Config]\nLang=0\n");
    Start();
    Image().RelayMode = 2;
    const QString path = FilePath("site1.wex");
    prompter.answers = {true};
    prompter.fileNames = {path};
    form->NewFile->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList({"confirm", "save"}));
    EXPECT_EQ(prompter.asked[0].title, "Données modifiées");
    EXPECT_EQ(prompter.asked[0].message, "Enregistrer les données ?");
    EXPECT_EQ(prompter.buttons[0], "&Oui/&Non");
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(ReadRecord(path).RelayMode, 2);
    EXPECT_EQ(form->Settings().Last1, path.toStdString());
    EXPECT_EQ(form->Settings().LastOpenSavePath, QFileInfo(path).absolutePath().toStdString() + "/");
    // ... and New goes on to a fresh, nameless configuration.
    EXPECT_TRUE(IsFresh(Image(), lang::French));
    EXPECT_EQ(form->Files().CurrentFileName(), "");
    EXPECT_EQ(form->MessPanel->text(), " ");
}

// A path wider than the panel keeps its end, the file name, in view; the whole path is the tooltip.
TEST_F(MainFormTest, MessPanelShowsTheFileNameOfALongPath) {
    Start();
    const QString folder = FilePath("Configurations of the west wing/Second floor, rooms 201 to 240");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/Site1.WEX";
    WriteFile(path, Record(StampedImage()));
    prompter.fileNames = {path};
    form->OpenFile->trigger();

    EXPECT_EQ(form->MessPanel->text(), " " + path.toLower());
    EXPECT_EQ(form->MessPanel->toolTip(), path);
    const QString shown = form->MessPanel->ShownText();
    EXPECT_TRUE(shown.startsWith(QChar(0x2026)) && shown.endsWith("/site1.wex")) << shown.toStdString();
    EXPECT_LT(form->MessPanel->fontMetrics().horizontalAdvance(shown), form->MessPanel->width());
}

TEST_F(MainFormTest, NewAnsweredNoSavesNothing) {
    Start();
    Image().RelayMode = 2;
    prompter.answers = {false};
    form->NewFile->trigger();
    EXPECT_EQ(prompter.Kinds(), QStringList({"confirm"}));
    EXPECT_TRUE(IsFresh(Image()));
    EXPECT_FALSE(form->Model().IsModified());
}

TEST_F(MainFormTest, OpenShowsTheFileAndBothStampsAndNewClearsThem) {
    WriteSettings("[Config]\nDatUS=1\n");
    Start();
    const QString path = FilePath("Site1.WEX");
    WriteFile(path, Record(StampedImage()));
    prompter.fileNames = {path};
    form->OpenFile->trigger();

    EXPECT_EQ(Image().RelayMode, 2);
    EXPECT_FALSE(form->Model().IsModified());
    EXPECT_EQ(form->FileValueLabel->text(), "Site1.WEX");
    EXPECT_EQ(form->MessPanel->text(), " " + path.toLower());
    EXPECT_EQ(form->StatisticsSheet()->ModLabelData->text(), "12/24/2025 17:05");
    EXPECT_EQ(form->StatisticsSheet()->ProgLabelData->text(), "01/02/2026 08:30");

    form->NewFile->trigger();
    EXPECT_EQ(form->StatisticsSheet()->ModLabelData->text(), "");
    EXPECT_EQ(form->StatisticsSheet()->ProgLabelData->text(), "");
    EXPECT_EQ(form->FileValueLabel->text(), "");
}

TEST_F(MainFormTest, SaveRefreshesOnlyTheModificationStamp) {
    Start();
    const QString path = FilePath("site1.wex");
    WriteFile(path, Record(StampedImage()));
    prompter.fileNames = {path};
    form->OpenFile->trigger();
    Image().RelayMode = 1;
    const double before = Now().date;
    form->SaveFile->trigger();

    EXPECT_TRUE(prompter.fileNames.isEmpty());  // saved under its name, no dialog
    EXPECT_EQ(ReadRecord(path).RelayMode, 1);
    const QString shown = form->StatisticsSheet()->ModLabelData->text();
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(FormatDate(before, false))) ||
                shown.startsWith(QString::fromStdString(FormatDate(Now().date, false))));  // across midnight
    EXPECT_EQ(form->StatisticsSheet()->ProgLabelData->text(), "02/01/2026 08:30");
}

struct OpenFailure {
    const char* name;
    std::function<QString(const QString& folder)> prepare;  // the dialog's answer; "" = cancelled
    const char* message;                                    // nullptr: nothing shown
};
void PrintTo(const OpenFailure& failure, std::ostream* os) { *os << failure.name; }

// A saved file cut off after `length` bytes.
OpenFailure Cut(const char* name, qsizetype length, const char* message) {
    return {name,
            [length](const QString& folder) {
                WriteFile(folder + "cut.wex", Record(StampedImage()).left(length));
                return folder + "cut.wex";
            },
            message};
}

class MainFormFailedOpenTest : public MainFormTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(MainFormFailedOpenTest, LeavesAFreshConfiguration) {
    Start();
    const QString loaded = FilePath("loaded.wex");
    WriteFile(loaded, Record(StampedImage()));
    prompter.fileNames = {loaded, GetParam().prepare(QFileInfo(loaded).absolutePath() + "/")};
    form->OpenFile->trigger();
    Image().RelayMode = 1;
    prompter.answers = {false};
    form->OpenFile->trigger();

    EXPECT_EQ(prompter.Kinds().count("confirm"), 1);  // New asks nothing more
    if (GetParam().message) {
        ASSERT_EQ(prompter.Kinds().last(), "information");
        EXPECT_EQ(prompter.asked.back().message, GetParam().message);
    } else {
        EXPECT_EQ(prompter.Kinds().last(), "open");
    }
    EXPECT_TRUE(IsFresh(Image()));
    EXPECT_FALSE(form->Model().IsModified());
    EXPECT_EQ(form->Files().CurrentFileName(), "");
    EXPECT_EQ(form->FileValueLabel->text(), "");
    EXPECT_EQ(form->StatisticsSheet()->ModLabelData->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MainFormFailedOpenTest,
    ::testing::Values(
        OpenFailure{"Cancelled", [](const QString&) { return QString(); }, nullptr},
        OpenFailure{"UnknownVersion",
                    [](const QString& folder) {
                        TIOBuffer image = StampedImage();
                        image.FileVersion.Assign("V9.9");
                        WriteFile(folder + "odd.wex", Record(image));
                        return folder + "odd.wex";
                    },
                    "This file version is not supported!"},
        Cut("Empty", 0, "Unexpected end of file"), Cut("TagCut", 10, "Unexpected end of file"),
        Cut("TagOnly", 11, "Error accessing to disk"), Cut("ShortBody", 5000, "Error accessing to disk"),
        Cut("LastByteMissing", kImageSize - 1, "Error accessing to disk")),
    [](const auto& test) { return std::string(test.param.name); });

class MainFormOverwriteTest : public MainFormTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MainFormOverwriteTest, SaveWithoutANameAsksBeforeReplacingAFile) {
    Start();
    const QString path = FilePath("taken.wex");
    WriteFile(path, "old");
    Image().RelayMode = 2;
    prompter.fileNames = {path};
    prompter.answers = {GetParam()};
    form->SaveFile->trigger();

    ASSERT_EQ(prompter.Kinds(), QStringList({"save", "overwrite"}));
    EXPECT_EQ(prompter.asked[1].title, path);
    if (GetParam()) {
        EXPECT_EQ(ReadRecord(path).RelayMode, 2);
        EXPECT_EQ(form->FileValueLabel->text(), "taken.wex");
        EXPECT_FALSE(form->Model().IsModified());
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old");
        EXPECT_EQ(form->FileValueLabel->text(), "");
        EXPECT_TRUE(form->Model().IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MainFormOverwriteTest, ::testing::Bool());

TEST_F(MainFormTest, RecentFilesShowShortenedCaptionsOnlyWhenSet) {
    WriteSettings("[Setups]\nLast1=C:\\Configs\\Home\\site1.zlm\nLast2=C:\\Site2.WEX\n");
    Start();
    emit form->Fichier->aboutToShow();
    EXPECT_TRUE(form->LastFile1->isVisible());
    EXPECT_EQ(form->LastFile1->text(), "c:\\...\\site1.zlm");
    EXPECT_EQ(form->LastFile2->text(), "c:\\site2.wex");

    form->Settings().Last2.clear();
    emit form->Fichier->aboutToShow();
    EXPECT_FALSE(form->LastFile2->isVisible());
}

TEST_F(MainFormTest, RecentFileOpenedIsTheOneClickedEvenWhenSavingReordersTheList) {
    const QString first = FilePath("first.wex"), second = FilePath("second.wex");
    WriteSettings(QString("[Setups]\nLast1=%1\nLast2=%2\n").arg(first, second).toUtf8());
    Start();
    WriteFile(second, Record(StampedImage()));
    Image().RelayMode = 1;
    prompter.answers = {true};
    prompter.fileNames = {FilePath("saved.wex")};
    form->LastFile2->trigger();

    EXPECT_EQ(form->Files().CurrentFileName(), second.toStdString());
    EXPECT_EQ(Image().RelayMode, 2);
    EXPECT_EQ(form->Settings().Last1, second.toStdString());
    EXPECT_EQ(form->Settings().Last2, FilePath("saved.wex").toStdString());
}

}  // namespace
}  // namespace wex::testing
