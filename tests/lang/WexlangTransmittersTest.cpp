#include "lang/WexlangTransmitters.h"

#include <gtest/gtest.h>

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

TEST(WexlangTransmitters, DuplicateMessageNamesTheEntryOrTheAckTransmitter) {
    EXPECT_EQ(DuplicateCodeMessage(French, 40), "Code existe déjà\rTransmetteur No 40");
    EXPECT_EQ(DuplicateCodeMessage(German, 500), "Code besteht schon\rSender 500");
    EXPECT_EQ(DuplicateCodeMessage(English, 503), "Code already exist\rAck transmitter 3");
    EXPECT_EQ(DuplicateCodeMessage(French, 532), "Code existe déjà\rTéléquittance No 32");
}

TEST(WexlangTransmitters, TypeNamesByIndex) {
    EXPECT_STREQ(TransmitterTypeName(French, 1), "Feu");
    EXPECT_STREQ(TransmitterTypeName(German, 1), "Feuer");
    EXPECT_STREQ(TransmitterTypeName(English, 1), "Fire");
    EXPECT_STREQ(TransmitterTypeName(English, 0), "K52/K54");
    EXPECT_STREQ(TransmitterTypeName(English, 2), "R27");
    EXPECT_STREQ(TransmitterTypeName(English, 3), "");
    EXPECT_STREQ(TransmitterTypeName(English, -1), "");
}

}  // namespace
}  // namespace wex::lang
