// The controller commands without a controller: the port menu, the status panel and the
// questions and refusals before a transfer.
#include <QAction>
#include <QLabel>

#include "tests/qt/MainFormFixture.h"
#include "ui/pages/StatisticsPage.h"
#include "lang/Wexlang.h"

namespace wex::testing {
namespace {

bool LinkCommandsEnabled(const TMainForm& form) {
    return form.ReadZL->isEnabled() || form.WriteZL->isEnabled() || form.TimeZL->isEnabled();
}

TEST_F(MainFormTest, PortMenuShowsThePortStateAndKeepsCommandsOffWithoutAController) {
    WriteSettings("[Ports]\nCom2=/nonexistent/ttyWex\n");
    Start();
    EXPECT_EQ(form->CableComPanel->text(), " Serial port ?");
    EXPECT_EQ(form->CableComPanel->palette().color(QPalette::Window), QColor(Qt::yellow));

    form->CableCom2->trigger();
    EXPECT_EQ(form->Settings().CablePort, 2);
    EXPECT_EQ(form->CableComPanel->text(), " Serial port not responding");
    EXPECT_FALSE(LinkCommandsEnabled(*form));

    form->CableComNone->trigger();
    EXPECT_EQ(form->Settings().CablePort, 0);
    EXPECT_EQ(form->CableComPanel->text(), " Serial port ?");
    EXPECT_FALSE(LinkCommandsEnabled(*form));
}

struct WriteQuestion {
    const char* settings;
    bool warnsAbout500;
};
void PrintTo(const WriteQuestion& question, std::ostream* os) { *os << question.settings; }

class MainFormWriteQuestionTest : public MainFormTest, public ::testing::WithParamInterface<WriteQuestion> {};

TEST_P(MainFormWriteQuestionTest, CancelledBeforeAnythingChanges) {
    WriteSettings(GetParam().settings);
    Start();
    Image().Transmitter(3).IDCode = 5;
    prompter.answers = {false};
    form->WriteZLClick();

    const lang::MainTexts& texts = lang::Main(lang::English);
    ASSERT_EQ(prompter.Kinds(), QStringList({"okcancel"}));
    EXPECT_EQ(prompter.asked[0].message, GetParam().warnsAbout500 ? texts.ConfirmWrite500 : texts.ConfirmWrite);
    EXPECT_EQ(Image().Transmitter(3).IDCode, 5);  // not compacted
}

INSTANTIATE_TEST_SUITE_P(Counts, MainFormWriteQuestionTest,
                         ::testing::Values(WriteQuestion{"[Config]\nTypeZL=3\nTXs=500\n", true},
                                           WriteQuestion{"[Config]\nTypeZL=3\nTXs=300\n", false},
                                           WriteQuestion{"[Config]\nTypeZL=4\nTXs=500\n", false}));

TEST_F(MainFormTest, ProgrammingAnUnknownControllerStopsAtTheTypeCheckAfterCompacting) {
    Start();
    Image().Transmitter(3).IDCode = 5;
    prompter.answers = {true, false};  // program: OK; save the compacted table: no
    form->WriteZLClick();

    ASSERT_EQ(prompter.Kinds(), QStringList({"okcancel", "confirm", "error"}));
    EXPECT_EQ(prompter.asked[2].title, kProgramTitle);
    EXPECT_EQ(prompter.asked[2].message, lang::Main(lang::English).ZLTypeMismatch);
    EXPECT_EQ(Image().Transmitter(1).IDCode, 5);
    EXPECT_EQ(link->Engine().operation(), Operation::Idle);
}

// The offer to save goes through the Save As command, which shows the file it wrote.
TEST_F(MainFormTest, SavingAsBeforeProgrammingShowsTheNewFile) {
    Start();
    Image().RelayMode = 2;
    const QString path = FilePath("Site1.wex");
    prompter.answers = {true, true};  // program: OK; save: yes
    prompter.fileNames = {path};
    form->WriteZLClick();

    ASSERT_EQ(prompter.Kinds(), QStringList({"okcancel", "confirm", "save", "error"}));
    EXPECT_EQ(ReadRecord(path).RelayMode, 2);
    EXPECT_EQ(form->FileValueLabel->text(), "Site1.wex");
    EXPECT_EQ(form->MessPanel->text(), " " + path.toLower());
    EXPECT_FALSE(form->StatisticsSheet()->ModLabelData->text().isEmpty());
}

TEST_F(MainFormTest, ReadingAnUnknownControllerKeepsTheImage) {
    Start();
    Image().RelayMode = 2;
    prompter.answers = {true};
    form->ReadZLClick();

    ASSERT_EQ(prompter.Kinds(), QStringList({"okcancel", "error"}));
    EXPECT_EQ(prompter.asked[0].message, lang::Main(lang::English).ConfirmRead);
    EXPECT_EQ(Image().RelayMode, 2);
    EXPECT_EQ(link->Engine().operation(), Operation::Idle);
}

TEST_F(MainFormTest, TheClockIsSetOnlyWhenTheClockDialogIsConfirmed) {
    Start();
    prompter.answers = {false, true};
    form->TimeZLClick();
    EXPECT_EQ(link->Engine().operation(), Operation::Idle);
    form->TimeZLClick();
    EXPECT_EQ(link->Engine().operation(), Operation::SettingClock);
    EXPECT_EQ(prompter.beeps, 2);
}

}  // namespace
}  // namespace wex::testing
