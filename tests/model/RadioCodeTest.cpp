#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/RadioCode.h"

namespace wex {
namespace {

TEST(RadioCode, CodeAndTextConvertBothWays) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, ""}, {1, "L1"}, {2, "H1"}, {5, "H1L2"}, {22, "H3L12"}, {6560, "H12345678"}, {3280, "L12345678"},
        {3320, "H1234L5678"},  // one of the longest texts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodeToText(c.code), c.text) << c.code;
        EXPECT_EQ(TextToCode(c.text), c.code) << c.text;
    }
}

TEST(RadioCode, EveryCodeSurvivesItsText) {
    for (int code = 0; code <= 6560; ++code) {
        const std::string text = CodeToText(code);
        ASSERT_LE(text.size(), 10u) << code;
        ASSERT_EQ(TextToCode(text), code) << text;
    }
}

TEST(RadioCode, CodesWithoutSwitchSettingHaveNoText) {
    EXPECT_EQ(CodeToText(-1), "");
    EXPECT_EQ(CodeToText(6561), "");
}

TEST(RadioCode, TextToCodeReadsUnusualTexts) {
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"L21H3", 22},   // L first, positions in any order
        {"H1L1", 1},     // named in both parts: low wins
        {"H", 0},        {"HL", 0}, {"", 0},
        {"123", 0},      // digits without a letter
        {"3H1", 2},      // leading digits count for nothing
        {"H10", 2},      // 0 names no switch
        {"L1H2L3", 25},  // the H part runs to the end: its later L is skipped, 3 is high
        {"H1H2", 8},     // a second H is skipped, 2 is still high
    };
    for (const auto& c : cases) EXPECT_EQ(TextToCode(c.text), c.code) << c.text;
}

TEST(RadioCode, FilterCutsToTenThenKeepsTheModesCharacters) {
    const struct {
        const char* text;
        int mode;
        const char* kept;
    } cases[] = {
        {"12a3-4", kDecimalChars, "1234"},
        {"0123456789012", kDecimalChars, "0123456789"},
        {"abcdefghij12", kDecimalChars, ""},  // the cut comes first
        {"H12", kDecimalChars, "12"},
        {"0123456789", kCodeTextChars, "012345678"},
        {"H9", kCodeTextChars, "H"},
        {"h1L2", kCodeTextChars, "1L2"},  // upper-casing is the caller's business
        {"H1 L2x", kCodeTextChars, "H1L2"},
        {"L21H3", kCodeTextChars, "L21H3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterCodeChars(c.text, c.mode), c.kept) << c.text << " mode " << c.mode;
}

TEST(RadioCode, IDCodeCarriesTypeAndCode) {
    const struct {
        std::int16_t idCode;
        std::optional<TypedCode> decoded;
    } cases[] = {
        {0, TypedCode{kTypeK52, 0}},        {6560, TypedCode{kTypeK52, 6560}}, {6561, TypedCode{kTypeFire, 0}},
        {13121, TypedCode{kTypeFire, 6560}}, {13122, TypedCode{kTypeR27, 0}},  {17217, TypedCode{kTypeR27, 4095}},
        {17218, std::nullopt},              {-1, std::nullopt},               {-2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idCode);
        EXPECT_EQ(TransmitterType(c.idCode), c.decoded);
        if (c.decoded) {
            EXPECT_EQ(EncodeIDCode(c.decoded->type, c.decoded->code), c.idCode);
        }
    }
}

TEST(RadioCode, PairsThatCannotBeStoredEncodeAsEmpty) {
    EXPECT_EQ(EncodeIDCode(kTypeK52, 6561), kEmptyCode);
    EXPECT_EQ(EncodeIDCode(kTypeR27, 4096), kEmptyCode);
    EXPECT_EQ(EncodeIDCode(kTypeFire, -1), kEmptyCode);
    EXPECT_EQ(EncodeIDCode(3, 0), kEmptyCode);
}

class FindDuplicateCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        image.ResetImage(0);
        image.Transmitter(2).IDCode = 0;            // K52 0
        image.Transmitter(7).IDCode = 25;           // K52 25
        image.Transmitter(9).IDCode = 6561 + 25;    // fire 25
        image.Transmitter(40).IDCode = 6561 + 25;   // fire 25 again
        image.Transmitter(12).IDCode = 13122 + 25;  // R27 25
        image.Transmitter(20).IDCode = 30;          // K52 30
        image.QuitTransmitters[0] = 0;
        image.QuitTransmitters[2] = 30;  // acknowledgement transmitter 3
    }
    TIOBuffer image;
};

TEST_F(FindDuplicateCodeTest, ReportsTheHighestConflict) {
    const std::optional<int> none;
    const struct {
        int code;
        int ownNumber;
        std::optional<int> type;
        int teleQuit;
        int result;
    } cases[] = {
        {0, 1, kTypeK52, 1, 0},      // code 0 never clashes
        {25, 1, kTypeFire, 0, 40},   // not the K52 25 of 7; 40 beats 9
        {25, 40, kTypeFire, 0, 9},   // own entry left out
        {25, 1, kTypeK52, 0, 7},     {25, 1, none, 0, 7}, {25, 1, kTypeR27, 0, 12},
        {26, 1, kTypeK52, 0, 0},     {30, 1, kTypeK52, 0, 20},  // acknowledgement transmitters off
        {30, 1, kTypeK52, 1, 503},   // beats transmitter 20
        {30, 1, none, 1, 503},       {30, 1, kTypeFire, 1, 0}, {30, 1, kTypeR27, 1, 0},
        {30, 503, kTypeK52, 1, 20},  // editing acknowledgement transmitter 3 itself
        {30, 20, kTypeK52, 1, 503},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " own " + std::to_string(c.ownNumber) + " type " +
                     (c.type ? std::to_string(*c.type) : "none") + " telequit " + std::to_string(c.teleQuit));
        image.TeleQuitEnabled = static_cast<std::uint8_t>(c.teleQuit);
        EXPECT_EQ(FindDuplicateCode(image, c.code, c.ownNumber, c.type), c.result);
    }
}

}  // namespace
}  // namespace wex
