#include <csignal>

#include <sys/resource.h>

#include "FileFixture.h"

namespace wex::testing {
namespace {

// Simulates a full disk for this process: writes beyond `bytes` fail (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

class SaveFailureTest : public FilesTest {
protected:
    void SetUp() override {
        target = Write("site.wex", RichV51Body());
        ASSERT_TRUE(files.LoadConfigFile(target).Ok());
        config.image.Transmitter(8).IDCode = 42;
        config.image.FileVersion.Assign("X");
        settings.Last1 = "a.wex";
        settings.Last2 = "b.wex";
        snapshot = EncodeImage(config.snapshot);
    }
    void ExpectFailureReported(const FileResult& r) {
        EXPECT_EQ(r.status, FileStatus::DiskError);
        EXPECT_EQ(r.message, kDiskErrorText);
        EXPECT_EQ(EncodeImage(config.snapshot), snapshot);
        EXPECT_TRUE(config.IsModified());
        EXPECT_EQ(files.CurrentFileName(), target);
        EXPECT_EQ(settings.Last1, "a.wex");
        EXPECT_EQ(settings.Last2, "b.wex");
        EXPECT_EQ(config.image.FileVersion.Bytes(), "V5.1");  // set before the write, and kept
    }
    std::string target;
    ImageBytes snapshot{};
};

TEST_F(SaveFailureTest, FolderThatCannotExist) {
    const std::string notAFolder = Write("plain-file", {1, 2, 3});
    ExpectFailureReported(files.SaveConfigFileAs(notAFolder + "/site.wex"));
    EXPECT_EQ(config.image.ModificationDate, kClockNow.date);  // stamped before the write, and kept
}

TEST_F(SaveFailureTest, FullDiskLeavesThePreviousFileIntact) {
    const Bytes before = ReadBytes(target);
    FileResult r;
    {
        const FileSizeLimit full(4096);
        r = files.SaveConfigFile(false);
    }
    ExpectFailureReported(r);
    EXPECT_EQ(ReadBytes(target), before);
}

}  // namespace
}  // namespace wex::testing
