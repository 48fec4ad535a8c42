#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/ImageLayout.h"

namespace wex {
namespace {

ImageBytes PatternBytes() {
    ImageBytes bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(IOBuffer, EveryRecordByteSurvivesDecodeAndEncode) {
    const ImageBytes bytes = PatternBytes();
    EXPECT_EQ(EncodeImage(DecodeImage(bytes)), bytes);
}

TEST(IOBuffer, FieldsSitAtTheirRecordOffsets) {
    TIOBuffer image;
    image.ResetImage(3);
    image.FileVersion.Assign("V5.1");
    image.Transmitter(2).IDCode = 0x1234;
    image.Slaves[16] = 0xAB;
    image.QuitTransmitters[31] = 0x0102;
    image.AcknowledgeFLRO = 0x5A;
    const ImageBytes b = EncodeImage(image);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[1], 'V');
    EXPECT_EQ(b[43], 3);                      // Language
    EXPECT_EQ(b[52 + 19], 0x34);              // entry 2, IDCode low byte
    EXPECT_EQ(b[52 + 19 + 1], 0x12);
    EXPECT_EQ(b[52 + 14], 4);                 // entry 1 ExtNumber length
    EXPECT_EQ(b[9773], 0xAB);                 // slave 17 in the second half
    EXPECT_EQ(b[9568 + 62], 0x02);            // QuitTransmitters[32]
    EXPECT_EQ(b[9856], 231);                  // AccLowLimit
    EXPECT_EQ(b[9866], 1);                    // SpareFlag
    EXPECT_EQ(b[9892], 0x5A);
    double nightStart;
    std::memcpy(&nightStart, &b[9756], 8);
    EXPECT_DOUBLE_EQ(nightStart, 0.75);
}

TEST(IOBuffer, ResetKeepsFileVersionAndReserved) {
    TIOBuffer image = DecodeImage(PatternBytes());
    const auto version = image.FileVersion;
    const auto reserved = image.Reserved;
    image.ResetImage(1);
    EXPECT_EQ(image.FileVersion, version);
    EXPECT_EQ(image.Reserved, reserved);
    EXPECT_EQ(image.Language, 1);
    EXPECT_EQ(image.ModificationDate, 0);
    EXPECT_FALSE(image.Transmitter(500).Used());
    EXPECT_EQ(image.Transmitter(500).ExtNumber.Bytes(), "    ");
}

TEST(IOBuffer, ModifiedFollowsTheComparedFieldsOnly) {
    TIOBuffer snapshot;
    snapshot.ResetImage(0);
    struct Case {
        const char* what;
        void (*change)(TIOBuffer&);
        bool modified;
    } cases[] = {
        {"advanced byte", [](TIOBuffer& b) { b.RSFilterNbDBed = 1; }, true},
        {"spare flag", [](TIOBuffer& b) { b.SpareFlag = 0; }, true},
        {"night end", [](TIOBuffer& b) { b.NightEnd = 0.2; }, true},
        {"code of last entry", [](TIOBuffer& b) { b.Transmitter(500).IDCode = 5; }, true},
        {"ext number", [](TIOBuffer& b) { b.Transmitter(9).ExtNumber.Assign("0001"); }, true},
        {"quit transmitter", [](TIOBuffer& b) { b.QuitTransmitters[31] = 4; }, true},
        {"user field", [](TIOBuffer& b) { b.UserField3.Assign("x"); }, true},
        {"user field filler", [](TIOBuffer& b) { b.UserField1.chars[39] = 'z'; }, false},
        {"stamps", [](TIOBuffer& b) { b.ModificationDate = 46000; b.ProgrammingTime = 0.5; }, false},
        {"slaves", [](TIOBuffer& b) { b.Slaves[0] = 1; b.Slaves[31] = 2; }, false},
        {"reserved", [](TIOBuffer& b) { b.Reserved[65] = 9; }, false},
        {"file version", [](TIOBuffer& b) { b.FileVersion.Assign("V5.0"); }, false},
        {"changed back", [](TIOBuffer& b) { b.IdPS = 9; b.IdPS = 2; }, false},
    };
    for (const auto& c : cases) {
        TIOBuffer image = snapshot;
        c.change(image);
        EXPECT_EQ(IsModified(image, snapshot), c.modified) << c.what;
    }
}

TEST(IOBuffer, NightTimesCompareAsDoubles) {
    const double nan = std::nan("");
    const struct {
        const char* what;
        double snapshot, image;
        bool modified;
    } cases[] = {
        {"damaged time against itself", nan, nan, false},
        {"midnight written as minus zero", -0.0, 0.0, false},
        {"damaged time against a time", 0.75, nan, true},
    };
    for (const auto& c : cases) {
        for (double TIOBuffer::*field : {&TIOBuffer::NightStart, &TIOBuffer::NightEnd}) {
            TIOBuffer snapshot;
            snapshot.ResetImage(0);
            TIOBuffer image = snapshot;
            snapshot.*field = c.snapshot;
            image.*field = c.image;
            EXPECT_EQ(IsModified(image, snapshot), c.modified) << c.what;
        }
    }
}

TEST(ShortString, OverlongLengthReadsAsItsFirstCharacters) {
    ShortString<4> s;
    s.Assign("ABCD");
    s.length = 200;
    EXPECT_EQ(s.Bytes(), "ABCD");
    ShortString<4> t;
    t.Assign("ABCD");
    EXPECT_TRUE(s.SameText(t));
    EXPECT_FALSE(s == t);  // the stored length byte is kept
}

}  // namespace
}  // namespace wex
