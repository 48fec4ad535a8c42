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
        {"A", "B", "a", "a", "A"},  // case-sensitive
        {"", "", "A", "A", ""},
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
