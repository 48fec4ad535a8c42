#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

struct Fault {
    int code;
    const char* message;
    std::function<void(LinkEngine&)> inject;
};
void PrintTo(const Fault& f, std::ostream* os) { *os << f.code << ' ' << f.message; }

Bytes Corrupted(Bytes frame) {
    frame[9] ^= 0x01;
    return frame;
}

const Fault kFaults[] = {
    {3, "CRC Error", [](LinkEngine& e) { e.BytesArrived(Corrupted(StatusFrame())); }},
    {4, "Bad length", [](LinkEngine& e) { e.BytesArrived(Bytes{0x18, 0x50, 0x02, 0x08, 0x65, 0xB8, 0x0B, 111}); }},
    {249, "No answer from Zorvalink", [](LinkEngine& e) { e.TimerExpired(); }},
    {250, "Communication error", [](LinkEngine& e) { e.BytesArrived(ControllerFrame(250)); }},
};
// Data blocks count only in a read.
const Fault kReadFault{248, "Wrong Data",
                       [](LinkEngine& e) { e.BytesArrived(ControllerFrame(112, {{0x51, {1}}, {0x69, {0}}})); }};

enum class Phase { Reading, Programming };
void PrintTo(Phase p, std::ostream* os) { *os << (p == Phase::Reading ? "reading" : "programming"); }

class PhaseTest : public LinkTest {
protected:
    void EnterPhase(Phase phase) {
        Connect();
        if (phase == Phase::Reading) {
            engine.StartReading();
            Deliver(StatusFrame());
            Deliver(ControllerFrame(111, {{0x52, {1}}}));
        } else {
            engine.StartProgramming(3, [this](bool completed) { programmed.push_back(completed); });
            Deliver(StatusFrame());
            Deliver(ControllerFrame(120));
            Deliver(ControllerFrame(120));
        }
        ASSERT_TRUE(view.busy);
        port.Clear();
    }
    std::vector<bool> programmed;  // how the programming told its end
};

class LinkErrors : public PhaseTest, public ::testing::WithParamInterface<std::tuple<Phase, Fault>> {};
class PortLoss : public PhaseTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(LinkErrors, EndIdleWithTheirMessageAndTheNextReadWorks) {
    const auto& [phase, fault] = GetParam();
    EnterPhase(phase);
    fault.inject(engine);

    EXPECT_EQ(engine.operation(), Operation::Idle);
    EXPECT_EQ(engine.ProgrammingStep(), 255);
    EXPECT_EQ(view.errors, std::vector<std::string>{fault.message});
    EXPECT_FALSE(view.busy);
    EXPECT_EQ(view.panel, "");
    EXPECT_EQ(view.color, PanelColor::ButtonFace);
    EXPECT_EQ(view.mess, "");
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(port.discards, 1);
    EXPECT_EQ(port.timers, std::vector<int>{kTicksIdle});
    EXPECT_EQ(port.SentTypes(), fault.code == 3 ? std::vector<int>{250} : std::vector<int>{});
    EXPECT_EQ(config.image.ProgrammingDate, 0);
    EXPECT_EQ(view.finished, 0);
    EXPECT_EQ(programmed, phase == Phase::Programming ? std::vector<bool>{false} : std::vector<bool>{});

    Deliver(ControllerFrame(120));
    EXPECT_EQ(port.SentTypes().size(), fault.code == 3 ? 1u : 0u) << "no programming left to continue";

    engine.StartReading();
    Deliver(StatusFrame());
    Deliver(ControllerFrame(111, {{0x51, {1}}}));
    Deliver(ControllerFrame(115));
    EXPECT_EQ(config.image.Language, 1);
    EXPECT_EQ(view.mess, " Reading successful");
    EXPECT_EQ(view.errors.size(), 1u);
}

// Choosing another port mid-exchange must not leave the busy cursor, nor resume the exchange on
// the next port's first status datagram.
TEST_P(PortLoss, ClosingThePortEndsTheExchange) {
    EnterPhase(GetParam());
    engine.PortClosed();
    EXPECT_EQ(engine.operation(), Operation::Idle);
    EXPECT_FALSE(view.busy);
    EXPECT_EQ(view.errors, std::vector<std::string>{"No answer from Zorvalink"});

    engine.PortOpened();
    Deliver(StatusFrame());
    EXPECT_EQ(port.SentTypes(), std::vector<int>{11}) << "a plain status answer, nothing resumed";
}

// The error box is modal: status datagrams and the timer keep arriving under it. They must find
// the exchange ended: no second box, nothing resumed.
TEST_P(LinkErrors, EventsUnderTheErrorBoxFindTheExchangeEnded) {
    const auto& [phase, fault] = GetParam();
    EnterPhase(phase);
    view.whileErrorShown = [this] {
        view.whileErrorShown = nullptr;
        Deliver(StatusFrame());
        engine.TimerExpired();
    };
    fault.inject(engine);
    EXPECT_EQ(view.errors, std::vector<std::string>{fault.message});
    EXPECT_EQ(engine.operation(), Operation::Idle);
    const std::vector<int> answers = fault.code == 3 ? std::vector<int>{250, 11} : std::vector<int>{11};
    EXPECT_EQ(port.SentTypes(), answers) << "the status datagram is only answered";
}

// A read whose caller tells its errors (the backup before a programming, the check after it)
// shows no box of its own: the caller is told the code, to show it with what it means. The next
// exchange has its box again.
class ToldByCaller : public LinkTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ToldByCaller, LeavesTheErrorToTheCaller) {
    const Fault& fault = GetParam();
    Connect();
    TIOBuffer copy;
    std::vector<std::optional<LinkErrorCode>> told;
    engine.StartReadingInto(
        copy, [&](bool completed) { told.push_back(completed ? std::nullopt : engine.LastError()); }, kReadMessages,
        ErrorTold::ByCaller);
    Deliver(StatusFrame());
    Deliver(ControllerFrame(111, {{0x52, {1}}}));
    fault.inject(engine);

    EXPECT_EQ(told, (std::vector<std::optional<LinkErrorCode>>{static_cast<LinkErrorCode>(fault.code)}));
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(engine.operation(), Operation::Idle);

    engine.StartReadingInto(copy, [](bool) {});
    Deliver(StatusFrame());
    fault.inject(engine);
    EXPECT_EQ(view.errors, std::vector<std::string>{fault.message});
}

INSTANTIATE_TEST_SUITE_P(Faults, ToldByCaller, ::testing::Values(kFaults[0], kFaults[1], kFaults[2], kFaults[3], kReadFault),
                         [](const auto& test) { return std::to_string(test.param.code); });

INSTANTIATE_TEST_SUITE_P(Phases, PortLoss, ::testing::Values(Phase::Reading, Phase::Programming));

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Phase, Fault>>& test) {
    return std::string(std::get<0>(test.param) == Phase::Reading ? "Reading" : "Programming") +
           std::to_string(std::get<1>(test.param).code);
}

INSTANTIATE_TEST_SUITE_P(Faults, LinkErrors,
                         ::testing::Combine(::testing::Values(Phase::Reading, Phase::Programming),
                                            ::testing::ValuesIn(kFaults)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(ReadFaults, LinkErrors,
                         ::testing::Combine(::testing::Values(Phase::Reading), ::testing::Values(kReadFault)),
                         CaseName);

}  // namespace
}  // namespace wex::test
