// The controller backups: their names, their bytes, and the fifty kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "files/Backups.h"
#include "tests/files/FileFixture.h"
#ifndef _WIN32
#include "tests/support/OrdinaryUser.h"
#endif

namespace wex::testing {
namespace {

namespace fs = std::filesystem;

constexpr CivilDateTime kChristmasEve{2026, 12, 24, 17, 5, 9};

std::vector<std::string> Names(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& path : paths) names.push_back(FileNameOf(path));
    return names;
}

TEST(BackupFileName, DateTimeVersionAndNumber) {
    struct Case {
        std::string version;
        int number;
        std::string name;
    };
    const Case cases[] = {
        {"111.240B", 1, "2026-12-24_1705_111.240B.wex"},
        {"111.140a", 2, "2026-12-24_1705_111.140a-2.wex"},
        {"111.240/", 1, "2026-12-24_1705_111.240_.wex"},      // a letter no file name may hold
        {"111.240\xC3\xA9", 1, "2026-12-24_1705_111.240__.wex"},  // each byte of a letter beyond ASCII
        {"", 1, "2026-12-24_1705_.wex"},
    };
    for (const Case& c : cases) EXPECT_EQ(BackupFileName(kChristmasEve, c.version, c.number), c.name) << c.version;
}

using Backups = FilesTest;

// The folder is made on the way; a second and third backup in the same minute get numbers.
TEST_F(Backups, CopyIsWrittenAsReadStampedWithItsMomentUnderAFreeName) {
    ImageBytes rich{};
    const Bytes body = RichV51Body();
    std::copy(body.begin(), body.end(), rich.begin());
    TIOBuffer copy = DecodeImage(rich);
    copy.FileVersion.Assign("V5.0");
    const std::string folder = Path("Wex/Backups/");

    const BackupResult first = SaveBackup(folder, copy, kChristmasEve, "111.240B");
    const BackupResult second = SaveBackup(folder, copy, kChristmasEve, "111.240B");
    const BackupResult third = SaveBackup(folder, copy, kChristmasEve, "111.240B");

    ASSERT_EQ(first.error, "");
    EXPECT_EQ(first.path, folder + "2026-12-24_1705_111.240B.wex");
    EXPECT_EQ(FileNameOf(second.path), "2026-12-24_1705_111.240B-2.wex");
    EXPECT_EQ(FileNameOf(third.path), "2026-12-24_1705_111.240B-3.wex");
    TIOBuffer expected = copy;
    expected.FileVersion.Assign("V5.1");
    expected.ModificationDate = EncodeDate(2026, 12, 24);
    expected.ModificationTime = EncodeTime(17, 5, 9);
    for (const BackupResult* saved : {&first, &second, &third})
        EXPECT_EQ(ReadBytes(PathOf(saved->path)), RecordBytes(expected));
}

TEST_F(Backups, AFolderThatCannotBeMadeIsReportedAndNothingWritten) {
    const std::string blocker = Write("taken", Pattern(3));
    const BackupResult saved = SaveBackup(blocker + "/Backups", TIOBuffer{}, kChristmasEve, "111.240B");
    EXPECT_EQ(saved.path, "");
    EXPECT_NE(saved.error.find(blocker), std::string::npos) << saved.error;
    EXPECT_EQ(ReadBytes(PathOf(blocker)), Pattern(3));
}

#ifndef _WIN32
// No name in a folder the user may not search can be looked up, so none ever reads as free.
TEST_F(Backups, AFolderThatCannotBeSearchedIsReported) {
    const std::string folder = Path("Backups");
    fs::create_directory(PathOf(folder));
    test::GiveToOrdinaryUser(PathOf(folder));
    fs::permissions(PathOf(folder), fs::perms::owner_read | fs::perms::owner_write);
    const std::optional<std::string> error = test::RunAsOrdinaryUser([&] {
        const BackupResult saved = SaveBackup(folder, TIOBuffer{}, kChristmasEve, "111.240B");
        return saved.path.empty() ? saved.error : std::string();
    });
    fs::permissions(PathOf(folder), fs::perms::owner_all);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("2026-12-24_1705_111.240B.wex"), std::string::npos) << *error;
}
#endif

// Ordered by date and time, then by number (10 after 2); files of any other name, and a folder
// named like a backup, are neither counted nor removed.
TEST_F(Backups, FiftyNewestAreKeptAndNothingElseIsTouched) {
    const std::string folder = Path("Backups");
    fs::create_directories(PathOf(folder));
    std::vector<std::string> old = {"2025-01-01_0001_111.240B.wex", "2025-01-01_0001_111.240B-2.wex",
                                    "2025-01-01_0001_111.240B-10.wex"};
    for (int minute = 2; minute < 50; ++minute) {
        char name[40];
        std::snprintf(name, sizeof name, "2025-01-01_00%02d_111.240B.wex", minute);
        old.push_back(name);
    }
    for (const std::string& name : old) Write("Backups/" + name, Pattern(4));
    const std::vector<std::string> foreign = {"notes.wex", "2025-01-01_0000_111.240B.wex.bak",
                                              "2024-01-01_0000_111.240B.WEX", "2024-01-01_000_111.240B.wex"};
    for (const std::string& name : foreign) Write("Backups/" + name, Pattern(5));
    fs::create_directory(PathOf(Path("Backups/2019-01-01_0000_111.240B.wex")));

    const BackupResult saved = SaveBackup(folder, TIOBuffer{}, kChristmasEve, "111.240B");

    ASSERT_EQ(saved.error, "");
    const std::vector<std::string> kept = Names(BackupFiles(folder));
    ASSERT_EQ(kept.size(), kBackupsKept);
    EXPECT_EQ(kept.front(), "2025-01-01_0001_111.240B-10.wex");
    EXPECT_EQ(kept.back(), "2026-12-24_1705_111.240B.wex");
    EXPECT_FALSE(fs::exists(PathOf(Path("Backups/" + old[0]))));
    EXPECT_FALSE(fs::exists(PathOf(Path("Backups/" + old[1]))));
    for (const std::string& name : foreign) EXPECT_EQ(ReadBytes(PathOf(Path("Backups/" + name))), Pattern(5)) << name;
    EXPECT_TRUE(fs::is_directory(PathOf(Path("Backups/2019-01-01_0000_111.240B.wex"))));
}

}  // namespace
}  // namespace wex::testing
