#include <cerrno>
#include <cstring>
#include <filesystem>

#include "FileFixture.h"
#include "files/FileFormats.h"

namespace wex::testing {
namespace {

const std::string kTooShortText = "Unexpected end of file";

Bytes Truncated(const std::string& tag, std::size_t size) {
    Bytes b = Pattern(size);
    PutTag(b, tag);
    return b;
}

// Image, snapshot, name and recent files each in a state of their own, so any change a failed
// load makes shows.
class LoadFailureTest : public FilesTest {
protected:
    void SetUp() override {
        current = Write("current.wex", RichV51Body());
        ASSERT_TRUE(files.LoadConfigFile(current).Ok());
        config.image.IdPS = 9;
        settings.Last1 = "a.wex";
        settings.Last2 = "b.wex";
        image = EncodeImage(config.image);
        snapshot = EncodeImage(config.snapshot);
    }
    bool Unchanged() const {
        return EncodeImage(config.image) == image && EncodeImage(config.snapshot) == snapshot &&
               files.CurrentFileName() == current && settings.Last1 == "a.wex" && settings.Last2 == "b.wex";
    }

    std::string current;
    ImageBytes image{}, snapshot{};
};

TEST_F(LoadFailureTest, ChangesNothing) {
    const std::string unsupported = kUnsupportedVersionText, disk = kDiskErrorText;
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
        {"empty", {}, FileStatus::OpenFailed, kTooShortText},
        {"ten bytes", Truncated("V5.1", 10), FileStatus::OpenFailed, kTooShortText},
        {"tag length 5", length5, FileStatus::UnsupportedVersion, unsupported},
        {"lower-case tag", lower, FileStatus::UnsupportedVersion, unsupported},
        {"other tag", Truncated("V6.0", kImageSize), FileStatus::UnsupportedVersion, unsupported},
        {"tag only", Truncated("V5.1", 11), FileStatus::DiskError, disk},
        {"short V5.1", Truncated("V5.1", kImageSize - 1), FileStatus::DiskError, disk},
        {"short V5.0", Truncated("V5.0", 9890), FileStatus::DiskError, disk},
        {"short V4.0", Truncated("V4.0", 7354), FileStatus::DiskError, disk},
        {"short V3.1", Truncated("V3.1", 100), FileStatus::DiskError, disk},
    };
    for (const auto& c : cases) {
        const FileResult r = files.LoadConfigFile(Write("bad.wex", c.bytes));
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_TRUE(Unchanged()) << c.what;
    }
    const FileResult missing = files.LoadConfigFile(Path("missing.wex"));
    EXPECT_EQ(missing.status, FileStatus::OpenFailed);
    EXPECT_EQ(missing.message, std::strerror(ENOENT));
    EXPECT_TRUE(Unchanged()) << "missing";
    const FileResult folder = files.LoadConfigFile(Path(""));
    EXPECT_EQ(folder.status, FileStatus::OpenFailed);
#ifdef _WIN32
    EXPECT_EQ(folder.message, std::strerror(EACCES));  // Windows opens no folder as a file
#else
    EXPECT_EQ(folder.message, std::strerror(EISDIR));
#endif
    EXPECT_TRUE(Unchanged()) << "folder";
}

struct Format {
    const char* tag;
    std::size_t body;
};
void PrintTo(const Format& format, std::ostream* os) { *os << format.tag; }

class CutFileTest : public LoadFailureTest, public ::testing::WithParamInterface<Format> {};

// A file cut off anywhere (a copy interrupted, a stick pulled out) is refused with the message of
// its length and changes nothing; only the whole body loads.
TEST_P(CutFileTest, IsRefusedAtEveryLengthUntilItsBodyIsWhole) {
    const Bytes whole = Truncated(GetParam().tag, GetParam().body);
    const std::string path = Write("cut.wex", whole);
    std::vector<std::size_t> wrong;
    for (std::size_t length = GetParam().body; length-- > 0;) {
        std::filesystem::resize_file(path, length);
        const FileResult r = files.LoadConfigFile(path);
        const bool tagRead = length >= kTagSize;
        if (r.status != (tagRead ? FileStatus::DiskError : FileStatus::OpenFailed) ||
            r.message != (tagRead ? kDiskErrorText : kTooShortText) || !Unchanged())
            wrong.push_back(length);
    }
    ASSERT_TRUE(wrong.empty()) << wrong.size() << " lengths, the longest " << wrong.front();
    EXPECT_TRUE(files.LoadConfigFile(Write("cut.wex", whole)).Ok());
}

INSTANTIATE_TEST_SUITE_P(Formats, CutFileTest,
                         ::testing::Values(Format{"V5.1", kImageSize}, Format{"V5.0", kV50BodySize},
                                           Format{"V4.0", kType3BodySize}),
                         [](const auto& test) { return std::string(test.param.tag).erase(2, 1); });

}  // namespace
}  // namespace wex::testing
