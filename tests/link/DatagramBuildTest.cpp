#include <gtest/gtest.h>

#include <cstring>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

// The items of one outgoing frame that `add` fills.
template <class Add>
std::vector<Item> BuiltItems(std::uint8_t type, Add add) {
    TDataGram d;
    d.Begin(type, kModelLetter4);
    add(d);
    const auto frame = d.Finish();
    return ItemsOf(Bytes(frame.begin(), frame.end()));
}

TEST(Crc, KermitCheckValueAndZeroOverItsOwnCheck) {
    const char* text = "123456789";
    EXPECT_EQ(ComputeCheck(reinterpret_cast<const std::uint8_t*>(text), std::strlen(text)), 0x2189);
    const Bytes frame = ControllerFrame(111, {{0x51, {1}}, {0x68, Bytes(16, 7)}});
    EXPECT_EQ(ComputeCheck(frame.data(), frame.size()), 0);
}

TEST(FrameBuilder, EmptyReadRequestOfAType3Controller) {
    TDataGram d;
    d.Begin(10, ModelLetter(3));
    const auto frame = d.Finish();
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), (Bytes{0x18, 0x4E, 0x02, 0x08, 0x65, 0x07, 0x00, 0x0A, 0x79, 0xB1}));
    EXPECT_EQ(d.Bytes().size(), 8u);
    EXPECT_EQ(ModelLetter(4), 0x50);
}

TEST(FrameBuilder, ItemThatCannotFitIsRefused) {
    TDataGram d;
    d.Begin(datagram::Transmitters, kModelLetter4);
    EXPECT_THROW(d.AddItem(0x51, Bytes(256, 0)), std::length_error);
    for (int i = 0; i < 11; ++i) d.AddItem(0x51, Bytes(255, 0));  // 8 + 11 * 257 bytes
    EXPECT_THROW(d.AddItem(0x51, Bytes(255, 0)), std::length_error);
}

struct TransmitterCase {
    const char* name;
    std::uint8_t numberingMode, extNumbering;
    TransmitterRecord record;
    Bytes value;
};

TEST(FrameBuilder, TransmitterItemPerNumberingMode) {
    const TransmitterRecord used{0x1234, 0x102, 7, 38, {3, {'1', '2', 'A', 'Z'}}};  // Z is filler
    const TransmitterRecord empty;
    const TransmitterCase cases[] = {
        {"floor room bed", 1, 1, used, {3, 0, 0x34, 0x12, 0x02, 7, 38}},
        {"number, used", 0, 0, used, {3, 0, 0x34, 0x12, 0x02, 0xFF, 30}},
        {"number, empty", 0, 0, empty, {3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"external number padded with blanks", 0, 1, used, {3, 0, 0x34, 0x12, '1', '2', 'A', ' ', 30}},
    };
    for (const TransmitterCase& c : cases) {
        TIOBuffer image;
        image.ResetImage(3);
        image.NumberingMode = c.numberingMode;
        image.ExtNumbering = c.extNumbering;
        image.Transmitter(3) = c.record;
        EXPECT_EQ(BuiltItems(22, [&](TDataGram& d) { AddTransmitterItem(d, image, 3); }),
                  (std::vector<Item>{{0x64, c.value}}))
            << c.name;
    }
}

std::vector<std::uint8_t> Range(int first, int last) {
    std::vector<std::uint8_t> tags;
    for (int t = first; t <= last; ++t) tags.push_back(static_cast<std::uint8_t>(t));
    return tags;
}

TEST(FrameBuilder, GeneralItemsFollowTheControllerType) {
    const std::vector<std::uint8_t> base = {0x51, 0x52, 0x54, 0x55, 0x56, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x65};
    std::vector<std::uint8_t> type4 = base;
    for (auto part : {Range(130, 139), Range(150, 150), Range(153, 159), Range(161, 176)})
        type4.insert(type4.end(), part.begin(), part.end());
    std::vector<std::uint8_t> newest = type4;
    newest.insert(newest.end(), {177, 178});

    TIOBuffer image;
    image.ResetImage(3);
    auto tags = [&](ControllerCaps caps) {
        std::vector<std::uint8_t> sent;
        for (const Item& item : BuiltItems(21, [&](TDataGram& d) { AddGeneralItems(d, image, caps, 3); }))
            sent.push_back(item.tag);
        return sent;
    };
    EXPECT_EQ(tags({3, 'B'}), base);
    EXPECT_EQ(tags({4, 'A'}), type4);
    EXPECT_EQ(tags({4, 'a'}), type4);
    EXPECT_EQ(tags({4, 'B'}), newest);
}

TEST(FrameBuilder, NightAndUsedCountValues) {
    TIOBuffer image;
    image.ResetImage(3);
    image.NightMode = 2;
    image.NightStart = EncodeTime(21, 30, 15) + 0.9 / 86400;  // the 0.9 s are dropped, not rounded up
    image.NightEnd = EncodeTime(6, 5, 0);
    const auto items = BuiltItems(21, [&](TDataGram& d) { AddGeneralItems(d, image, {3, 'B'}, 0x0123); });
    EXPECT_EQ(items.at(10), (Item{0x5E, {2, 21, 30, 15, 6, 5, 0}}));
    EXPECT_EQ(items.at(11), (Item{0x65, {0x23, 0x01}}));
}

TEST(FrameBuilder, QuitItemsSendCodesOnlyWhileRemoteAckIsOn) {
    TIOBuffer image;
    image.ResetImage(3);
    image.QuitTransmitters[0] = 0x0102;
    image.QuitTransmitters[4] = 6560;
    image.QuitTransmitters[5] = 77;  // beyond the five a small controller takes
    auto items = [&](std::uint8_t enabled) {
        image.TeleQuitEnabled = enabled;
        return BuiltItems(23, [&](TDataGram& d) { AddQuitItems(d, image, 5); });
    };
    EXPECT_EQ(items(1), (std::vector<Item>{{0x66, {1, 0x02, 0x01}},
                                            {0x66, {2, 0xFF, 0xFF}},
                                            {0x66, {3, 0xFF, 0xFF}},
                                            {0x66, {4, 0xFF, 0xFF}},
                                            {0x66, {5, 0xA0, 0x19}},
                                            {0x67, {2}}}));
    const auto off = items(0);
    ASSERT_EQ(off.size(), 6u);
    EXPECT_EQ(off[0], (Item{0x66, {1, 0xFF, 0xFF}}));
    EXPECT_EQ(off[5], (Item{0x67, {0}}));
}

TEST(FrameBuilder, SlaveHalvesAndClockYears) {
    TIOBuffer image;
    for (int i = 0; i < 32; ++i) image.Slaves[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(BuiltItems(24, [&](TDataGram& d) { AddSlaveItem(d, image, 1); }),
              (std::vector<Item>{{0x68, Bytes(image.Slaves.begin(), image.Slaves.begin() + 16)}}));
    EXPECT_EQ(BuiltItems(26, [&](TDataGram& d) { AddSlaveItem(d, image, 2); }),
              (std::vector<Item>{{0x6A, Bytes(image.Slaves.begin() + 16, image.Slaves.end())}}));

    for (auto [year, byte] : {std::pair{1999, 99}, {2000, 0}, {2026, 26}}) {
        EXPECT_EQ(BuiltItems(30, [&](TDataGram& d) { AddClockItem(d, {year, 12, 31, 23, 59, 58}); }),
                  (std::vector<Item>{{0x46, {static_cast<std::uint8_t>(byte), 12, 31, 23, 59, 58}}}))
            << year;
    }
}

}  // namespace
}  // namespace wex::test
