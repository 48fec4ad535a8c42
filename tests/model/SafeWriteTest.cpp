// What a save does to the file it replaces, as an ordinary user sees it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "model/SafeRead.h"
#include "model/SafeWrite.h"
#include "model/SafeWriteAside.h"
#include "tests/support/Environment.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OrdinaryUser.h"

namespace wex {
namespace {

namespace fs = std::filesystem;
using test::GiveToOrdinaryUser;
using test::RunAsOrdinaryUser;

constexpr const char* kOld = "previous bytes of the file";
constexpr const char* kNew = "the new bytes";

// The id of a process that has ended.
std::string EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::to_string(child);
}

class SafeWrite : public ::testing::Test {
protected:
    // The settings folder, where a file written in place is first copied, is the test's own.
    void SetUp() override {
        const std::string number = std::to_string(std::random_device{}());
        dir_ = fs::temp_directory_path() / ("wex-safewrite-" + number);
        config_ = fs::temp_directory_path() / ("wex-safewrite-config-" + number);
        for (const fs::path& folder : {dir_, config_, config_ / "Wex"}) {
            fs::create_directories(folder);
            GiveToOrdinaryUser(folder);
        }
        test::SetEnvironment("APPDATA", nullptr);
        test::SetEnvironment("XDG_CONFIG_HOME", config_.c_str());
    }
    void TearDown() override {
        for (const fs::path& folder : {dir_, dir_ / "real", config_ / "Wex"})
            if (fs::exists(folder)) fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(dir_);
        fs::remove_all(config_);
        test::SetEnvironment("XDG_CONFIG_HOME", nullptr);
    }

    // A file of the ordinary user's, unless the test gives it to root.
    fs::path Make(const std::string& name, const std::string& bytes, fs::perms mode, bool ownedByUser = true) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        if (ownedByUser) GiveToOrdinaryUser(path);
        fs::permissions(path, mode);
        return path;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static fs::perms Mode(const fs::path& path) { return fs::status(path).permissions(); }
    std::set<std::string> Names(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }
    // The save as the ordinary user: empty on success, else the reason; "<not run>" when the
    // step could not run as that user.
    static std::string SaveAsUser(const fs::path& path, const std::string& data) {
        return RunAsOrdinaryUser([&] { return WriteFileReplacing(path.string(), data); }).value_or("<not run>");
    }

    fs::path dir_, config_;
};

TEST_F(SafeWrite, ReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsual) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755), fs::perms(0664)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const fs::path file = Make("site.wex", kOld, mode);
        ASSERT_EQ(SaveAsUser(file, kNew), "");
        EXPECT_EQ(Read(file), kNew);
        EXPECT_EQ(Mode(file), mode);
        EXPECT_EQ(Names(dir_), std::set<std::string>{"site.wex"});
        fs::remove(file);
    }
    const mode_t umask = ::umask(0);
    ::umask(umask);
    ASSERT_EQ(SaveAsUser(dir_ / "new.wex", kNew), "");
    EXPECT_EQ(Read(dir_ / "new.wex"), kNew);
    EXPECT_EQ(Mode(dir_ / "new.wex"), fs::perms(0666 & ~umask));
}

TEST_F(SafeWrite, FileTheUserMayNotWriteIsRefusedAndKept) {
    struct Case {
        const char* name;
        fs::perms mode;
        bool ownedByUser;
        fs::perms folderMode;
    };
    const Case cases[] = {
        {"read-only file of the user's", fs::perms(0444), true, fs::perms(0755)},
        {"read-only file in a locked folder", fs::perms(0444), true, fs::perms(0555)},
        {"file of another user", fs::perms(0644), false, fs::perms(0755)},
        {"file of another user, readable only", fs::perms(0600), false, fs::perms(0755)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.ownedByUser && ::geteuid() != 0) continue;  // only root can make a file of another user's
        const fs::path file = Make("ro.wex", kOld, c.mode, c.ownedByUser);
        fs::permissions(dir_, c.folderMode);
        EXPECT_NE(SaveAsUser(file, kNew), "");
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(Read(file), kOld);
        EXPECT_EQ(Mode(file), c.mode);
        EXPECT_EQ(Names(dir_), std::set<std::string>{"ro.wex"});
        fs::remove(file);
    }
}

TEST_F(SafeWrite, SymbolicLinkStaysAndTheFileItNamesIsReplaced) {
    fs::create_directory(dir_ / "real");
    const fs::path target = dir_ / "real" / "site.wex";
    struct Case {
        const char* name;
        fs::path link;  // its text
        bool chain;     // through a second link
    };
    const Case cases[] = {
        {"relative", "real/site.wex", false},
        {"absolute", target, false},
        {"two links", "middle.lnk", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make("real/site.wex", kOld, fs::perms(0600));
        if (c.chain) fs::create_symlink("real/site.wex", dir_ / "middle.lnk");
        fs::create_symlink(c.link, dir_ / "site.wex");
        ASSERT_EQ(WriteFileReplacing((dir_ / "site.wex").string(), kNew), "");
        EXPECT_EQ(fs::read_symlink(dir_ / "site.wex"), c.link);
        EXPECT_EQ(Read(target), kNew);
        EXPECT_EQ(Mode(target), fs::perms(0600));
        EXPECT_EQ(Names(dir_ / "real"), std::set<std::string>{"site.wex"});
        fs::remove(dir_ / "site.wex");
        fs::remove(dir_ / "middle.lnk");
    }
    // A link to a file not there yet creates that file.
    fs::remove(target);
    fs::create_symlink("real/site.wex", dir_ / "site.wex");
    ASSERT_EQ(WriteFileReplacing((dir_ / "site.wex").string(), kNew), "");
    EXPECT_TRUE(fs::is_symlink(dir_ / "site.wex"));
    EXPECT_EQ(Read(target), kNew);
}

// The kernel's own rule for links in shared folders such as /tmp, which it applies only where it is
// switched on: a save by root (or by anyone) never writes through another user's link there.
TEST_F(SafeWrite, LinkInASharedFolderIsFollowedOnlyWhereTheKernelWould) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links of another user's";
    struct Case {
        const char* name;
        fs::perms folderMode;
        bool linkOfTheUser;    // else of the ordinary user, not the saver
        bool folderOfTheUser;  // else of the ordinary user
        bool followed;
    };
    const Case cases[] = {
        {"another's link in a sticky folder anyone may write", fs::perms(01777), false, true, false},
        {"the saver's own link there", fs::perms(01777), true, true, true},
        {"a link of the folder's owner", fs::perms(01777), false, false, true},
        {"a folder anyone may write, not sticky", fs::perms(0777), false, true, true},
        {"a sticky folder only its owner may write", fs::perms(01755), false, true, true},
    };
    fs::create_directory(dir_ / "real");
    const fs::path shared = dir_ / "shared";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = Make("real/site.wex", kOld, fs::perms(0644), false);
        fs::create_directory(shared);
        if (!c.folderOfTheUser) GiveToOrdinaryUser(shared);
        fs::create_symlink(target, shared / "site.wex");
        if (!c.linkOfTheUser) GiveToOrdinaryUser(shared / "site.wex");
        fs::permissions(shared, c.folderMode);
        const std::string error = WriteFileReplacing((shared / "site.wex").string(), kNew);
        EXPECT_EQ(error.empty(), c.followed) << error;
        EXPECT_EQ(Read(target), c.followed ? kNew : kOld);
        EXPECT_TRUE(fs::is_symlink(shared / "site.wex"));
        fs::remove_all(shared);
    }
}

TEST_F(SafeWrite, LinkCycleIsAnError) {
    fs::create_symlink("b.lnk", dir_ / "a.lnk");
    fs::create_symlink("a.lnk", dir_ / "b.lnk");
    EXPECT_NE(WriteFileReplacing((dir_ / "a.lnk").string(), kNew), "");
    EXPECT_EQ(Names(dir_), (std::set<std::string>{"a.lnk", "b.lnk"}));
}

// The folder takes no new file, so there is no room for a temporary: the file is written in place.
TEST_F(SafeWrite, LockedFolderWithAWritableFileIsWrittenInPlace) {
    const std::string longer = std::string(kOld) + std::string(5000, '+');
    for (const std::string& data : {std::string(kNew), longer}) {
        SCOPED_TRACE(data.size());
        const fs::path file = Make("site.wex", kOld, fs::perms(0640));
        fs::permissions(dir_, fs::perms(0555));
        EXPECT_EQ(SaveAsUser(file, data), "");
        EXPECT_EQ(SaveAsUser(dir_ / "other.wex", data) == "", false);  // and no new file there
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(Read(file), data);
        EXPECT_EQ(Mode(file), fs::perms(0640));
        EXPECT_EQ(Names(dir_), std::set<std::string>{"site.wex"});
        EXPECT_EQ(Names(config_ / "Wex"), std::set<std::string>{});  // the copy put aside is gone
        fs::remove(file);
    }
}

// Neither a temporary beside the file nor a copy aside: the file is not touched at all.
TEST_F(SafeWrite, WriteInPlaceWithoutRoomForTheCopyIsRefused) {
    const fs::path file = Make("site.wex", kOld, fs::perms(0640));
    fs::permissions(dir_, fs::perms(0555));
    fs::permissions(config_ / "Wex", fs::perms(0555));
    EXPECT_NE(SaveAsUser(file, kNew), "");
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Read(file), kOld);
}

// A write in place that was cut short (the program killed) left a mixed file and its copy aside:
// the next start, or the next load or save of that file, begins from the previous content again.
TEST_F(SafeWrite, WriteInPlaceCutShortIsPutBackAtTheNextStartLoadOrSave) {
    for (const char* next : {"start", "load", "save"}) {
        SCOPED_TRACE(next);
        const fs::path file = Make("site.wex", kOld, fs::perms(0640));
        std::error_code ec;
        ASSERT_FALSE(PutAside(SaveTarget(file.string(), ec), kOld));
        ASSERT_EQ(Names(config_ / "Wex").size(), 1u);
        const std::string aside = *Names(config_ / "Wex").begin();
        std::ofstream(config_ / "Wex" / (aside + ".~" + EndedProcess() + "-3.tmp")) << "a copy cut short";
        std::ofstream(file, std::ios::binary) << "the new by" << std::string(kOld).substr(10);  // mixed
        std::string read;
        if (next == std::string("start")) {
            RestoreInterruptedWrites();
            EXPECT_EQ(Read(file), kOld);
        } else if (next == std::string("load")) {
            ASSERT_FALSE(ReadWholeFile(file.string(), 1000, read));
            EXPECT_EQ(read, kOld);
        } else {
            ASSERT_EQ(WriteFileReplacing(file.string(), kNew), "");
            EXPECT_EQ(Read(file), kNew);
        }
        EXPECT_EQ(Names(config_ / "Wex"), std::set<std::string>{});
        fs::remove(file);
    }
}

// Another program's write in place that is still going on is left to it.
TEST_F(SafeWrite, WriteInPlaceOfARunningProgramIsNotPutBack) {
    const fs::path file = Make("site.wex", kOld, fs::perms(0640));
    int done[2], finish[2];
    ASSERT_EQ(::pipe(done), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {  // puts the content aside, then waits as if still writing
        std::error_code ec;
        char byte = PutAside(SaveTarget(file.string(), ec), kOld) ? 0 : 1;
        if (::write(done[1], &byte, 1) != 1 || ::read(finish[0], &byte, 1) != 1) ::_exit(1);
        ::_exit(0);
    }
    char putAside = 0;
    ASSERT_EQ(::read(done[0], &putAside, 1), 1);
    ASSERT_EQ(putAside, 1);
    std::ofstream(file, std::ios::binary) << kNew;  // the other program's write so far
    RestoreInterruptedWrites();
    EXPECT_EQ(Read(file), kNew);
    ASSERT_EQ(::write(finish[1], "x", 1), 1);
    ::waitpid(writer, nullptr, 0);  // it ended without finishing: now the copy is put back
    RestoreInterruptedWrites();
    EXPECT_EQ(Read(file), kOld);
    EXPECT_EQ(Names(config_ / "Wex"), std::set<std::string>{});
    for (const int fd : {done[0], done[1], finish[0], finish[1]}) ::close(fd);
}

TEST_F(SafeWrite, FailedWriteInPlacePutsThePreviousBytesBack) {
    const fs::path file = Make("site.wex", kOld, fs::perms(0644));
    fs::permissions(dir_, fs::perms(0555));
    std::string error;
    {
        const test::FileSizeLimit full(4096);
        error = SaveAsUser(file, std::string(10000, 'x'));
    }
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_NE(error, "");
    EXPECT_EQ(Read(file), kOld);
    EXPECT_EQ(Names(config_ / "Wex"), std::set<std::string>{});
}

TEST_F(SafeWrite, FailedWriteLeavesThePreviousFileAndNoTemporary) {
    const fs::path file = Make("site.wex", kOld, fs::perms(0644));
    std::string error;
    {
        const test::FileSizeLimit full(4096);
        error = WriteFileReplacing(file.string(), std::string(10000, 'x'));
    }
    EXPECT_NE(error, "");
    EXPECT_EQ(Read(file), kOld);
    EXPECT_EQ(Names(dir_), std::set<std::string>{"site.wex"});
}

TEST_F(SafeWrite, ReplacedFileKeepsItsOwnerWhereTheUserMaySetIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may keep a file of another user's owner";
    const fs::path file = Make("site.wex", kOld, fs::perms(0640));  // the ordinary user's
    ASSERT_EQ(WriteFileReplacing(file.string(), kNew), "");  // written by root
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, test::TheOrdinaryUser().uid);
    EXPECT_EQ(st.st_gid, test::TheOrdinaryUser().gid);
    EXPECT_EQ(Mode(file), fs::perms(0640));
}

// Only names of the form the save gives its temporaries, and only of the file saved, are taken away.
// A temporary names its writer: one whose writer still runs belongs to a save still going on.
TEST_F(SafeWrite, TemporariesLeftByASaveCutShortGoAtTheNextSaveOrLoad) {
    const std::string killed = "site.wex.~" + EndedProcess() + "-42.tmp";
    const std::string running = "site.wex.~" + std::to_string(::getppid()) + "-43.tmp";
    for (const char* next : {"save", "load"}) {
        SCOPED_TRACE(next);
        const fs::path file = Make("site.wex", kOld, fs::perms(0644));
        for (const std::string& name :
             {std::string("site.wex.~7.tmp"), std::string("site.wex.~123456.tmp"), killed, running,
              std::string("site.wex.~1234567.tmp"), std::string("site.wex.~x.tmp"), std::string("other.wex.~5.tmp"),
              std::string("siteXwex.~5.tmp")})
            Make(name, "left over", fs::perms(0644));
        fs::create_directories(dir_ / "site.wex.~8.tmp");
        std::string read;
        if (next == std::string("save"))
            ASSERT_EQ(WriteFileReplacing(file.string(), kNew), "");
        else
            ASSERT_FALSE(ReadWholeFile(file.string(), 100, read));
        EXPECT_EQ(Names(dir_), (std::set<std::string>{"site.wex", running, "site.wex.~1234567.tmp", "site.wex.~x.tmp",
                                                      "other.wex.~5.tmp", "siteXwex.~5.tmp", "site.wex.~8.tmp"}));
    }
}

// Saves of the program's own files killed halfway leave temporaries, and copies aside cut short;
// once their process has ended, the next start takes them away, in the settings folder and in
// the folders below it (the backups).
TEST_F(SafeWrite, NextStartTakesAwayWhatKilledSavesOfItsOwnFilesLeft) {
    const std::string ended = EndedProcess(), running = std::to_string(::getppid());
    const fs::path settings = config_ / "Wex", backups = settings / "Backups";
    fs::create_directory(backups);
    const struct {
        fs::path path;
        bool stays;
    } files[] = {
        {settings / "WEX5.INI", true},
        {settings / ("WEX5.INI.~" + ended + "-12.tmp"), false},
        {settings / ("WEX5.INI.~" + running + "-13.tmp"), true},  // a save still going on
        {settings / "WEX5.INI.~77.tmp", false},                  // of an earlier version
        {settings / ("InPlace-0123456789abcdef.sav.~" + ended + "-5.tmp"), false},
        {settings / "notes.tmp", true},
        {backups / ("2026-12-24_1705_111.240B.wex.~" + ended + "-9.tmp"), false},  // a backup never finished
        {backups / "2026-12-24_1700_111.240B.wex", true},
    };
    for (const auto& f : files) std::ofstream(f.path) << "left";
    RestoreInterruptedWrites();
    for (const auto& f : files) EXPECT_EQ(fs::exists(f.path), f.stays) << f.path;
}

TEST_F(SafeWrite, WhatIsNoFileIsNeverReplaced) {
    fs::create_directory(dir_ / "folder.wex");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.wex").c_str(), 0600), 0);  // stands for a device as well
    for (const char* name : {"folder.wex", "pipe.wex"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WriteFileReplacing((dir_ / name).string(), kNew), "Not a regular file");
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.wex"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.wex"));
    EXPECT_EQ(Names(dir_), (std::set<std::string>{"folder.wex", "pipe.wex"}));
}

}  // namespace
}  // namespace wex
