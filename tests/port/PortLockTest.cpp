// The lock files of serial ports: the names they go by, a lock taken, refused while its process
// runs, taken over once it has ended, and gone with the port.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "link/port/PortLock.h"

namespace wex {
namespace {

namespace fs = std::filesystem;

class PortLockTest : public testing::Test {
protected:
    PortLockTest() {
        char pattern[] = "/tmp/portlock-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    ~PortLockTest() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A process number that is no process any more.
    static long EndedProcess() {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }

    std::string folder_;
};

TEST_F(PortLockTest, NamesOfADeviceAndOfWhatItsLinkLeadsTo) {
    const std::string link = Path("com1");
    fs::create_symlink("/dev/null", link);
    std::string belowRoot = link;
    std::replace(belowRoot.begin(), belowRoot.end(), '/', '_');
    const struct {
        std::string device;
        std::vector<std::string> names;
    } cases[] = {
        {"/dev/ttyUSB0", {"LCK..ttyUSB0"}},
        {"/dev/pts/3", {"LCK..3", "LCK..pts_3"}},
        {link, {"LCK..com1", "LCK.." + belowRoot, "LCK..null"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LockNames(c.device), c.names) << c.device;
}

// The lock is Qt's: the process number, the program and the machine, one a line; it goes with
// the port.
TEST_F(PortLockTest, ALockTakenNamesThisProcessAndGoesWhenReleased) {
    PortLock lock({folder_});
    std::string holder;
    ASSERT_TRUE(lock.Take("/dev/pts/7", holder));
    const std::string contents = Contents(Path("LCK..pts_7"));
    EXPECT_EQ(contents.substr(0, contents.find('\n')), std::to_string(getpid()));
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 3);
    lock.Release();
    EXPECT_FALSE(fs::exists(Path("LCK..pts_7")));
}

struct HeldCase {
    const char* name;
    bool running;    // the process the lock names still runs: the first of them all
    bool native;     // another program holds the lock file itself locked
    bool taken;
};

TEST_F(PortLockTest, ALockOfAnotherProgramIsHonouredWhileItRuns) {
    const HeldCase cases[] = {
        {"running", true, false, false},
        {"ended", false, false, true},
        {"ended, but its file held", false, true, false},
    };
    for (const HeldCase& c : cases) {
        const std::string path = Path("LCK..ttyS0");
        std::ofstream(path) << (c.running ? 1L : EndedProcess()) << "\nminicom\nhost\n";
        PortLock other({folder_});
        std::string unused;
        if (c.native) {
            // The file is replaced under the other lock, as a program writing its lock right now.
            fs::remove(path);
            ASSERT_TRUE(other.Take("/dev/ttyS0", unused));
            std::ofstream(path) << EndedProcess() << "\n";
        }
        PortLock lock({folder_});
        std::string holder;
        EXPECT_EQ(lock.Take("/dev/ttyS0", holder), c.taken) << c.name;
        if (c.running) {
            EXPECT_NE(holder.find("(PID 1)"), std::string::npos) << holder;
        }
        if (c.taken) {
            const std::string contents = Contents(path);
            EXPECT_EQ(contents.substr(0, contents.find('\n')), std::to_string(getpid())) << c.name;
        }
        lock.Release();
        other.Release();
        fs::remove(path);
    }
}

}  // namespace
}  // namespace wex
