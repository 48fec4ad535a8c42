// What the status panel says through the life of a port: chosen or not, missing, held by another
// program, open, pulled out and back, in each interface language.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "lang/WexlangFill.h"
#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

struct Language {
    const char* name;
    int lang;
};
void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

class LinkPortStatus : public LinkTest, public testing::WithParamInterface<Language> {};

TEST_P(LinkPortStatus, PanelFollowsThePort) {
    const int lang = GetParam().lang;
    view.lang = lang;
    const lang::SerialTexts& t = lang::Serial(lang);
    const std::string clock = " Zorvalink: 07.03.2026 14:05:09";
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string panel;
        PanelColor color;
        bool commands;
    } steps[] = {
        {"no port chosen", [&] { settings.CablePort = 0; engine.ShowLinkStatus(PanelEvent::Refresh); }, t.NoPort,
         PanelColor::Yellow, false},
        {"chosen port missing",
         [&] {
             settings.CablePort = 1;
             engine.SetPortTrouble(PortTrouble::NotResponding);
             engine.ShowLinkStatus(PanelEvent::Refresh);
         },
         t.PortNotResponding, PanelColor::Yellow, false},
        {"in use, nobody named",
         [&] {
             engine.SetPortTrouble(PortTrouble::InUse);
             engine.ShowLinkStatus(PanelEvent::Refresh);
         },
         t.PortInUse, PanelColor::Yellow, false},
        {"in use by a named program",
         [&] {
             engine.SetPortTrouble(PortTrouble::InUse, "minicom (PID 42)");
             engine.ShowLinkStatus(PanelEvent::Refresh);
         },
         lang::Filled(t.PortInUseBy, {"minicom (PID 42)"}), PanelColor::Yellow, false},
        {"let go and opened", [&] { engine.PortOpened(); }, "", PanelColor::ButtonFace, false},
        {"controller heard", [&] { Deliver(StatusFrame()); }, clock, PanelColor::ButtonFace, true},
        {"pulled out",
         [&] {
             engine.SetPortTrouble(PortTrouble::Disconnected);
             engine.PortClosed();
         },
         t.PortDisconnected, PanelColor::Yellow, false},
        {"still away", [&] { engine.ShowLinkStatus(PanelEvent::Refresh); }, t.PortDisconnected, PanelColor::Yellow,
         false},
        {"back", [&] { engine.PortOpened(); }, t.PortReconnected, PanelColor::ButtonFace, false},
        {"back, controller silent", [&] { engine.TimerExpired(); }, t.ZorvalinkNotResponding, PanelColor::Yellow,
         false},
        {"pulled out again",
         [&] {
             engine.SetPortTrouble(PortTrouble::Disconnected);
             engine.PortClosed();
         },
         t.PortDisconnected, PanelColor::Yellow, false},
        {"back again", [&] { engine.PortOpened(); }, t.PortReconnected, PanelColor::ButtonFace, false},
        {"back, controller heard", [&] { Deliver(StatusFrame()); }, clock, PanelColor::ButtonFace, true},
        {"closed from the menu, another port missing",
         [&] {
             engine.PortClosed();
             engine.SetPortTrouble(PortTrouble::NotResponding);
             engine.ShowLinkStatus(PanelEvent::Refresh);
         },
         t.PortNotResponding, PanelColor::Yellow, false},
        {"that port opened, never pulled", [&] { engine.PortOpened(); }, "", PanelColor::ButtonFace, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(view.panel, step.panel) << step.name;
        EXPECT_EQ(view.color, step.color) << step.name;
        EXPECT_EQ(view.commandsEnabled, step.commands) << step.name;
    }
    EXPECT_TRUE(view.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, LinkPortStatus,
                         testing::Values(Language{"French", lang::French}, Language{"German", lang::German},
                                         Language{"English", lang::English}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::test
