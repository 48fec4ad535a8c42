#include "FileFixture.h"
#ifndef _WIN32
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OrdinaryUser.h"
#endif

namespace wex::testing {
namespace {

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
    // The fixed text, then the system's reason.
    static std::string Reported(std::errc reason) {
        return std::string(kDiskErrorText) + ": " + std::make_error_code(reason).message();
    }
    void ExpectFailureReported(const FileResult& r, std::errc reason) {
        EXPECT_EQ(r.status, FileStatus::DiskError);
        EXPECT_EQ(r.message, Reported(reason));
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
#ifdef _WIN32
    ExpectFailureReported(files.SaveConfigFileAs(notAFolder + "/site.wex"), std::errc::no_such_file_or_directory);
#else
    ExpectFailureReported(files.SaveConfigFileAs(notAFolder + "/site.wex"), std::errc::not_a_directory);
#endif
    EXPECT_EQ(config.image.ModificationDate, kClockNow.date);  // stamped before the write, and kept
}

#ifndef _WIN32
TEST_F(SaveFailureTest, FullDiskLeavesThePreviousFileIntact) {
    const Bytes before = ReadBytes(target);
    FileResult r;
    {
        const test::FileSizeLimit full(4096);
        r = files.SaveConfigFile(false);
    }
    ExpectFailureReported(r, std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(target), before);
}

// The save over a file of someone else's is refused, not carried out by a rename beside it.
TEST_F(SaveFailureTest, FileTheUserMayNotWriteIsRefusedAndKept) {
    const Bytes before = ReadBytes(target);
    std::filesystem::permissions(target, std::filesystem::perms(0444));
    test::GiveToOrdinaryUser(Path(""));
    const std::optional<std::string> message =
        test::RunAsOrdinaryUser([this] { return files.SaveConfigFileAs(target).message; });
    EXPECT_EQ(message, Reported(std::errc::permission_denied));
    EXPECT_EQ(ReadBytes(target), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("")), std::filesystem::directory_iterator()), 1);
}
#endif

}  // namespace
}  // namespace wex::testing
