#include <gtest/gtest.h>

#include <cmath>

#include "model/DayTime.h"

namespace wex {
namespace {

TEST(DayTime, DaysCountFromThe30thOfDecember1899) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61);  // no 29 February 1900
    EXPECT_EQ(EncodeDate(2025, 12, 24), 46015);
    EXPECT_EQ(EncodeTime(18, 0, 0), 0.75);
    EXPECT_EQ(FormatDate(46015 + 0.7, true), "12/24/2025");
    EXPECT_EQ(FormatTimeHMS(EncodeTime(6, 5, 59)), "06:05:59");
}

// A save stores the two halves apart: the date with no time part, the time with no date part.
TEST(DayTime, NowIsADateAndATimeOfDay) {
    const DayStamp now = Now();
    EXPECT_EQ(now.date, std::floor(now.date));
    EXPECT_GT(now.date, EncodeDate(2024, 1, 1));
    EXPECT_GE(now.time, 0);
    EXPECT_LT(now.time, 1);
}

}  // namespace
}  // namespace wex
