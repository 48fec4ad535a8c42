// A fresh image counts as unmodified on either controller type, and a switch of the controller
// type in the settings dialog is undone with the image it changed.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "dialogs/Wexcfg.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

using qttest::WhenModal;

struct FreshCase {
    const char* name;
    const char* settings;
};
void PrintTo(const FreshCase& fresh, std::ostream* os) { *os << fresh.name; }

class FreshImageTest : public MainFormTest, public ::testing::WithParamInterface<FreshCase> {};

// Nothing to save at start-up and after New: neither Save nor a question on New, Exit or a file
// from the desktop.
TEST_P(FreshImageTest, IsUnmodifiedAtStartAndAfterNew) {
    WriteSettings(GetParam().settings);
    Start();
    EXPECT_FALSE(form->Model().IsModified());
    emit form->Fichier->aboutToShow();
    EXPECT_FALSE(form->SaveFile->isEnabled());

    form->NewFile->trigger();
    EXPECT_FALSE(form->Model().IsModified());
    emit form->Fichier->aboutToShow();
    EXPECT_FALSE(form->SaveFile->isEnabled());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(prompter.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Types, FreshImageTest,
                         ::testing::Values(FreshCase{"Zorvalink3", "[Config]\nTypeZL=3\n"},
                                           FreshCase{"Zorvalink4", "[Config]\nTypeZL=4\n"}));

// The switch from 4 to 3 drops the four-character numbering; undoing it puts back the image and
// the type that shows it, and redoing it switches again.
TEST_F(MainFormTest, UndoingASwitchToZorvalink3RestoresWhatTheWindowShowed) {
    WriteSettings("[Config]\nTypeZL=4\n");
    Start();
    form->Model().Change("Note", [](TIOBuffer& image) { image.UserField1.Assign("Ward 3"); });
    const TIOBuffer shown = Image();
    ASSERT_EQ(shown.ExtNumbering, 1);
    WhenModal<TCfgForm>([](TCfgForm& dialog) {
        dialog.ZLTypeComboBox->setCurrentIndex(0);
        dialog.CfgOK->click();
    });
    form->General->trigger();
    ASSERT_EQ(form->Settings().TypeZL, 3);
    ASSERT_EQ(Image().ExtNumbering, 0);

    form->Undo->trigger();
    EXPECT_EQ(form->Settings().TypeZL, 4);
    EXPECT_EQ(form->ZorvalinkTypeValueLabel->text(), "Zorvalink 4");
    EXPECT_TRUE(Image() == shown);

    form->Redo->trigger();
    EXPECT_EQ(form->Settings().TypeZL, 3);
    EXPECT_EQ(form->ZorvalinkTypeValueLabel->text(), "Zorvalink 3");
    EXPECT_EQ(Image().ExtNumbering, 0);

    form->Undo->trigger();
    form->Undo->trigger();  // the user's own step, under the type it was made on
    EXPECT_EQ(form->Settings().TypeZL, 4);
    EXPECT_EQ(Image().ExtNumbering, 1);
    EXPECT_EQ(Image().UserField1.Bytes(), "");
    EXPECT_FALSE(form->Model().IsModified());
    EXPECT_TRUE(prompter.asked.empty());
}

}  // namespace
}  // namespace wex::testing
