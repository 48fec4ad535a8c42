// The bytes on the wire, written out by hand from the protocol's tables: every one-byte tag with its
// field in both directions, and every programming datagram's items in their order. The program's
// own item table is not consulted, so a wrong tag in it fails here even where building and parsing
// agree with each other.
#include <gtest/gtest.h>

#include "tests/link/LinkTestSupport.h"

namespace wex::test {
namespace {

using B = TIOBuffer;
struct TagField {
    std::uint8_t tag;
    std::uint8_t B::*field;
};

// Every one-byte item, in the order of the tag table.
constexpr TagField kOneByteItems[] = {
    {0x51, &B::Language},
    {0x52, &B::NumberingMode},
    {0x54, &B::QuitEnabled},
    {0x55, &B::QuitCodeMode},
    {0x56, &B::TeleQuitEnabled},
    {0x59, &B::RelayContact},
    {0x5A, &B::RS232Function},
    {0x5B, &B::IdPS},
    {0x5C, &B::IdZL},
    {0x5D, &B::RelayMode},
    {0x82, &B::AccompanyFunction},
    {0x83, &B::AccLowLimit},
    {0x84, &B::RadioNoiseCheck},
    {0x85, &B::RadioNoiseRelayActivated},
    {0x86, &B::TrackingFunc},
    {0x87, &B::AlarmManageSoftIDCode},
    {0x88, &B::DementiaManagement},
    {0x89, &B::DementiaGateExt},
    {0x8A, &B::AssistAckDuration},
    {0x8B, &B::ExtNumbering},
    {0x96, &B::LocalizationMode},
    {0x99, &B::NumberofEventBuffer},
    {0x9A, &B::RepeatedAlarmTimeRed},
    {0x9B, &B::DailyCodeCheck},
    {0x9C, &B::AssistanceFireAndPriority},
    {0x9D, &B::SpecialTextInGerman},
    {0x9E, &B::UniversalZorvalinkMode},
    {0x9F, &B::UniversalZLinkConvIDCode},
    {0xA0, &B::UniversalZLinkLast300IDBlk},
    {0xA1, &B::RSFilterNbDCriterion},
    {0xA2, &B::RSFilterNbSACriterion},
    {0xA3, &B::RSFilterNbDFloor},
    {0xA4, &B::RSFilterNbSAFloor},
    {0xA5, &B::RSFilterNbDRoom},
    {0xA6, &B::RSFilterNbSARoom},
    {0xA7, &B::RSFilterNbDBed},
    {0xA8, &B::RSFilterNbSABedNumber},
    {0xA9, &B::RSFilterPOSDisplayed},
    {0xAA, &B::ESPANbDigitsForPagingGrInfo},
    {0xAB, &B::ESPAWithMIXMode},
    {0xAC, &B::ESPABeepCodeForHelp},
    {0xAD, &B::ESPABeepCodeForAssistandFire},
    {0xAE, &B::ESPABeepCodeForAcknowledgment},
    {0xAF, &B::DeTeWeFirstDigitSent},
    {0xB0, &B::POCSAGAddressDigitProgrammable},
    {0xB1, &B::ESPATechnicalEventsOnGrpPagerNbr},
    {0xB2, &B::AcknowledgeFLRO},
};

// A frame of the program (model letter P, version 08 'e') up to its check bytes.
Bytes ProgramFrame(std::uint8_t type, const Bytes& payload) {
    const std::size_t length = 7 + payload.size();
    Bytes frame = {0x18, 0x50, 0x02, 0x08, 0x65, static_cast<std::uint8_t>(length & 0xFF),
                   static_cast<std::uint8_t>(length >> 8), type};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes WithoutCheck(const Bytes& frame) {
    EXPECT_EQ(ComputeCheck(frame.data(), frame.size()), 0) << "check of type " << int(frame.at(7));
    return Bytes(frame.begin(), frame.end() - 2);
}

void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

// Each one-byte field holds its own tag, so a field sent under another tag shows at once.
class Wire : public LinkTest {
protected:
    Wire() {
        for (const TagField& item : kOneByteItems) config.image.*item.field = item.tag;
        config.image.TeleQuitEnabled = 1;
        config.image.NightMode = 1;
        config.image.NightStart = EncodeTime(22, 15, 5);
        config.image.NightEnd = EncodeTime(5, 45, 59);
        const int records[4][4] = {{0x0101, 1, 2, 3}, {0x0202, 4, 5, 6}, {0x0303, 7, 8, 9}, {-1, 10, 11, 12}};
        for (int k = 1; k <= 4; ++k) {
            TransmitterRecord& t = config.image.Transmitter(k);
            t.IDCode = static_cast<std::int16_t>(records[k - 1][0]);
            t.Floor = records[k - 1][1];
            t.Room = records[k - 1][2];
            t.PagerBed = records[k - 1][3];
        }
        config.image.QuitTransmitters[0] = 0x1234;
        config.image.QuitTransmitters[1] = 0x0102;
        for (std::size_t i = 0; i < kSlaveCount; ++i) config.image.Slaves[i] = static_cast<std::uint8_t>(0x40 + i);
        settings.TypeZL = 4;
        settings.TXs = 300;
        settings.Slaves = 32;
    }
};

TEST_F(Wire, ProgrammingDatagramsByteForByte) {
    Connect(240, 'B');
    Program(3);
    ASSERT_EQ(port.writes.size(), 81u);  // 20, 21, 75 x 22, 23, 24, 26, 25

    EXPECT_EQ(WithoutCheck(port.writes[0]), ProgramFrame(20, {}));

    const Bytes general = {
        0x51, 1, 0x51, 0x52, 1, 0x52, 0x54, 1, 0x54, 0x55, 1, 0x55, 0x56, 1, 1,
        0x59, 1, 0x59, 0x5A, 1, 0x5A, 0x5B, 1, 0x5B, 0x5C, 1, 0x5C, 0x5D, 1, 0x5D,
        0x5E, 7, 1, 22, 15, 5, 5, 45, 59,  // night mode, start, end
        0x65, 2, 3, 0,                     // used transmitters
        0x82, 1, 0x82, 0x83, 1, 0x83, 0x84, 1, 0x84, 0x85, 1, 0x85, 0x86, 1, 0x86,
        0x87, 1, 0x87, 0x88, 1, 0x88, 0x89, 1, 0x89, 0x8A, 1, 0x8A, 0x8B, 1, 0x8B,
        0x96, 1, 0x96,
        0x99, 1, 0x99, 0x9A, 1, 0x9A, 0x9B, 1, 0x9B, 0x9C, 1, 0x9C, 0x9D, 1, 0x9D,
        0x9E, 1, 0x9E, 0x9F, 1, 0x9F,
        0xA1, 1, 0xA1, 0xA2, 1, 0xA2, 0xA3, 1, 0xA3, 0xA4, 1, 0xA4, 0xA5, 1, 0xA5,
        0xA6, 1, 0xA6, 0xA7, 1, 0xA7, 0xA8, 1, 0xA8, 0xA9, 1, 0xA9, 0xAA, 1, 0xAA,
        0xAB, 1, 0xAB, 0xAC, 1, 0xAC, 0xAD, 1, 0xAD, 0xAE, 1, 0xAE, 0xAF, 1, 0xAF,
        0xB0, 1, 0xB0, 0xB1, 1, 0xB1, 0xB2, 1, 0xB2,
    };
    EXPECT_EQ(WithoutCheck(port.writes[1]), ProgramFrame(21, general));

    // Number mode: floor, room and bed as they are; record 4 is empty.
    EXPECT_EQ(WithoutCheck(port.writes[2]), ProgramFrame(22, {0x64, 7, 1, 0, 0x01, 0x01, 1, 2, 3,   //
                                                              0x64, 7, 2, 0, 0x02, 0x02, 4, 5, 6,   //
                                                              0x64, 7, 3, 0, 0x03, 0x03, 7, 8, 9,   //
                                                              0x64, 7, 4, 0, 0xFF, 0xFF, 10, 11, 12}));
    EXPECT_EQ(WithoutCheck(port.writes[76]), ProgramFrame(22, {0x64, 7, 0x29, 1, 0xFF, 0xFF, 255, 255, 255,  //
                                                               0x64, 7, 0x2A, 1, 0xFF, 0xFF, 255, 255, 255,  //
                                                               0x64, 7, 0x2B, 1, 0xFF, 0xFF, 255, 255, 255,  //
                                                               0x64, 7, 0x2C, 1, 0xFF, 0xFF, 255, 255, 255}));

    Bytes quits = {0x66, 3, 1, 0x34, 0x12, 0x66, 3, 2, 0x02, 0x01};
    for (std::uint8_t i = 3; i <= 32; ++i) Append(quits, {0x66, 3, i, 0xFF, 0xFF});
    Append(quits, {0x67, 1, 2});
    EXPECT_EQ(WithoutCheck(port.writes[77]), ProgramFrame(23, quits));

    EXPECT_EQ(WithoutCheck(port.writes[78]),
              ProgramFrame(24, {0x68, 16, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B,
                                0x4C, 0x4D, 0x4E, 0x4F}));
    EXPECT_EQ(WithoutCheck(port.writes[79]),
              ProgramFrame(26, {0x6A, 16, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B,
                                0x5C, 0x5D, 0x5E, 0x5F}));
    EXPECT_EQ(WithoutCheck(port.writes[80]), ProgramFrame(25, {}));
}

// The items datagrams 21 and 23 carry depend on the controller's type and version letter.
TEST_F(Wire, ItemOrderByControllerKind) {
    struct Case {
        int typeZL;
        std::uint8_t letter;
        std::vector<std::uint8_t> tags21;
        std::size_t quitEntries;
    };
    const std::vector<std::uint8_t> type3 = {0x51, 0x52, 0x54, 0x55, 0x56, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x65};
    std::vector<std::uint8_t> firstType4 = type3;
    for (int tag = 0x82; tag <= 0x8B; ++tag) firstType4.push_back(static_cast<std::uint8_t>(tag));
    firstType4.push_back(0x96);
    for (int tag = 0x99; tag <= 0x9F; ++tag) firstType4.push_back(static_cast<std::uint8_t>(tag));
    for (int tag = 0xA1; tag <= 0xB0; ++tag) firstType4.push_back(static_cast<std::uint8_t>(tag));
    std::vector<std::uint8_t> type4 = firstType4;
    type4.insert(type4.end(), {0xB1, 0xB2});
    const Case cases[] = {
        {3, 'B', type3, 32}, {3, 'b', type3, 5}, {4, 'B', type4, 32},
        {4, 'c', type4, 5},  {4, 'A', firstType4, 32}, {4, 'a', firstType4, 5},
    };
    for (const Case& c : cases) {
        settings.TypeZL = c.typeZL;
        port.Clear();
        Connect(c.typeZL == 3 ? 140 : 240, c.letter);
        Program(3);
        const auto tagsOf = [this](std::uint8_t type) {
            std::vector<std::uint8_t> tags;
            for (const Item& item : ItemsOf(Written(type).at(0))) tags.push_back(item.tag);
            return tags;
        };
        const std::string kind = std::to_string(c.typeZL) + static_cast<char>(c.letter);
        EXPECT_EQ(Written(21).at(0).at(1), c.typeZL == 3 ? 0x4E : 0x50) << kind;
        EXPECT_EQ(tagsOf(21), c.tags21) << kind;
        std::vector<std::uint8_t> quitTags(c.quitEntries, 0x66);
        quitTags.push_back(0x67);
        EXPECT_EQ(tagsOf(23), quitTags) << kind;
    }
}

// A data block carrying every one-byte item, each with its own tag as the value.
TEST_F(Wire, EveryOneByteItemIsReadIntoItsField) {
    Bytes payload;
    for (const TagField& item : kOneByteItems) Append(payload, {item.tag, 1, item.tag});
    const Bytes block = ProgramFrame(111, payload);
    TDataGram d;
    d.Load(block);
    TIOBuffer image;
    image.ResetImage(3);

    ASSERT_TRUE(ParseDatagram(d, image));
    for (const TagField& item : kOneByteItems) EXPECT_EQ(image.*item.field, item.tag) << std::hex << int(item.tag);
}

}  // namespace
}  // namespace wex::test
