#include <algorithm>
#include <filesystem>

#include "FileFixture.h"

namespace wex::testing {
namespace {

TEST(RecentFiles, UpdateRule) {
    const struct {
        const char *last1, *last2, *path, *new1, *new2;
    } cases[] = {
        {"A", "B", "B", "B", "A"},
        {"A", "B", "A", "A", "B"},
        {"", "", "A", "A", ""},
#ifdef _WIN32
        {"C:\\Sites\\A.wex", "B", "c:/sites/a.WEX", "C:\\Sites\\A.wex", "B"},  // one file to Windows
        {"C:\\Sites\\A.wex", "B", "C:\\Sites\\B.wex", "C:\\Sites\\B.wex", "C:\\Sites\\A.wex"},
#else
        {"A", "B", "a", "a", "A"},  // case-sensitive
        {"/sites/A.wex", "B", "/sites//A.wex", "/sites//A.wex", "/sites/A.wex"},  // names compared as they are
#endif
    };
    for (const auto& c : cases) {
        ProgramSettings s;
        s.Last1 = c.last1;
        s.Last2 = c.last2;
        AddRecentFile(s, c.path);
        EXPECT_EQ(s.Last1, c.new1) << c.path;
        EXPECT_EQ(s.Last2, c.new2) << c.path;
    }
}

TEST_F(FilesTest, OpeningTheSecondRecentFileSwapsThem) {
    const std::string a = Write("a.wex", RichV51Body()), b = Write("b.wex", RichV51Body());
    settings.Last1 = a;
    settings.Last2 = b;
    ASSERT_TRUE(files.LoadConfigFile(settings.Last2).Ok());  // the path lives in what the load rewrites
    EXPECT_EQ(files.CurrentFileName(), b);
    EXPECT_EQ(settings.Last1, b);
    EXPECT_EQ(settings.Last2, a);
}

// A path as the desktop hands it over on Windows ("C:/Sites/a.wex") is kept as Windows writes it, so
// the one file cannot fill both recent-file slots.
TEST_F(FilesTest, PathHandedOverIsKeptInTheSystemsOwnForm) {
    std::string native = Write("a.wex", RichV51Body()), handedOver = native;
#ifdef _WIN32
    std::replace(native.begin(), native.end(), '/', '\\');
    std::replace(handedOver.begin(), handedOver.end(), '\\', '/');
#endif
    settings.Last1 = "b.wex";
    ASSERT_TRUE(files.LoadConfigFile(handedOver).Ok());
    EXPECT_EQ(files.CurrentFileName(), native);
    ASSERT_TRUE(files.LoadConfigFile(native).Ok());
    ASSERT_TRUE(files.SaveConfigFileAs(handedOver).Ok());
    EXPECT_EQ(files.CurrentFileName(), native);
    EXPECT_EQ(settings.Last1, native);
    EXPECT_EQ(settings.Last2, "b.wex");
}

// The scratch name is relative here: it lands in the test folder.
struct InFolder {
    explicit InFolder(const std::string& folder) { std::filesystem::current_path(folder); }
    ~InFolder() { std::filesystem::current_path(home); }
    std::filesystem::path home = std::filesystem::current_path();
};

TEST_F(FilesTest, ScratchFileStaysOutOfRecentFilesOnPlainSaveOnly) {
    const InFolder here(Path(""));
    const std::string scratch = "c:\\tempx.zl2";
    ASSERT_TRUE(files.SaveConfigFileAs(scratch).Ok());
    EXPECT_EQ(settings.Last1, scratch);

    settings.Last1 = "a.wex";
    settings.Last2 = "b.wex";
    EXPECT_TRUE(files.SaveConfigFile(false).Ok());
    EXPECT_EQ(settings.Last1, "a.wex");
    EXPECT_EQ(settings.Last2, "b.wex");
}

TEST(RecentFiles, Caption) {
    const struct {
        const char *path, *caption;
    } cases[] = {
        {"C:\\Configs\\Home\\site1.zlm", "c:\\...\\site1.zlm"},
        {"c:\\site1.zlm", "c:\\site1.zlm"},
        {"C:\\SITE1.WEX", "c:\\site1.wex"},
        {"C:\\ab\\x.wex", "c:\\...\\x.wex"},
        {"site1.wex", "site1.wex"},
        {"/home/ann/a.wex", "/ho.../a.wex"},
        {"/é/x.wex", "/é/x.wex"},  // three characters, four bytes
        {"C:\\Données\\Ü.wex", "c:\\...\\ü.wex"},
    };
    for (const auto& c : cases) EXPECT_EQ(LastFileCaption(c.path), c.caption) << c.path;
}

TEST(RecentFiles, FolderAndFileName) {
    const struct {
        const char *path, *folder, *name;
    } cases[] = {
        {"C:\\a\\b.wex", "C:\\a\\", "b.wex"},
        {"/tmp/x/b.wex", "/tmp/x/", "b.wex"},
        {"C:\\a/b\\c.wex", "C:\\a/b\\", "c.wex"},
        {"b.wex", "", "b.wex"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    }
}

}  // namespace
}  // namespace wex::testing
