// Closing the main window: refused while printing, else settings written and changes offered.
#include <QFile>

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

TEST_F(MainFormTest, ClosingWritesTheSettingsThenOffersToSaveChanges) {
    WriteSettings("[Config]\nGridWid4=140\n");
    Start();
    form->Settings().Lang = 1;
    Image().RelayMode = 2;
    prompter.answers = {false};
    form->Exit->trigger();

    EXPECT_EQ(prompter.Kinds(), QStringList({"confirm"}));
    EXPECT_EQ(prompter.asked[0].title, "Datenänderung");
    const ProgramSettings saved = LoadSettings(SettingsFile().toStdString());
    EXPECT_EQ(saved.Lang, 1);
    EXPECT_EQ(saved.GridWid[3], 140);
}

}  // namespace
}  // namespace wex::testing
