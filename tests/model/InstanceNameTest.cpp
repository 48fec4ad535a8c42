#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "model/InstanceName.h"
#include "model/Utf8Path.h"

namespace wex {
namespace {

// Two spellings of settings folders, and whether the system takes them for one folder.
struct FolderPair {
    const char* what;
    std::string a;
    std::string b;
    bool sameFolder;
};
void PrintTo(const FolderPair& pair, std::ostream* os) { *os << pair.what << ": " << pair.a << " | " << pair.b; }

std::string WorkingFolder() { return Utf8OfPath(std::filesystem::current_path()).value(); }

#ifdef _WIN32
const std::string kHome = "C:\\Users\\Ann\\AppData\\Roaming";
#else
const std::string kHome = "/home/ann/.config";
#endif
const std::string kSep(1, kPathSeparator);
const std::string kUser = kHome + kSep + "Wex" + kSep;

std::vector<FolderPair> FolderPairs() {
    std::vector<FolderPair> pairs = {
        {"the same spelling", kUser, kUser, true},
        {"without the closing separator", kUser, kHome + kSep + "Wex", true},
        {"with . and .. steps", kUser, kHome + kSep + "." + kSep + "x" + kSep + ".." + kSep + "Wex" + kSep, true},
        {"relative to the working folder", "demo" + kSep + "Wex" + kSep, WorkingFolder() + kSep + "demo" + kSep + "Wex", true},
        {"the demo's folder", kUser, "/tmp/tmp.Xy12/appdata/Wex/", false},
        {"the parent folder", kUser, kHome + kSep, false},
        {"a folder whose name only begins alike", kUser, kHome + kSep + "Wex2" + kSep, false},
        {"letters beyond ASCII", kHome + kSep + "\xC5\x81\xC3\xB3" "d\xC5\xBA" + kSep, kHome + kSep + "Lodz" + kSep, false},
#ifdef _WIN32
        {"other letter case", kUser, "c:\\users\\ann\\appdata\\roaming\\wex\\", true},
        {"forward slashes", kUser, "C:/Users/Ann/AppData/Roaming/Wex/", true},
#else
        {"other letter case", kUser, "/home/ann/.config/wex/", false},
#endif
    };
    return pairs;
}

class InstanceNameFolders : public ::testing::TestWithParam<FolderPair> {};

TEST_P(InstanceNameFolders, OneNamePerFolderAsTheSystemTellsThemApart) {
    const FolderPair& pair = GetParam();
    EXPECT_EQ(InstanceName("wex", pair.a) == InstanceName("wex", pair.b), pair.sameFolder);
}

INSTANTIATE_TEST_SUITE_P(Spellings, InstanceNameFolders, ::testing::ValuesIn(FolderPairs()));

// The name begins with the upper-cased file name of the executable and holds nothing a mutex
// name in the local namespace or a socket's file name may not hold.
TEST(InstanceName, IsTheUpperCasedProgramAndAKeyOfTheFolder) {
    const std::string name = InstanceName("wex.exe", kUser);
    ASSERT_EQ(name.rfind("WEX.EXE-", 0), 0u) << name;
    const std::string key = name.substr(8);
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
    EXPECT_NE(InstanceName("wex2.exe", kUser), name);
    EXPECT_EQ(InstanceMutexName(name), "Local\\" + name);
}

}  // namespace
}  // namespace wex
