// The notices before programming at the edges of what decides them: which acknowledgement entries
// are used, whether they are switched on, the controller's version letter around the lower-case
// and the "A" letters, the controller type, and the used transmitters around the configured number.
#include <gtest/gtest.h>

#include <string>

#include "link/ProgrammingChecks.h"

namespace wex {
namespace {

TEST(ProgrammingNotices, OnlyFiveAcknowledgementTransmittersWhenMoreAreUsedOnAControllerTakingFive) {
    const char letters[] = {'a', 'e', 'z', '`', '{', 'A', 'Z', '\0'};
    for (const int teleQuit : {0, 1, 2})
        for (const int used : {0, 1, 5, 6, 32})  // the highest entry in use, 0 for none
            for (const char letter : letters) {
                SCOPED_TRACE("switched " + std::to_string(teleQuit) + ", entry " + std::to_string(used) + ", letter " +
                             std::to_string(letter));
                TIOBuffer image;
                image.ResetImage(0);
                image.TeleQuitEnabled = static_cast<std::uint8_t>(teleQuit);
                if (used > 0) image.QuitTransmitters[static_cast<std::size_t>(used - 1)] = 0;
                const bool lowerCase = letter >= 'a' && letter <= 'z';
                EXPECT_EQ(OnlyFiveAckTransmittersNotice(image, {.typeZL = 4, .versionLetter = letter}),
                          teleQuit == 1 && used > 5 && lowerCase);
                EXPECT_EQ((ControllerCaps{.typeZL = 4, .versionLetter = letter}.quitEntries()), lowerCase ? 5 : 32);
            }
}

TEST(ProgrammingNotices, NewestParametersMissingOnlyOnAZorvalinkFourWithLetterA) {
    const struct {
        int typeZL;
        char letter;
        bool notice;
    } cases[] = {
        {4, 'A', true}, {4, 'a', true},  {4, 'B', false}, {4, 'b', false}, {4, '@', false},
        {4, '`', false}, {4, '\0', false}, {3, 'A', false}, {3, 'a', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewParamsNotSupportedNotice({.typeZL = c.typeZL, .versionLetter = c.letter}), c.notice)
            << c.typeZL << " " << c.letter;
}

TEST(ProgrammingNotices, TransmittersBeyondTheConfiguredNumber) {
    const struct {
        int used, txs;
        bool notice;
    } cases[] = {
        {0, 300, false},   {299, 300, false}, {300, 300, false}, {301, 300, true},
        {500, 300, true},  {300, 500, false}, {499, 500, false}, {500, 500, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransmittersBeyondTxsNotice(c.used, c.txs), c.notice) << c.used << " of " << c.txs;
}

}  // namespace
}  // namespace wex
