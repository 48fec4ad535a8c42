// How far a read or a programming has come, as the engine reports it to its view.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

using LinkProgress = LinkTest;
using Progress = std::pair<int, int>;

constexpr int kReadTotal = 500;  // five data blocks in hundredths
constexpr Progress kHidden{0, 0};

bool Rising(const std::vector<Progress>& steps) {
    return std::is_sorted(steps.begin(), steps.end(), [](const Progress& a, const Progress& b) {
        return a.first < b.first;
    });
}

TEST_F(LinkProgress, AReadCountsItsBlocksAndTheArrivedPartOfTheNext) {
    Connect();
    engine.StartReading();
    EXPECT_TRUE(view.progress.empty()) << "nothing shows before the controller answers";
    Deliver(StatusFrame());
    EXPECT_EQ(view.progress.back(), Progress(0, kReadTotal));

    const Bytes first = ControllerFrame(111, {{0x5B, Bytes(1, 3)}, {0x5C, Bytes(1, 4)}, {0x51, Bytes(1, 1)}});
    const auto half = static_cast<std::ptrdiff_t>(first.size() / 2);
    Deliver(Bytes(first.begin(), first.begin() + half));
    EXPECT_EQ(view.progress.back(), Progress(static_cast<int>(half * 100 / static_cast<std::ptrdiff_t>(first.size())),
                                             kReadTotal));
    Deliver(Bytes(first.begin() + half, first.end()));
    EXPECT_EQ(view.progress.back(), Progress(100, kReadTotal));

    for (const std::uint8_t type : std::vector<std::uint8_t>{112, 113, 114, 116})
        Deliver(ControllerFrame(type, {{0x52, {1}}}));
    EXPECT_EQ(view.progress.back(), Progress(kReadTotal, kReadTotal));
    // A controller that sends more than it should does not run the bar past its end.
    Deliver(ControllerFrame(116, {{0x52, {1}}}));
    EXPECT_EQ(view.progress.back(), Progress(kReadTotal, kReadTotal));
    EXPECT_TRUE(Rising({view.progress.begin(), view.progress.end() - 1}));

    Deliver(ControllerFrame(115));
    EXPECT_EQ(view.progress.back(), kHidden);
}

TEST_F(LinkProgress, AFailedReadHidesTheProgressAndIdleBlocksShowNone) {
    Connect();
    Deliver(ControllerFrame(111, {{0x52, {1}}}));
    EXPECT_TRUE(view.progress.empty());

    engine.StartReading();
    Deliver(StatusFrame());
    Bytes broken = ControllerFrame(111, {{0x52, {1}}});
    broken.back() ^= 0xFF;
    Deliver(broken);
    EXPECT_EQ(view.progress.back(), kHidden);
    EXPECT_EQ(view.errors.size(), 1u);
}

struct Layout {
    int txs;
    int slaves;
};
void PrintTo(const Layout& l, std::ostream* os) { *os << l.txs << " transmitters, " << l.slaves << " relay units"; }

class LinkProgrammingProgress : public LinkTest, public ::testing::WithParamInterface<Layout> {};

// The total is known before the first datagram and is exactly what the transfer sends.
TEST_P(LinkProgrammingProgress, CountsEveryDatagramAgainstTheTotalSent) {
    settings.TXs = GetParam().txs;
    settings.Slaves = GetParam().slaves;
    Connect();
    Program(3);
    ASSERT_EQ(engine.operation(), Operation::Idle);
    const int sent = static_cast<int>(port.writes.size());
    ASSERT_GE(view.progress.size(), 2u);
    EXPECT_EQ(view.progress.front(), Progress(1, sent));
    EXPECT_EQ(view.progress[view.progress.size() - 2], Progress(sent, sent));
    EXPECT_EQ(view.progress.back(), kHidden);
    EXPECT_TRUE(Rising({view.progress.begin(), view.progress.end() - 1}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LinkProgrammingProgress,
                         ::testing::Values(Layout{300, 16}, Layout{300, 32}, Layout{500, 16}, Layout{500, 32}));

}  // namespace
}  // namespace wex::test
