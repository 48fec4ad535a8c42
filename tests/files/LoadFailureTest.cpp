#include <cerrno>
#include <cstring>

#include "FileFixture.h"

namespace wex::testing {
namespace {

Bytes Truncated(const std::string& tag, std::size_t size) {
    Bytes b = Pattern(size);
    PutTag(b, tag);
    return b;
}

TEST_F(FilesTest, FailedLoadChangesNothing) {
    const std::string unsupported = kUnsupportedVersionText, disk = kDiskErrorText;
    const std::string tooShort = "Unexpected end of file";
    Bytes length5 = RichV51Body();
    PutTag(length5, "V5.1", 5);
    Bytes lower = RichV51Body();
    PutTag(lower, "v5.1");
    const struct {
        const char* what;
        Bytes bytes;
        FileStatus status;
        std::string message;
    } cases[] = {
        {"empty", {}, FileStatus::OpenFailed, tooShort},
        {"ten bytes", Truncated("V5.1", 10), FileStatus::OpenFailed, tooShort},
        {"tag length 5", length5, FileStatus::UnsupportedVersion, unsupported},
        {"lower-case tag", lower, FileStatus::UnsupportedVersion, unsupported},
        {"other tag", Truncated("V6.0", kImageSize), FileStatus::UnsupportedVersion, unsupported},
        {"tag only", Truncated("V5.1", 11), FileStatus::DiskError, disk},
        {"short V5.1", Truncated("V5.1", kImageSize - 1), FileStatus::DiskError, disk},
        {"short V5.0", Truncated("V5.0", 9890), FileStatus::DiskError, disk},
        {"short V4.0", Truncated("V4.0", 7354), FileStatus::DiskError, disk},
        {"short V3.1", Truncated("V3.1", 100), FileStatus::DiskError, disk},
    };

    // Image, snapshot, name and recent files each in a state of their own, so any change shows.
    const std::string current = Write("current.wex", RichV51Body());
    ASSERT_TRUE(files.LoadConfigFile(current).Ok());
    config.image.IdPS = 9;
    settings.Last1 = "a.wex";
    settings.Last2 = "b.wex";
    const ImageBytes image = EncodeImage(config.image), snapshot = EncodeImage(config.snapshot);
    const auto expectUnchanged = [&](const std::string& what) {
        EXPECT_EQ(EncodeImage(config.image), image) << what;
        EXPECT_EQ(EncodeImage(config.snapshot), snapshot) << what;
        EXPECT_EQ(files.CurrentFileName(), current) << what;
        EXPECT_EQ(settings.Last1, "a.wex") << what;
        EXPECT_EQ(settings.Last2, "b.wex") << what;
    };

    for (const auto& c : cases) {
        const FileResult r = files.LoadConfigFile(Write("bad.wex", c.bytes));
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        expectUnchanged(c.what);
    }
    const FileResult missing = files.LoadConfigFile(Path("missing.wex"));
    EXPECT_EQ(missing.status, FileStatus::OpenFailed);
    EXPECT_EQ(missing.message, std::strerror(ENOENT));
    expectUnchanged("missing");
    const FileResult folder = files.LoadConfigFile(Path(""));
    EXPECT_EQ(folder.status, FileStatus::OpenFailed);
#ifdef _WIN32
    EXPECT_EQ(folder.message, std::strerror(EACCES));  // Windows opens no folder as a file
#else
    EXPECT_EQ(folder.message, std::strerror(EISDIR));
#endif
    expectUnchanged("folder");
}

}  // namespace
}  // namespace wex::testing
