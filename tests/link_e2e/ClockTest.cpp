// Setting the clock moves the controller's clock, as its next status datagrams show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "tests/link_e2e/harness/LinkRig.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace wex::e2e {
namespace {

using namespace std::chrono;

sys_seconds Seconds(const CivilDateTime& c) {
    return sys_days{year{c.year} / c.month / c.day} + hours{c.hour} + minutes{c.minute} + seconds{c.second};
}

// ZLClock is "dd.mm.yyyy hh:mm:ss".
CivilDateTime ParseClock(const std::string& text) {
    CivilDateTime c;
    std::sscanf(text.c_str(), "%d.%d.%d %d:%d:%d", &c.day, &c.month, &c.year, &c.hour, &c.minute, &c.second);
    return c;
}

TEST(SetClock, SetsTheControllerClockToThePcClock) {
    ZlsimProcess zlsim({"--interval", "50", "--clock", "2001-02-03T04:05:06"});
    LinkRig rig(zlsim.Path().toStdString(), 4);
    ASSERT_TRUE(rig.WaitForStatus(1));
    ASSERT_THAT(rig.Engine().ZLClock(), testing::StartsWith("03.02.2001 04:05"));

    ASSERT_EQ(rig.SetClock(), "");
    ASSERT_TRUE(zlsim.WaitForLine("clock set"));
    ASSERT_TRUE(rig.WaitForStatus(2));  // the first may have been on its way already

    const auto shown = Seconds(ParseClock(rig.Engine().ZLClock()));
    EXPECT_LE(abs(shown - Seconds(LocalClock())), minutes{1}) << rig.Engine().ZLClock();
}

}  // namespace
}  // namespace wex::e2e
