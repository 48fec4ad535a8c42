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

namespace wex::test {
namespace {

// An exchange whose port goes: pulled out, it is told as the lost port the panel shows, in every
// language; closed on purpose (another port chosen) it remains an exchange left unanswered.
struct LostCase {
    const char* name;
    std::function<void(LinkEngine&)> start;
    bool begun;  // the status datagram that begins it has come; a clock is set at once then
    bool pulled;
};
void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class LinkPortLost : public LinkTest, public testing::WithParamInterface<LostCase> {};

TEST_P(LinkPortLost, EndsTheExchangeWithWhatHappenedToThePort) {
    const LostCase& c = GetParam();
    for (const int lang : {lang::French, lang::German, lang::English}) {
        Connect();
        view.lang = lang;
        c.start(engine);
        if (c.begun) Deliver(StatusFrame());
        ASSERT_NE(engine.operation(), Operation::Idle);
        engine.SetPortTrouble(c.pulled ? PortTrouble::Disconnected : PortTrouble::NotResponding);
        engine.PortClosed();

        const std::string panel = lang::Serial(lang).PortDisconnected;
        const std::string expected = c.pulled ? panel.substr(1) : LinkErrorText(lang, LinkErrorCode::NoAnswer);
        EXPECT_EQ(view.errors, std::vector<std::string>{expected}) << lang;
        EXPECT_EQ(engine.LastError(), c.pulled ? LinkErrorCode::PortLost : LinkErrorCode::NoAnswer);
        EXPECT_EQ(engine.operation(), Operation::Idle);
        if (c.pulled) {
            EXPECT_EQ(view.panel, panel);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, LinkPortLost,
    testing::Values(LostCase{"ReadPulled", [](LinkEngine& e) { e.StartReading(); }, true, true},
                    LostCase{"ReadPulledBeforeItBegan", [](LinkEngine& e) { e.StartReading(); }, false, true},
                    LostCase{"ProgrammingPulled", [](LinkEngine& e) { e.StartProgramming(3); }, true, true},
                    LostCase{"ClockPulled", [](LinkEngine& e) { e.StartSettingClock(); }, false, true},
                    LostCase{"ReadClosedOnPurpose", [](LinkEngine& e) { e.StartReading(); }, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::test
