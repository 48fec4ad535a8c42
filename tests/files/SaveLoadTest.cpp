#include <algorithm>
#include <cstring>
#include <filesystem>

#include "FileFixture.h"
#include "model/Utf8Path.h"

namespace wex::testing {
namespace {

TEST_F(FilesTest, V51LoadAndKeepStampSaveGiveBackTheSameBytes) {
    const Bytes body = RichV51Body();
    Bytes file = body;
    file.insert(file.end(), {'t', 'a', 'i', 'l'});  // bytes after the body are ignored
    const std::string path = Write("site.wex", file);

    ASSERT_TRUE(files.LoadConfigFile(path).Ok());
    EXPECT_EQ(RecordBytes(config.image), body);
    EXPECT_FALSE(config.IsModified());
    EXPECT_EQ(files.CurrentFileName(), path);
    EXPECT_EQ(settings.Last1, path);

    ASSERT_TRUE(files.SaveConfigFile(true).Ok());
    EXPECT_EQ(ReadBytes(path), body);
}

TEST_F(FilesTest, StampingSaveChangesOnlyTheModificationStamps) {
    const Bytes body = RichV51Body();
    const std::string path = Write("site.wex", body);
    ASSERT_TRUE(files.LoadConfigFile(path).Ok());

    ASSERT_TRUE(files.SaveConfigFile(false).Ok());
    const Bytes saved = ReadBytes(path);
    ASSERT_EQ(saved.size(), kImageSize);
    Bytes unstamped = saved;
    std::copy_n(body.begin() + 11, 8, unstamped.begin() + 11);
    std::copy_n(body.begin() + 27, 8, unstamped.begin() + 27);
    EXPECT_EQ(unstamped, body);
    double date, time;
    std::memcpy(&date, &saved[11], 8);
    std::memcpy(&time, &saved[27], 8);
    EXPECT_EQ(date, kClockNow.date);
    EXPECT_EQ(time, kClockNow.time);
    EXPECT_FALSE(config.IsModified());
}

TEST_F(FilesTest, SaveAsWritesV51UnderTheChosenName) {
    Bytes v50 = RecordBytes(config.image);
    v50.resize(9891);
    PutTag(v50, "V5.0");
    const std::string old = Write("old.wex", v50);
    ASSERT_TRUE(files.LoadConfigFile(old).Ok());
    config.image.IdZL = 7;

    const std::string chosen = Path("new.wex");
    ASSERT_TRUE(files.SaveConfigFileAs(chosen).Ok());
    const Bytes saved = ReadBytes(chosen);
    ASSERT_EQ(saved.size(), kImageSize);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 5), (Bytes{4, 'V', '5', '.', '1'}));
    EXPECT_EQ(config.image.ModificationDate, kClockNow.date);
    EXPECT_EQ(files.CurrentFileName(), chosen);
    EXPECT_EQ(settings.Last1, chosen);
    EXPECT_EQ(settings.Last2, old);
    EXPECT_FALSE(config.IsModified());
}

// Paths are UTF-8 whatever the platform's own encoding of file names.
// Ł, ź and Ω have no form in Windows-1252: Windows finds them only through the wide API.
TEST_F(FilesTest, FolderAndFileNamesWithAccents) {
    const std::string folder = Path("Donn\u00E9es \u0141\u00F3d\u017A");
    std::filesystem::create_directory(PathOf(folder));
    const std::string path = folder + kPathSeparator + "R\u00E9sidence \u00DC \u03A9.wex";
    config.image.IdZL = 7;
    ASSERT_TRUE(files.SaveConfigFileAs(path).Ok());
    EXPECT_EQ(ReadBytes(PathOf(path)).size(), kImageSize);
    config.Renew(settings.Lang);
    ASSERT_TRUE(files.LoadConfigFile(path).Ok());
    EXPECT_EQ(config.image.IdZL, 7);
    EXPECT_EQ(settings.Last1, path);
}

TEST_F(FilesTest, SaveBeforeAnyFileAsksForSaveAs) {
    const ImageBytes before = EncodeImage(config.image);
    EXPECT_EQ(files.SaveConfigFile(false).status, FileStatus::NeedsSaveAs);
    EXPECT_EQ(EncodeImage(config.image), before);
}

}  // namespace
}  // namespace wex::testing
