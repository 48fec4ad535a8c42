// The link timer's period after every step of every exchange: the one-shot timer is restarted by
// each step that awaits an answer, with the period of the operation that step leaves running.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "link/ItemTags.h"
#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

enum class Act { OpenPort, Read, Program, SetClock, Receive, TimeOut };

struct Step {
    std::string name;
    Act act;
    Bytes frame;                  // Receive: what the controller sends
    std::vector<int> timers;      // the timer (re)starts the step makes, in ticks
    std::optional<int> sent;      // the datagram the program answers with, if any
};

struct TimerCase {
    std::string name;
    int txs = 500;
    int slaves = 32;
    std::vector<Step> steps;
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

constexpr int kUsed = 3;

Step Receive(std::string name, Bytes frame, std::vector<int> timers, std::optional<int> sent) {
    return {std::move(name), Act::Receive, std::move(frame), std::move(timers), sent};
}
Step Status(std::vector<int> timers, std::optional<int> sent) {
    return Receive("status", StatusFrame(), std::move(timers), sent);
}
Step Ready(std::string name, std::vector<int> timers, int sent) {
    return Receive("ready, then " + name, ControllerFrame(datagram::Ready), std::move(timers), sent);
}

TimerCase Supervision() {
    return {"Supervision",
            500,
            32,
            {{"port opened", Act::OpenPort, {}, {kTicksAfterOpen}, std::nullopt},
             Status({kTicksIdle}, datagram::StatusAnswer),
             {"controller silent", Act::TimeOut, {}, {kTicksIdle}, std::nullopt},
             Status({kTicksIdle}, datagram::StatusAnswer)}};
}

TimerCase Reading() {
    return {"Read",
            500,
            32,
            {{"read command", Act::Read, {}, {kTicksTransfer}, std::nullopt},
             Status({}, datagram::ReadRequest),
             Receive("block 111", ControllerFrame(111, {{0x51, {1}}}), {kTicksTransfer}, datagram::ReadRequest),
             Receive("block 112", ControllerFrame(112, {{0x64, {1, 0, 0x10, 0, 1, 2, 3}}}), {kTicksTransfer},
                     datagram::ReadRequest),
             Receive("block 113", ControllerFrame(113, {{0x66, {1, 0x34, 0x12}}, {0x67, {1}}}), {kTicksTransfer},
                     datagram::ReadRequest),
             Receive("block 114", ControllerFrame(114, {{0x68, Bytes(16, 0)}}), {kTicksTransfer},
                     datagram::ReadRequest),
             Receive("block 116", ControllerFrame(116, {{0x99, {3}}}), {kTicksTransfer}, datagram::ReadRequest),
             Receive("end 115", ControllerFrame(datagram::ReadEnd), {kTicksIdle}, datagram::StatusAnswer),
             Status({kTicksIdle}, datagram::StatusAnswer)}};
}

// Every ready answer of the chain, each transmitter datagram its own step.
TimerCase Programming(int txs, int slaves) {
    TimerCase c{"Program" + std::to_string(txs) + "Slaves" + std::to_string(slaves), txs, slaves, {}};
    c.steps = {{"program command", Act::Program, {}, {kTicksTransfer}, std::nullopt},
               Status({}, datagram::ProgramRequest), Ready("general", {kTicksTransfer}, datagram::General)};
    for (int next = 1; next <= txs; next += datagram::kTransmittersPerDatagram)
        c.steps.push_back(Ready("transmitters from " + std::to_string(next), {kTicksTransfer}, datagram::Transmitters));
    c.steps.push_back(Ready("acknowledgement transmitters", {kTicksTransfer}, datagram::Quits));
    c.steps.push_back(Ready("relay units 1-16", {kTicksTransfer}, datagram::SlavesLow));
    if (slaves == 32) c.steps.push_back(Ready("relay units 17-32", {kTicksTransfer}, datagram::SlavesHigh));
    c.steps.push_back(Ready("end", {kTicksIdle}, datagram::ProgramEnd));
    c.steps.push_back(Status({kTicksIdle}, datagram::StatusAnswer));
    return c;
}

TimerCase SettingClock() {
    return {"SetClock",
            500,
            32,
            {{"clock command", Act::SetClock, {}, {kTicksIdle}, std::nullopt}, Status({kTicksIdle}, datagram::SetClock),
             Status({kTicksIdle}, datagram::StatusAnswer)}};
}

class LinkTimer : public LinkTest, public testing::WithParamInterface<TimerCase> {
protected:
    void Run(const Step& step) {
        switch (step.act) {
        case Act::OpenPort: engine.PortOpened(); break;
        case Act::Read: engine.StartReading(); break;
        case Act::Program: engine.StartProgramming(kUsed); break;
        case Act::SetClock: engine.StartSettingClock(); break;
        case Act::Receive: Deliver(step.frame); break;
        case Act::TimeOut: engine.TimerExpired(); break;
        }
    }
};

TEST_P(LinkTimer, EveryStepRestartsItWithThePeriodOfItsOperation) {
    const TimerCase& c = GetParam();
    settings.TXs = c.txs;
    settings.Slaves = c.slaves;
    if (c.steps.front().act != Act::OpenPort) Connect();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        port.Clear();
        Run(step);
        EXPECT_EQ(port.timers, step.timers) << "step " << i + 1 << ": " << step.name;
        const std::vector<int> sent = step.sent ? std::vector<int>{*step.sent} : std::vector<int>{};
        EXPECT_EQ(port.SentTypes(), sent) << "step " << i + 1 << ": " << step.name;
    }
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(engine.operation(), Operation::Idle);
}

INSTANTIATE_TEST_SUITE_P(Exchanges, LinkTimer,
                         testing::Values(Supervision(), Reading(), Programming(300, 16), Programming(300, 32),
                                         Programming(500, 16), Programming(500, 32), SettingClock()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace wex::test
