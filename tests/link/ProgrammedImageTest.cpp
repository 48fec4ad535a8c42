#include <gtest/gtest.h>

#include "link/ProgrammedImage.h"

namespace wex {
namespace {

// A controller image in which every field differs from what the file below sends.
TIOBuffer Held() {
    TIOBuffer held;
    held.ResetImage(3);
    held.UserField1.Assign("held");
    held.RelayMode = 2;
    held.AccompanyFunction = 1;
    held.ESPATechnicalEventsOnGrpPagerNbr = 9;
    held.UniversalZLinkLast300IDBlk = 1;
    for (int k = 1; k <= kTransmitterCount; ++k) held.Transmitter(k) = {static_cast<std::int16_t>(k), 1, 2, 3, {}};
    held.QuitTransmitters.fill(77);
    held.Slaves.fill(9);
    return held;
}

TIOBuffer File() {
    TIOBuffer file;
    file.ResetImage(3);
    file.UserField1.Assign("file");
    file.NumberingMode = 2;
    file.TeleQuitEnabled = 1;
    file.Transmitter(3) = {300, 1, 2, 34, {}};
    file.Transmitter(7) = {700, 5, 6, 78, {}};
    file.QuitTransmitters.fill(-1);
    file.QuitTransmitters[0] = 11;
    file.Slaves.fill(200);
    return file;
}

TEST(ProgrammedImage, CompactedTableUpToTxsAndTheRestAsHeld) {
    const TIOBuffer held = Held();
    const TIOBuffer out = ProgrammedImage(File(), held, {{4, 'B'}, 300, 32});

    EXPECT_EQ(out.Transmitter(1), (TransmitterRecord{300, 1, 2, 34, {}}));
    EXPECT_EQ(out.Transmitter(2), (TransmitterRecord{700, 5, 6, 78, {}}));
    EXPECT_FALSE(out.Transmitter(3).Used());
    EXPECT_FALSE(out.Transmitter(300).Used());
    EXPECT_EQ(out.Transmitter(301), held.Transmitter(301));  // beyond TXs: never sent
    EXPECT_EQ(out.RelayMode, 0);
    EXPECT_EQ(out.AccompanyFunction, 0);
    EXPECT_EQ(out.QuitTransmitters[0], 11);
    EXPECT_EQ(out.QuitTransmitters[31], -1);
    EXPECT_EQ(out.Slaves[31], 200);
    // Never sent: kept from the controller.
    EXPECT_EQ(out.UserField1.Bytes(), "held");
    EXPECT_EQ(out.UniversalZLinkLast300IDBlk, 1);
}

// What the controller and the settings leave out keeps the controller's value.
TEST(ProgrammedImage, WhatTheTargetTakesDecidesWhatIsReplaced) {
    const TIOBuffer held = Held();
    const TIOBuffer type3 = ProgrammedImage(File(), held, {{3, 'B'}, 500, 16});
    EXPECT_EQ(type3.AccompanyFunction, 1);
    EXPECT_EQ(type3.Slaves[15], 200);
    EXPECT_EQ(type3.Slaves[16], 9);
    EXPECT_FALSE(type3.Transmitter(500).Used());

    const TIOBuffer firstFirmware = ProgrammedImage(File(), held, {{4, 'a'}, 500, 32});
    EXPECT_EQ(firstFirmware.AccompanyFunction, 0);
    EXPECT_EQ(firstFirmware.ESPATechnicalEventsOnGrpPagerNbr, 9);
    EXPECT_EQ(firstFirmware.QuitTransmitters[4], -1);
    EXPECT_EQ(firstFirmware.QuitTransmitters[5], 77);
}

// Number mode with external numbers: the bed digit is not sent and floor and room read back as 0;
// without remote acknowledgement the acknowledgement entries go out empty.
TEST(ProgrammedImage, InTheFormAReadGivesItBack) {
    TIOBuffer file = File();
    file.NumberingMode = 0;
    file.ExtNumbering = 1;
    file.TeleQuitEnabled = 0;
    file.Transmitter(3).ExtNumber.Assign("12A4");

    const TIOBuffer out = ProgrammedImage(file, Held(), {{4, 'B'}, 500, 32});

    EXPECT_EQ(out.Transmitter(1).IDCode, 300);
    EXPECT_EQ(out.Transmitter(1).Floor, 0);
    EXPECT_EQ(out.Transmitter(1).Room, 0);
    EXPECT_EQ(out.Transmitter(1).PagerBed, 30);
    EXPECT_EQ(out.Transmitter(1).ExtNumber.Bytes(), "12A4");
    EXPECT_EQ(out.QuitTransmitters[0], -1);
}

}  // namespace
}  // namespace wex
