// The window's port menu and its language: Find Zorvalink makes the port the simulator talks on
// the chosen one, and after a language switch the port panel speaks the new language at once.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/Wexcfg.h"
#include "tests/qt/MainFormZlsimFixture.h"

namespace wex::testing {
namespace {

TEST_F(MainFormZlsimTest, FindZorvalinkChoosesThePortTheSimulatorTalksOnAndTheLinkComesUp) {
    Simulate();
    WriteSettings("[Config]\nCablePort=0\n[Ports]\nCom1=/dev/no-such-port\nCom3=" + simulator_->Path().toUtf8() + "\n");
    Start();
    EXPECT_FALSE(form->ReadZL->isEnabled());
    ASSERT_TRUE(form->FindZL->isEnabled());
    form->FindZL->trigger();
    ASSERT_TRUE(RunUntil([&] { return !prompter.asked.empty(); }));
    EXPECT_EQ(prompter.Kinds(), QStringList({"information"}));
    EXPECT_EQ(form->Settings().CablePort, 3);
    EXPECT_TRUE(RunUntil([&] { return form->ReadZL->isEnabled(); }));  // the next status datagram is answered
}

struct PanelCase {
    const char* name;
    const char* settings;
    const char* lang::SerialTexts::*french;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class LanguageSwitch : public MainFormTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(LanguageSwitch, EveryPanelSpeaksTheNewLanguageAtOnce) {
    WriteSettings(GetParam().settings);
    Start();
    ASSERT_NE(form->CableComPanel->text(), QString::fromUtf8(lang::Serial(lang::French).*GetParam().french));
    qttest::WhenModal<TCfgForm>([](TCfgForm& dialog) {
        dialog.FRLang->click();
        dialog.CfgOK->click();
    });
    form->General->trigger();
    EXPECT_EQ(form->CableComPanel->text(), QString::fromUtf8(lang::Serial(lang::French).*GetParam().french));
    EXPECT_EQ(form->FindZL->text(), QString::fromUtf8(lang::Menu(lang::French).FindZL));
    EXPECT_EQ(form->Edition->title(), "E&dition");
}

INSTANTIATE_TEST_SUITE_P(
    Ports, LanguageSwitch,
    ::testing::Values(PanelCase{"NoPortChosen", "[Config]\nLang=3\n", &lang::SerialTexts::NoPort},
                      PanelCase{"PortNotResponding", "[Config]\nLang=3\nCablePort=2\n[Ports]\nCom2=/dev/no-such-port\n",
                                &lang::SerialTexts::PortNotResponding}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::testing
