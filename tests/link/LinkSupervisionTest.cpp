#include <gtest/gtest.h>

#include <functional>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

using LinkSupervision = LinkTest;

TEST_F(LinkSupervision, OpeningWaitsForTheController) {
    engine.PortOpened();
    EXPECT_TRUE(engine.PortOpen());
    EXPECT_EQ(port.timers, std::vector<int>{kTicksAfterOpen});
    EXPECT_EQ(port.discards, 1);
    EXPECT_EQ(view.panel, "");
    EXPECT_EQ(view.color, PanelColor::ButtonFace);
    EXPECT_FALSE(view.commandsEnabled);
}

TEST_F(LinkSupervision, StatusDatagramIsAnswered) {
    engine.PortOpened();
    port.Clear();
    Deliver(StatusFrame(240, 'A'));
    EXPECT_TRUE(engine.LinkUp());
    EXPECT_EQ(engine.ZLVersion(), "111.240A");
    EXPECT_EQ(engine.ZLClock(), "07.03.2026 14:05:09");
    EXPECT_EQ(view.panel, " Zorvalink: 07.03.2026 14:05:09");
    EXPECT_EQ(view.color, PanelColor::ButtonFace);
    EXPECT_TRUE(view.commandsEnabled);
    EXPECT_EQ(view.changes, 1);
    EXPECT_EQ(port.timers, std::vector<int>{kTicksIdle});
    ASSERT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(port.writes[0], ControllerFrame(11, {}, 0x08, 0x65));

    Deliver(StatusFrame(240, 'A'));
    EXPECT_EQ(view.changes, 1) << "same version, no redisplay";
    Deliver(StatusFrame(240, 'a'));
    EXPECT_EQ(view.changes, 2);
    EXPECT_EQ(engine.Caps().versionLetter, 'a');
}

TEST_F(LinkSupervision, ControllerClockText) {
    struct Case {
        std::uint8_t year;
        bool usDates;
        const char* text;
    } cases[] = {{98, false, "07.03.1998 14:05:09"}, {97, false, "07.03.1997 14:05:09"},
                 {96, false, "07.03.2096 14:05:09"}, {24, false, "07.03.2024 14:05:09"},
                 {10, false, "07.03.2010 14:05:09"}, {5, false, "07.03.2005 14:05:09"},
                 {26, true, "03.07.2026 14:05:09"}};
    engine.PortOpened();
    for (const Case& c : cases) {
        settings.DatUS = c.usDates;
        Deliver(StatusFrame(240, 'B', {c.year, 3, 7, 14, 5, 9}));
        EXPECT_EQ(engine.ZLClock(), c.text) << int(c.year);
    }
    // The clock has a fixed place in the receive buffer: a status datagram too short for it shows
    // what the frame before left there.
    settings.DatUS = false;
    Deliver(StatusFrame(240, 'B', {24, 12, 31, 23, 59, 58}));
    Deliver(ControllerFrame(140));
    EXPECT_EQ(engine.ZLClock(), "31.12.2024 23:59:58");
}

TEST_F(LinkSupervision, OpenClockDialogShowsBothClocks) {
    engine.PortOpened();
    engine.SetClockDialogOpen(true);
    Deliver(StatusFrame());
    engine.SetClockDialogOpen(false);
    Deliver(StatusFrame());
    EXPECT_EQ(view.clocks, (std::vector<std::pair<std::string, std::string>>{
                               {"07/03/2026 14:05:09", "07.03.2026 14:05:09"}}));
}

TEST_F(LinkSupervision, SilenceWhileIdle) {
    Connect();
    Deliver(Bytes{0x18, 0x50, 0x02, 0x08, 0x65, 0xB7, 0x0B, 111, 0x51});  // length 2999: never completes
    engine.TimerExpired();
    EXPECT_FALSE(engine.LinkUp());
    EXPECT_EQ(engine.ZLVersion(), "");
    EXPECT_EQ(view.changes, 1);
    EXPECT_EQ(view.panel, " Zorvalink not responding");
    EXPECT_EQ(view.color, PanelColor::Yellow);
    EXPECT_FALSE(view.commandsEnabled);
    EXPECT_EQ(port.discards, 1);
    EXPECT_EQ(port.timers, std::vector<int>{kTicksIdle});
    EXPECT_TRUE(view.errors.empty());

    Deliver(StatusFrame());  // the partial frame went with the time-out
    EXPECT_TRUE(engine.LinkUp());
}

TEST_F(LinkSupervision, ClosedPortTexts) {
    Connect();
    engine.PortClosed();
    EXPECT_EQ(view.panel, " Serial port not responding");
    EXPECT_EQ(view.color, PanelColor::Yellow);
    EXPECT_FALSE(view.commandsEnabled);
    EXPECT_EQ(engine.ZLVersion(), "");
    settings.CablePort = 0;
    view.lang = lang::German;
    engine.ShowLinkStatus(PanelEvent::Refresh);
    EXPECT_EQ(view.panel, " Serieller Port ?");
}

TEST_F(LinkSupervision, NoiseAndUnknownDatagramsAreIgnoredSilently) {
    Connect();
    Deliver(Bytes{0x02, 0x18, 0x50, 0x02, 0x08, 0x65, 0x07, 0x00});
    Deliver(ControllerFrame(99));
    Deliver(ControllerFrame(200));
    EXPECT_EQ(port.discards, 1);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(view.beeps, 0);
}

// From the command to the end of its exchange, completed or failed, no other command can start:
// a read started during a programming would reset the image still being sent.
TEST_F(LinkSupervision, CommandsWaitForTheRunningExchange) {
    struct Case {
        const char* name;
        std::function<void(LinkEngine&)> start;
        Bytes next;  // what moves the exchange on after the status datagram
        int untilIdle;  // how many times
    } cases[] = {
        {"read", [](LinkEngine& e) { e.StartReading(); }, ControllerFrame(datagram::ReadEnd), 1},
        {"programming", [](LinkEngine& e) { e.StartProgramming(0); }, ControllerFrame(datagram::Ready), 200},
        {"clock", [](LinkEngine& e) { e.StartSettingClock(); }, {}, 0},
    };
    for (const Case& c : cases) {
        Connect();
        c.start(engine);
        EXPECT_FALSE(view.commandsEnabled) << c.name;
        Deliver(StatusFrame());
        for (int i = 0; i < c.untilIdle && engine.operation() != Operation::Idle; ++i) {
            EXPECT_FALSE(view.commandsEnabled) << c.name;
            Deliver(c.next);
        }
        EXPECT_EQ(engine.operation(), Operation::Idle) << c.name;
        EXPECT_TRUE(view.commandsEnabled) << c.name;
    }
    // A failed exchange gives them back while the controller still answers, not once it is silent.
    Connect();
    engine.StartReading();
    Deliver(ControllerFrame(datagram::TransmissionError));
    EXPECT_TRUE(view.commandsEnabled);
    engine.StartReading();
    engine.TimerExpired();
    EXPECT_FALSE(view.commandsEnabled);
}

TEST_F(LinkSupervision, CheckZLType) {
    struct Case {
        std::uint8_t number, letter;
        int typeZL;
        bool compatible;
    } cases[] = {{40, 'x', 5, false},  {140, 'A', 3, true}, {140, 'b', 4, false},
                 {240, 'A', 3, false}, {240, 'A', 4, true}, {240, 'a', 4, true}};
    for (const Case& c : cases) {
        settings.TypeZL = c.typeZL;
        Connect(c.number, c.letter);
        EXPECT_EQ(engine.CheckZLType(), c.compatible) << engine.ZLVersion() << " type " << c.typeZL;
        EXPECT_EQ(view.errors.size(), c.compatible ? 0u : 1u);
    }
    settings.TypeZL = 3;
    Connect(240, 'A');
    engine.CheckZLType();
    EXPECT_EQ(view.errors, std::vector<std::string>{
                               "The connected Zorvalink type is not compatible with the one selected in the "
                               "configuration."});
}

}  // namespace
}  // namespace wex::test
