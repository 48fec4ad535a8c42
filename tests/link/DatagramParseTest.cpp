#include <gtest/gtest.h>

#include "link/ItemTags.h"
#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

// A data block as it is held for parsing (no check bytes), its payload given byte for byte.
Bytes Block(const Bytes& payload) {
    const std::size_t length = 7 + payload.size();
    Bytes frame = {0x18, 0x50, 0x02, 0x08, 0x65, static_cast<std::uint8_t>(length & 0xFF),
                   static_cast<std::uint8_t>(length >> 8), 111};
    frame.resize(length + 1);
    std::copy(payload.begin(), payload.end(), frame.begin() + 8);
    return frame;
}

bool ParsePayload(const Bytes& payload, TIOBuffer& image) {
    TDataGram d;
    d.Load(Block(payload));
    return ParseDatagram(d, image);
}

class ParseTest : public ::testing::Test {
protected:
    ParseTest() { image.ResetImage(3); }
    TIOBuffer image;
};

TEST_F(ParseTest, OneByteTagsLandInTheirFields) {
    using B = TIOBuffer;
    const std::pair<std::uint8_t, std::uint8_t B::*> anchors[] = {
        {0x51, &B::Language},          {0x54, &B::QuitEnabled},
        {0x59, &B::RelayContact},      {0x5A, &B::RS232Function},
        {0x5D, &B::RelayMode},         {0x82, &B::AccompanyFunction},
        {0x8B, &B::ExtNumbering},      {0x96, &B::LocalizationMode},
        {0x99, &B::NumberofEventBuffer}, {0x9F, &B::UniversalZLinkConvIDCode},
        {0xA0, &B::UniversalZLinkLast300IDBlk}, {0xA1, &B::RSFilterNbDCriterion},
        {0xB0, &B::POCSAGAddressDigitProgrammable}, {0xB1, &B::ESPATechnicalEventsOnGrpPagerNbr},
        {0xB2, &B::AcknowledgeFLRO},
    };
    for (const auto& [tag, field] : anchors) {
        ASSERT_TRUE(ParsePayload({tag, 1, 0xC3}, image)) << int(tag);
        EXPECT_EQ(image.*field, 0xC3) << int(tag);
    }
}

TEST_F(ParseTest, ProgrammingDatagramsReadBackIntoTheSameImage) {
    TIOBuffer sent = image;
    for (const ByteItem& item : ByteItems())
        if (item.sent != SentIn::Never) sent.*item.field = static_cast<std::uint8_t>(item.tag ^ 0x5A);
    sent.NumberingMode = 1;
    sent.TeleQuitEnabled = 1;
    sent.NightMode = 1;
    sent.NightStart = EncodeTime(22, 15, 5);
    sent.NightEnd = EncodeTime(5, 45, 59);
    for (int k = 1; k <= kTransmitterCount; k += 7) {
        TransmitterRecord& t = sent.Transmitter(k);
        t.IDCode = static_cast<std::int16_t>(k * 3);
        t.Floor = k % 256;
        t.Room = 2;
        t.PagerBed = 13;
    }
    for (std::size_t i = 0; i < kQuitTransmitterCount; ++i) sent.QuitTransmitters[i] = static_cast<std::int16_t>(i * 200);
    for (std::size_t i = 0; i < kSlaveCount; ++i) sent.Slaves[i] = static_cast<std::uint8_t>(i + 1);

    std::vector<Bytes> frames;
    auto build = [&](std::uint8_t type, auto add) {
        TDataGram d;
        d.Begin(type, kModelLetter4);
        add(d);
        const auto f = d.Finish();
        frames.emplace_back(f.begin(), f.end() - 2);
    };
    build(21, [&](TDataGram& d) { AddGeneralItems(d, sent, {4, 'B'}, 72); });
    for (int k = 1; k <= kTransmitterCount; k += 4)
        build(22, [&](TDataGram& d) { for (int i = 0; i < 4; ++i) AddTransmitterItem(d, sent, k + i); });
    build(23, [&](TDataGram& d) { AddQuitItems(d, sent, 32); });
    build(24, [&](TDataGram& d) { AddSlaveItem(d, sent, 1); });
    build(26, [&](TDataGram& d) { AddSlaveItem(d, sent, 2); });

    for (const Bytes& frame : frames) {
        TDataGram d;
        d.Load(frame);
        ASSERT_TRUE(ParseDatagram(d, image)) << int(frame[7]);
    }
    EXPECT_FALSE(IsModified(image, sent));
    EXPECT_EQ(image.Slaves, sent.Slaves);
}

TEST_F(ParseTest, UnknownTagEndsTheBlockKeepingWhatCameBefore) {
    EXPECT_FALSE(ParsePayload({0x51, 1, 1, 0x99, 1, 9, 0x69, 1, 5, 0x52, 1, 1}, image));
    EXPECT_EQ(image.Language, 1);
    EXPECT_EQ(image.NumberofEventBuffer, 9);
    EXPECT_EQ(image.NumberingMode, 0);
    for (int unknown : {0x00, 0x53, 0x69, 151, 152, 0xB3, 0xFF})
        EXPECT_FALSE(ParsePayload({static_cast<std::uint8_t>(unknown), 1, 0}, image)) << unknown;
}

TEST_F(ParseTest, ClockUsedCountAndQuitCountAreSkipped) {
    const TIOBuffer before = image;
    EXPECT_TRUE(ParsePayload({0x46, 6, 26, 3, 7, 1, 2, 3, 0x65, 2, 9, 0, 0x67, 1, 4}, image));
    EXPECT_EQ(image, before);
}

TEST_F(ParseTest, TransmitterItems) {
    // Index 600 lands in the last record; a nine-byte value carries the external number.
    ASSERT_TRUE(ParsePayload({0x64, 7, 0x58, 0x02, 0x10, 0x00, 1, 2, 3}, image));
    EXPECT_EQ(image.Transmitter(500), (TransmitterRecord{0x10, 1, 2, 3, image.Transmitter(500).ExtNumber}));

    ASSERT_TRUE(ParsePayload({0x64, 9, 4, 0, 0x22, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 41,  //
                              0x64, 9, 5, 0, 0xFF, 0xFF, '1', '0', '7', 'B', 42},
                             image));
    const TransmitterRecord& used = image.Transmitter(4);
    EXPECT_EQ(used.IDCode, 0x122);
    EXPECT_EQ(used.ExtNumber.Bytes(), "    ");
    EXPECT_EQ(used.PagerBed, 41);
    EXPECT_EQ(used.Floor, 0);
    EXPECT_EQ(used.Room, 0);
    const TransmitterRecord& empty = image.Transmitter(5);
    EXPECT_EQ(empty.ExtNumber.Bytes(), "107B");
    EXPECT_EQ(empty.PagerBed, 42);
    EXPECT_EQ(empty.Floor, kNotSet);  // an empty slot keeps its location
}

TEST_F(ParseTest, IndexZeroMakesTheBlockInvalid) {
    const TIOBuffer before = image;
    EXPECT_FALSE(ParsePayload({0x64, 7, 0, 0, 0x10, 0, 1, 2, 3}, image));
    EXPECT_FALSE(ParsePayload({0x66, 3, 0, 0x10, 0}, image));
    EXPECT_EQ(image, before);
}

TEST_F(ParseTest, QuitIndexAbove32LandsInTheLastEntry) {
    ASSERT_TRUE(ParsePayload({0x66, 3, 40, 0x34, 0x12, 0x66, 3, 1, 0xFF, 0xFF}, image));
    EXPECT_EQ(image.QuitTransmitters[31], 0x1234);
    EXPECT_EQ(image.QuitTransmitters[0], kEmptyCode);
}

TEST_F(ParseTest, InvalidNightTimeKeepsItAndTheOnesAfter) {
    const double start = image.NightStart, end = image.NightEnd;
    ASSERT_TRUE(ParsePayload({0x5E, 7, 1, 25, 0, 0, 6, 0, 0, 0x51, 1, 1}, image));
    EXPECT_EQ(image.NightMode, 1);
    EXPECT_EQ(image.NightStart, start);
    EXPECT_EQ(image.NightEnd, end);
    EXPECT_EQ(image.Language, 1);  // parsing goes on behind it

    ASSERT_TRUE(ParsePayload({0x5E, 7, 2, 20, 30, 0, 6, 60, 0}, image));
    EXPECT_EQ(image.NightStart, EncodeTime(20, 30, 0));
    EXPECT_EQ(image.NightEnd, end);
}

TEST_F(ParseTest, ValuesHaveTheirTagsWidthWhateverTheLengthByte) {
    // 0x51 claims no value: its byte is the next item's tag, which is still parsed.
    ASSERT_TRUE(ParsePayload({0x51, 0, 0x52, 1, 1}, image));
    EXPECT_EQ(image.Language, 0x52);
    EXPECT_EQ(image.NumberingMode, 1);
    // A long length byte only moves the next item; one that points past the frame ends the block.
    ASSERT_TRUE(ParsePayload({0x51, 3, 7, 0x99, 0x99, 0x52, 200, 2}, image));
    EXPECT_EQ(image.Language, 7);
    EXPECT_EQ(image.NumberingMode, 2);
    // A lone tag in the last byte is no item: an item starts at offset L - 1 at the latest.
    EXPECT_TRUE(ParsePayload({0x52, 1, 1, 0x69}, image));
}

// The value widths hold even at the end of a frame: the bytes behind it are what the datagram's
// array still holds from the frame before. Only the end of the array itself stops a value.
TEST_F(ParseTest, ValueBeyondTheFrameComesFromTheArrayButNeverFromPastIt) {
    TDataGram d;
    d.Load(Block({0x51, 1, 1, 0x52, 1, 1, 0x5E, 7, 2, 22, 30, 0, 6, 45, 0}));
    d.Load(Block({0x51, 1, 3, 0x52, 1, 3, 0x5E, 2, 1, 21}));
    ASSERT_TRUE(ParseDatagram(d, image));
    EXPECT_EQ(image.NightMode, 1);
    EXPECT_EQ(image.NightStart, EncodeTime(21, 30, 0));
    EXPECT_EQ(image.NightEnd, EncodeTime(6, 45, 0));

    // A block filling the whole array, skipped items first, whose last item starts in its last
    // two bytes.
    Bytes payload;
    auto skipped = [&](std::uint8_t length) {
        payload.insert(payload.end(), {0x65, length});
        payload.resize(payload.size() + length);
    };
    for (int i = 0; i < 11; ++i) skipped(255);
    skipped(161);
    payload.insert(payload.end(), {0x51, 0});
    ASSERT_EQ(Block(payload).size(), kFrameBufferSize);
    EXPECT_FALSE(ParsePayload(payload, image));
    EXPECT_EQ(image.Language, 3);
}

}  // namespace
}  // namespace wex::test
