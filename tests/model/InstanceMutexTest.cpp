#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/InstanceMutex.h"
#include "model/InstanceName.h"

namespace wex {
namespace {

// Which of several starts, each holding its mutex or gone again, may run.
TEST(InstanceMutex, OneHolderPerNameUntilItEnds) {
    const std::string user = InstanceMutexName(InstanceName("wex-test.exe", "C:\\Users\\Ann\\AppData\\Roaming\\Wex\\"));
    const std::string demo = InstanceMutexName(InstanceName("wex-test.exe", "C:\\Temp\\demo\\Wex\\"));
    auto first = std::make_unique<InstanceMutex>(user);
    ASSERT_TRUE(first->Held());
    EXPECT_FALSE(InstanceMutex(user).Held()) << "a second start with the same settings folder";
    EXPECT_TRUE(InstanceMutex(demo).Held()) << "a start with a settings folder of its own";
    EXPECT_TRUE(InstanceMutex(InstanceMutexName("\xC3\x89QUIPE-0123456789abcdef")).Held()) << "a name beyond ASCII";
    first.reset();
    EXPECT_TRUE(InstanceMutex(user).Held()) << "a start after the first has ended";
}

}  // namespace
}  // namespace wex
