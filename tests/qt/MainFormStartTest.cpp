// Start-up, the window's fixed shape, the redraw rule for type 3 and the language switch.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include "files/qt/FileIOForm.h"
#include "lang/Wexlang.h"
#include "link/LinkTexts.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/StatisticsPage.h"

namespace wex::testing {
namespace {

TEST_F(MainFormTest, SavedColumnWidthsOutsideTheirRangeStartAt30) {
    WriteSettings("[Config]\nGridWid1=10\nGridWid2=200\nGridWid3=90\n");
    Start();
    EXPECT_EQ(form->Settings().GridWid[0], 30);
    EXPECT_EQ(form->Settings().GridWid[1], 30);
    EXPECT_EQ(form->Settings().GridWid[2], 90);
}

TEST_F(MainFormTest, StartsWithAFreshConfigurationInAFixedWindow) {
    const ProgramFont font;
    Start();
    EXPECT_EQ(form->windowTitle(), "Wex Zorvalink Programming Software");
    EXPECT_FALSE(form->Model().IsModified());
    EXPECT_EQ(Image().RelayMode, 0);
    EXPECT_EQ(form->MainTabs->currentIndex(), 0);
    EXPECT_EQ(form->FileValueLabel->text(), "");
    EXPECT_EQ(form->ZorvalinkTypeValueLabel->text(), "Zorvalink 4");
    EXPECT_EQ(form->StatisticsSheet()->ZLVersionLabel->text(), "N/A");

    EXPECT_EQ(form->MainTabs->size(), QSize(676, 449));
    EXPECT_EQ(form->MainTabs->count(), 7);
    EXPECT_EQ(form->centralWidget()->width(), 679);
    EXPECT_EQ(form->centralWidget()->height() + form->MPanelBot->height(), 505);
    EXPECT_GE(form->MessPanel->width(), 208);  // wider where a hint of the language needs it
    EXPECT_EQ(form->CableComPanel->width(), 263);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // Qt appends a display name to every window's caption; each dialog must show its own alone.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

// The window starts on the settings it is given, whatever the settings file says. With no port
// chosen its link has none: the controller commands are held, do nothing and ask nothing, and
// closing still works.
TEST_F(MainFormTest, StartsOnTheGivenSettingsWithALinkWithoutAPort) {
    WriteSettings("[Config]\nLang=3\n");
    ProgramSettings settings;
    settings.Lang = 1;
    settings.CablePort = 0;
    trace = std::make_unique<TTrace>();
    form = std::make_unique<TMainForm>(settings, prompter, *trace);
    EXPECT_EQ(form->Fichier->title(), "&Datei");
    EXPECT_EQ(form->CableComPanel->text(), QString::fromStdString(CableStatusText(1, CableStatus::NoPort, "")));
    for (const QAction* command : {form->ReadZL, form->WriteZL, form->VerifyZL, form->TimeZL})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    for (QAction* command : {form->ReadZL, form->WriteZL, form->VerifyZL, form->TimeZL}) command->trigger();
    form->Image1DblClick();
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(form->close());
}

TEST_F(MainFormTest, OpensCentredOnTheScreen) {
    Start();
    form->show();
    const QPoint offset = form->geometry().center() - form->screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << ", " << offset.y();
}

TEST_F(MainFormTest, TypeThreeRedrawDropsFourCharacterRoomNumbers) {
    WriteSettings("[Config]\nTypeZL=3\n");
    Start();
    Image().ExtNumbering = 1;
    form->DisplayConfiguration();
    EXPECT_EQ(Image().ExtNumbering, 0);
    EXPECT_EQ(form->ZorvalinkTypeValueLabel->text(), "Zorvalink 3");
}

struct Captions {
    int lang;
    const char* fileMenu;
    const char* readZL;
    const char* generalPage;
    const char* statisticsPage;
    const char* typeLabel;
    const char* modLabel;
    const char* lookIn;  // Qt's own file dialog
    const char* cancel;
};
void PrintTo(const Captions& captions, std::ostream* os) { *os << "language " << captions.lang; }

class MainFormLanguageTest : public MainFormTest, public ::testing::WithParamInterface<Captions> {};

// Qt's own dialogs follow; each language is reached from another one.
TEST_P(MainFormLanguageTest, LanguageSwitchRecaptionsTheWindow) {
    Start();
    form->Settings().Lang = GetParam().lang == lang::French ? lang::German : lang::French;
    form->ApplyLanguage();
    form->Settings().Lang = GetParam().lang;
    form->ApplyLanguage();
    TFileIOForm fileForms;
    EXPECT_EQ(fileForms.FileOpenDialog()->findChild<QLabel*>("lookInLabel")->text(), QString(GetParam().lookIn));
    const auto* buttons = fileForms.FileSaveDialog()->findChild<QDialogButtonBox*>("buttonBox");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString(GetParam().cancel));
    EXPECT_EQ(form->Fichier->title(), GetParam().fileMenu);
    EXPECT_EQ(form->ReadZL->text(), GetParam().readZL);
    EXPECT_EQ(form->MainTabs->tabText(0), GetParam().generalPage);
    EXPECT_EQ(form->MainTabs->tabText(6), GetParam().statisticsPage);
    EXPECT_EQ(form->ZorvalinkTypeLabel->text(), GetParam().typeLabel);
    EXPECT_EQ(form->StatisticsSheet()->ModLabel->text(), GetParam().modLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MainFormLanguageTest,
    ::testing::Values(
        Captions{0, "&Fichier", "&Lire Zorvalink", " &Général ", " Stat&istiques ", "Type de Zorvalink :",
                 "Modification:", "Voir dans :", "Annuler"},
        Captions{1, "&Datei", "&Lesen Zorvalink", " &Allgemein ", " S&tatistik ", "Zorvalink Typ:",
                 "Letzte Änderung:", "Suchen in:", "Abbrechen"},
        Captions{3, "&File", "&Read Zorvalink", " &General ", " &Statistics ", "Zorvalink Type:", "Last modified:",
                 "Look in:", "Cancel"}));

TEST_F(MainFormTest, DoubleClickOnThePictureShowsTheTraceWindow) {
    Start();
    ASSERT_FALSE(trace->isVisible());
    QLabel* picture = form->StatisticsSheet()->Image1;
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &doubleClick);
    EXPECT_TRUE(trace->isVisible());
}

}  // namespace
}  // namespace wex::testing
