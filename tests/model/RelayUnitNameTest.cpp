#include <gtest/gtest.h>

#include <string>

#include "model/ValueTexts.h"

namespace wex {
namespace {

// Unit r carries its number and the r-th letter of the units' alphabet: A to Z, then a to f.
TEST(RelayUnitName, EveryUnitByNumberAndLetter) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
    for (int unit = 1; unit <= 32; ++unit)
        EXPECT_EQ(RelayUnitName(unit), std::to_string(unit) + " (" + letters[unit - 1] + ")") << unit;
    EXPECT_EQ(RelayUnitName(1), "1 (A)");
    EXPECT_EQ(RelayUnitName(26), "26 (Z)");
    EXPECT_EQ(RelayUnitName(27), "27 (a)");
    EXPECT_EQ(RelayUnitName(32), "32 (f)");
}

}  // namespace
}  // namespace wex
