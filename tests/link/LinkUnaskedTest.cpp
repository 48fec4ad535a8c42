// The controller's answers count only while an exchange waits for them: a data block or the end of
// a read only during a read, the ready answer only during a programming. Anything else is left
// alone, with a trace line.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

// Where the engine stands when the datagram comes.
enum class State {
    Idle,
    ReadAsked,         // the read waits for the next status datagram
    Reading,           // the read request has gone out
    ProgrammingAsked,  // the programming waits for the next status datagram
    Programming,       // the programming request has gone out
};

struct Unasked {
    const char* name;
    State state;
    std::uint8_t type;
};
void PrintTo(const Unasked& u, std::ostream* os) { *os << u.name; }

class LinkUnasked : public LinkTest, public ::testing::WithParamInterface<Unasked> {
protected:
    void Enter(State state) {
        Connect();
        if (state == State::ReadAsked || state == State::Reading) engine.StartReading();
        if (state == State::ProgrammingAsked || state == State::Programming) engine.StartProgramming(0);
        if (state == State::Reading || state == State::Programming) Deliver(StatusFrame());
    }
};

TEST_P(LinkUnasked, IsIgnoredWithATraceLine) {
    const Unasked& c = GetParam();
    Enter(c.state);
    const Operation operation = engine.operation();
    const int step = engine.ProgrammingStep();
    const ImageBytes image = EncodeImage(config.image);
    port.Clear();
    view = RecordingLinkView{};

    Deliver(ControllerFrame(c.type, {{0x51, {2}}}));

    EXPECT_EQ(view.trace, std::vector<std::string>{"Ignoré " + std::to_string(c.type)});
    EXPECT_TRUE(port.writes.empty());
    EXPECT_TRUE(port.timers.empty());
    EXPECT_TRUE(EncodeImage(config.image) == image) << "the image is left alone";
    EXPECT_EQ(engine.operation(), operation);
    EXPECT_EQ(engine.ProgrammingStep(), step);
    EXPECT_EQ(view.mess, "");
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(view.finished, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LinkUnasked,
    ::testing::Values(Unasked{"BlockWhenIdle", State::Idle, 111}, Unasked{"LastBlockWhenIdle", State::Idle, 116},
                      Unasked{"ReadEndWhenIdle", State::Idle, 115}, Unasked{"ReadyWhenIdle", State::Idle, 120},
                      Unasked{"BlockBeforeTheReadRequest", State::ReadAsked, 112},
                      Unasked{"ReadyDuringARead", State::Reading, 120},
                      Unasked{"BlockDuringAProgramming", State::Programming, 113},
                      Unasked{"ReadEndDuringAProgramming", State::Programming, 115},
                      Unasked{"ReadyBeforeTheProgrammingRequest", State::ProgrammingAsked, 120}),
    [](const auto& test) { return std::string(test.param.name); });

// The end datagram closes the programming: a controller that answers it with yet another ready
// datagram does not start the whole chain again.
TEST_F(LinkTest, ReadyAfterTheEndDatagramStartsNothing) {
    Connect();
    Program(3);
    ASSERT_EQ(port.Sent(25), 1);
    ASSERT_EQ(view.finished, 1);
    const std::size_t written = port.writes.size();
    view.trace.clear();

    Deliver(ControllerFrame(120));
    Deliver(ControllerFrame(120));

    EXPECT_EQ(port.writes.size(), written);
    EXPECT_EQ(view.finished, 1);
    EXPECT_EQ(view.trace, (std::vector<std::string>{"Ignoré 120", "Ignoré 120"}));
    EXPECT_EQ(engine.operation(), Operation::Idle);
}

}  // namespace
}  // namespace wex::test
