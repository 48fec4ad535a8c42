#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/RadioCode.h"
#include "model/TransmitterRules.h"

namespace wex {
namespace {

const std::optional<int> kNoType;

TEST(TransmitterRules, DecimalCodesAreFilteredAndClampedByType) {
    const struct {
        const char* typed;
        std::optional<int> type;
        std::optional<int> code;
    } cases[] = {
        {"7000", kTypeK52, 6560}, {"7000", kTypeFire, 6560}, {"5000", kTypeR27, 4095},
        {"4095", kTypeR27, 4095}, {"12x3", kTypeK52, 123},   {"0", kTypeK52, 0},
        {"", kTypeK52, std::nullopt}, {"abc", kTypeK52, std::nullopt},
        {"7000", kNoType, 7000},                     // nothing to clamp to without a type
        {"9999999999", kNoType, 2147483647},         // ten digits do not overflow
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e912", kTypeK52, 1},  // ten characters, not ten bytes
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalCode(c.typed, c.type), c.code) << c.typed;
}

TEST(TransmitterRules, SwitchTextsAreUpperCasedAndFiltered) {
    const struct {
        const char* typed;
        std::optional<int> code;
    } cases[] = {
        {"l21h3", 22}, {"H12345678", 6560}, {"h1l1", 1}, {"H9", 0}, {"x", 0}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SwitchTextCode(c.typed), c.code) << c.typed;
    EXPECT_EQ(CodeToText(*SwitchTextCode("l21h3")), "H3L12");  // the normal form shown back
}

TEST(TransmitterRules, OnlyEightSwitchTypesHaveASwitchText) {
    EXPECT_TRUE(HasSwitchText(kTypeK52));
    EXPECT_TRUE(HasSwitchText(kTypeFire));
    EXPECT_FALSE(HasSwitchText(kTypeR27));
    EXPECT_FALSE(HasSwitchText(kNoType));
}

TEST(TransmitterRules, ExtendedNumberKeysAndStoredForm) {
    EXPECT_EQ(ExtNumberKey(U'a'), 'A');
    EXPECT_EQ(ExtNumberKey(U'Z'), 'Z');
    EXPECT_EQ(ExtNumberKey(U'7'), '7');
    EXPECT_EQ(ExtNumberKey(U' '), ' ');
    EXPECT_EQ(ExtNumberKey(U'-'), std::nullopt);
    EXPECT_EQ(ExtNumberKey(U'\u00e9'), std::nullopt);
    EXPECT_EQ(ExtNumberText("b-\u00e92 c"), "B2 C");

    const struct {
        const char* text;
        const char* stored;
    } cases[] = {
        {"A1", "00A1"}, {" 7 ", "0070"}, {"    ", "0000"}, {"", "0000"}, {"AB12X", "AB12"}, {"1234", "1234"},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredExtNumber(c.text), c.stored) << '"' << c.text << '"';
}

TEST(TransmitterRules, PagerBedPacksBedAndGroup) {
    EXPECT_EQ(PackPagerBed(7, 12), 127);
    EXPECT_EQ(PackPagerBed(9, 24), 249);
    EXPECT_EQ(PackPagerBed(15, 0), 9);
}

}  // namespace
}  // namespace wex
