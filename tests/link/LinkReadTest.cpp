#include <gtest/gtest.h>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

using LinkRead = LinkTest;

TEST_F(LinkRead, StatusStartsTheReadAndEachBlockIsAcknowledged) {
    Connect();
    engine.StartReading();
    EXPECT_EQ(engine.operation(), Operation::Reading);
    EXPECT_EQ(port.timers, std::vector<int>{kTicksTransfer});

    Deliver(StatusFrame());
    EXPECT_TRUE(view.busy);
    EXPECT_EQ(view.color, PanelColor::Lime);
    EXPECT_EQ(view.panel, "");
    EXPECT_EQ(view.mess, " Reading Zorvalink ...");
    EXPECT_EQ(port.SentTypes(), std::vector<int>{10});
    EXPECT_EQ(port.timers.size(), 1u) << "the read request leaves the timer running";

    const Bytes blocks[] = {
        ControllerFrame(111, {{0x51, {1}}, {0x5E, {1, 22, 0, 0, 6, 30, 0}}}),
        ControllerFrame(112, {{0x64, {1, 0, 0x10, 0, 1, 2, 3}}, {0x64, {2, 0, 0xFF, 0xFF, 255, 255, 255}}}),
        ControllerFrame(113, {{0x66, {1, 0x34, 0x12}}, {0x67, {1}}}),
        ControllerFrame(114, {{0x68, Bytes(16, 0)}}),
        ControllerFrame(116, {{0x99, {3}}}),
    };
    for (const Bytes& block : blocks) Deliver(block);
    EXPECT_EQ(port.SentTypes(), (std::vector<int>{10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(port.timers, (std::vector<int>{60, 60, 60, 60, 60, 60}));
    EXPECT_EQ(view.panel, "|||||");
    EXPECT_EQ(engine.ProgressCount(), 5);

    Deliver(ControllerFrame(115));
    EXPECT_EQ(engine.operation(), Operation::Idle);
    EXPECT_FALSE(view.busy);
    EXPECT_EQ(port.SentTypes().back(), 11);
    EXPECT_EQ(port.timers.back(), kTicksIdle);
    EXPECT_EQ(view.changes, 1);
    EXPECT_EQ(view.mess, " Reading successful");

    const TIOBuffer& im = config.image;
    EXPECT_EQ(im.Language, 1);
    EXPECT_EQ(im.NightStart, EncodeTime(22, 0, 0));
    EXPECT_EQ(im.NightEnd, EncodeTime(6, 30, 0));
    EXPECT_EQ(im.Transmitter(1), (TransmitterRecord{0x10, 1, 2, 3, im.Transmitter(1).ExtNumber}));
    EXPECT_FALSE(im.Transmitter(2).Used());
    EXPECT_EQ(im.QuitTransmitters[0], 0x1234);
    EXPECT_EQ(im.Slaves[15], 0);
    EXPECT_EQ(im.NumberofEventBuffer, 3);
}

// Verifying reads into an image of its own: the configuration and the redisplay are left alone.
TEST_F(LinkRead, ReadIntoAnotherImageLeavesTheConfiguration) {
    Connect();
    const TIOBuffer before = config.image;
    TIOBuffer held;
    int finished = 0;
    engine.StartReadingInto(held, [&] { ++finished; });
    Deliver(StatusFrame());
    Deliver(ControllerFrame(111, {{0x51, {1}}}));
    Deliver(ControllerFrame(115));

    EXPECT_EQ(held.Language, 1);
    EXPECT_TRUE(config.image == before);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(view.changes, 0);
    EXPECT_EQ(view.mess, " Reading successful");
}

// A read that fails never reports its end, and the next read fills the configuration again.
TEST_F(LinkRead, FailedReadIntoAnotherImageNeverFinishes) {
    Connect();
    TIOBuffer held;
    int finished = 0;
    engine.StartReadingInto(held, [&] { ++finished; });
    Deliver(StatusFrame());
    engine.TimerExpired();
    engine.StartReading();
    Deliver(StatusFrame());
    Deliver(ControllerFrame(111, {{0x52, {1}}}));
    Deliver(ControllerFrame(115));

    EXPECT_EQ(finished, 0);
    EXPECT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(config.image.NumberingMode, 1);
    EXPECT_EQ(held.NumberingMode, 0);
}

}  // namespace
}  // namespace wex::test
