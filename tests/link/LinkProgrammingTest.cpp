#include <gtest/gtest.h>

#include <algorithm>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

class LinkProgramming : public LinkTest {
protected:
    LinkProgramming() {
        for (int k = 1; k <= 3; ++k) config.image.Transmitter(k).IDCode = static_cast<std::int16_t>(100 + k);
        config.image.TeleQuitEnabled = 1;
        config.image.QuitTransmitters.fill(55);
    }
    std::vector<Item> ItemsOfAll(std::uint8_t type) const {
        std::vector<Item> items;
        for (const Bytes& frame : Written(type)) {
            const auto some = ItemsOf(frame);
            items.insert(items.end(), some.begin(), some.end());
        }
        return items;
    }
    bool Has(std::uint8_t type, std::uint8_t tag) const {
        const auto items = ItemsOfAll(type);
        return std::any_of(items.begin(), items.end(), [tag](const Item& i) { return i.tag == tag; });
    }
};

class ProgrammingSizes : public LinkProgramming, public ::testing::WithParamInterface<int> {};

TEST_P(ProgrammingSizes, WholeChainFromStatusToEnd) {
    const int txs = GetParam();
    settings.TXs = txs;
    Connect();
    engine.StartProgramming(3);
    EXPECT_EQ(engine.operation(), Operation::Programming);
    EXPECT_EQ(port.timers, std::vector<int>{kTicksTransfer});
    std::vector<int> finishedBefore;  // ProgrammingFinished calls when the end was told
    Program(3, [&](bool completed) {
        EXPECT_TRUE(completed);
        finishedBefore.push_back(view.finished);
    });

    const int datagrams22 = txs / 4;
    std::vector<int> expected = {20, 21};
    expected.insert(expected.end(), static_cast<std::size_t>(datagrams22), 22);
    expected.insert(expected.end(), {23, 24, 26, 25});
    EXPECT_EQ(port.SentTypes(), expected);

    const auto records = ItemsOfAll(22);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(txs));
    for (int k = 1; k <= txs; ++k) {
        const Bytes& v = records[static_cast<std::size_t>(k - 1)].value;
        ASSERT_EQ(v[0] | v[1] << 8, k);
        EXPECT_EQ(static_cast<std::int16_t>(v[2] | v[3] << 8) != kEmptyCode, k <= 3) << k;
    }
    const auto general = ItemsOfAll(21);
    const auto used = std::find_if(general.begin(), general.end(), [](const Item& i) { return i.tag == 0x65; });
    ASSERT_NE(used, general.end());
    EXPECT_EQ(used->value, (Bytes{3, 0}));

    std::vector<std::string> trace = {"Envoi 21"};
    for (int next = 5; next <= txs + 1; next += 4) trace.push_back(std::to_string(next));
    trace.insert(trace.end(), {"Fin envoi 22", "Envoi 23", "Envoi 24", "Envoi 26", "Envoi 25"});
    EXPECT_EQ(view.trace, trace);

    const int sent = static_cast<int>(port.writes.size());
    EXPECT_EQ(view.panel, std::string(static_cast<std::size_t>(sent), '|'));
    EXPECT_EQ(engine.ProgressCount(), sent);
    EXPECT_EQ(engine.operation(), Operation::Idle);
    EXPECT_EQ(engine.ProgrammingStep(), 0);
    EXPECT_FALSE(view.busy);
    EXPECT_EQ(view.mess, " Programming successful");
    EXPECT_EQ(view.finished, 1);
    EXPECT_EQ(finishedBefore, std::vector<int>{1});
    EXPECT_EQ(port.timers.back(), kTicksIdle);
    EXPECT_EQ(config.image.ProgrammingDate, EncodeDate(2026, 3, 7));
    EXPECT_EQ(config.image.ProgrammingTime, EncodeTime(14, 5, 9));
}

INSTANTIATE_TEST_SUITE_P(Txs, ProgrammingSizes, ::testing::Values(300, 500));

TEST_F(LinkProgramming, SecondSlaveHalfOnlyFor32Slaves) {
    for (auto [slaves, sent26] : {std::pair{16, 0}, {32, 1}}) {
        settings.Slaves = slaves;
        Connect();
        Program(3);
        EXPECT_EQ(port.Sent(26), sent26) << slaves;
        EXPECT_EQ(port.Sent(25), 1) << slaves;
    }
}

TEST_F(LinkProgramming, VersionLetterDecidesQuitEntriesAndNewestItems) {
    struct Case {
        std::uint8_t letter;
        int quitEntries;
        bool newest;
    } cases[] = {{'a', 5, false}, {'A', 32, false}, {'b', 5, true}, {'B', 32, true}};
    for (const Case& c : cases) {
        Connect(240, c.letter);
        Program(3);
        const auto quits = ItemsOfAll(23);
        ASSERT_EQ(quits.size(), static_cast<std::size_t>(c.quitEntries + 1)) << c.letter;
        EXPECT_EQ(quits.back(), (Item{0x67, {static_cast<std::uint8_t>(c.quitEntries)}})) << c.letter;
        EXPECT_EQ(Has(21, 177), c.newest) << c.letter;
        EXPECT_EQ(Has(21, 178), c.newest) << c.letter;
        EXPECT_TRUE(Has(21, 176)) << c.letter;
    }
}

TEST_F(LinkProgramming, StatusBeforeTheEndRestartsTheChain) {
    Connect();
    engine.StartProgramming(3);
    Deliver(StatusFrame());
    Deliver(ControllerFrame(120));
    Deliver(ControllerFrame(120));
    Deliver(StatusFrame());
    EXPECT_EQ(engine.ProgrammingStep(), 0);
    EXPECT_EQ(engine.ProgressCount(), 1);
    EXPECT_EQ(view.panel, "|");
    Deliver(ControllerFrame(120));
    EXPECT_EQ(port.SentTypes(), (std::vector<int>{20, 21, 22, 20, 21}));
    EXPECT_TRUE(view.busy);
    EXPECT_EQ(view.mess, " Programming Zorvalink...");
}

TEST_F(LinkProgramming, StatusAtTheLastStepSendsTheEndAndOnlyThenStamps) {
    settings.Slaves = 16;
    Connect();
    engine.StartProgramming(3);
    Deliver(StatusFrame());
    while (engine.ProgrammingStep() != 5) Deliver(ControllerFrame(120));
    EXPECT_EQ(port.SentTypes().back(), 24);
    EXPECT_EQ(config.image.ProgrammingDate, 0);
    EXPECT_EQ(view.finished, 0);

    Deliver(StatusFrame());
    EXPECT_EQ(port.SentTypes().back(), 25);
    EXPECT_EQ(engine.operation(), Operation::Idle);
    EXPECT_EQ(config.image.ProgrammingDate, EncodeDate(2026, 3, 7));
    EXPECT_EQ(view.finished, 1);
}

TEST_F(LinkProgramming, ClockIsSetAtTheNextStatus) {
    Connect();
    engine.StartSettingClock();
    EXPECT_EQ(engine.operation(), Operation::SettingClock);
    EXPECT_EQ(port.timers, std::vector<int>{kTicksIdle});
    Deliver(StatusFrame(240, 'B', {99, 1, 1, 0, 0, 0}));
    Bytes expected = {0x18, 0x50, 0x02, 0x08, 0x65, 0x0F, 0x00, 30, 0x46, 6, 26, 3, 7, 14, 5, 9};
    const std::uint16_t check = ComputeCheck(expected.data(), expected.size());
    expected.insert(expected.end(), {static_cast<std::uint8_t>(check & 0xFF), static_cast<std::uint8_t>(check >> 8)});
    EXPECT_EQ(port.writes, std::vector<Bytes>{expected});
    EXPECT_EQ(engine.operation(), Operation::Idle);
    EXPECT_EQ(port.timers, (std::vector<int>{kTicksIdle, kTicksIdle}));
    EXPECT_EQ(view.panel, "");
    EXPECT_EQ(engine.ZLClock(), "07.03.2026 14:05:09") << "no status answer while setting the clock";
}

}  // namespace
}  // namespace wex::test
