#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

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
// Together they are the local calendar time: turned back into system time they give the clock's
// present second, so a day, month or year off shows at once.
TEST(DayTime, NowIsTheLocalDateAndTime) {
    const std::time_t before = std::time(nullptr);
    const DayStamp now = Now();
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(now.date, std::floor(now.date));
    EXPECT_GE(now.time, 0);
    EXPECT_LT(now.time, 1);

    const CivilDateTime c = DecodeDateTime(now.date + now.time);
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    local.tm_isdst = -1;  // whatever the local rules say for that day
    const std::time_t back = std::mktime(&local);
    EXPECT_GE(back, before);
    EXPECT_LE(back, after);
}

}  // namespace
}  // namespace wex
