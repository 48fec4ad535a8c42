#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>

#include "model/Settings.h"
#include "model/Utf8Path.h"
#include "tests/support/Environment.h"
#include "tests/support/SystemSample.h"
#ifndef _WIN32
#include <unistd.h>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/OrdinaryUser.h"
#endif

namespace wex {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wex-settings-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path() const { return (dir_ / "WEX5.INI").string(); }

    static void Write(const std::string& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Its lines end in "\n" here; on Windows the program writes "\r\n", as Windows does.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::size_t cr; (cr = text.find("\r\n")) != std::string::npos;) text.erase(cr, 1);
        return text;
    }
    // The value of the first "key=" line, nullopt when there is none.
    static std::optional<std::string> Value(const std::string& file, const std::string& key) {
        const std::string start = key + "=";
        for (std::size_t pos = 0; pos < file.size();) {
            const std::size_t end = std::min(file.find('\n', pos), file.size());
            const std::string line = file.substr(pos, end - pos);
            if (line.rfind(start, 0) == 0) return line.substr(start.size());
            pos = end + 1;
        }
        return std::nullopt;
    }

    fs::path dir_;
};

// The system's encoding: stored, read and written as in the code page the tests run under.
const test::SystemSample& Sample() { return test::SystemEncodingSample(); }

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    const ProgramSettings loaded = LoadSettings(Path());
    EXPECT_EQ(loaded, ProgramSettings{});
    EXPECT_EQ(loaded.Lang, 3);
    EXPECT_EQ(loaded.QuitIDs, 32);
    EXPECT_EQ(loaded.GridWid[4], 78);
}

TEST_F(SettingsFile, StoredValuesAreMappedOnReadingAndWrittenBackSo) {
    struct Case {
        const char* section;
        const char* key;
        std::string stored;
        std::string written;
    };
    const std::string fifty = "ABCDEFGHIJ" "KLMNOPQRST" "UVWXYZabcd" "efghijklmn" "opqrstuvwx";
    const Case cases[] = {
        {"Config", "Lang", "2", "3"},
        {"Config", "Lang", "7", "3"},
        {"Config", "Lang", "1", "1"},
        {"Config", "GridWid5", "20", "30"},
        {"Config", "GridWid5", "151", "30"},
        {"Config", "GridWid5", "150", "150"},
        {"Config", "GridWid1", "30", "30"},
        {"Config", "GridWid2", "wide", "89"},
        {"Config", "CablePort", "7", "0"},
        {"Config", "CablePort", "4", "4"},
        {"Config", "ModemPort", "-1", "0"},
        {"Config", "TypeZL", "3", "3"},
        {"Config", "TypeZL", "3x", "4"},
        {"Config", "TXs", "", "500"},
        {"Config", "Slaves", "99999999999", "32"},
        {"Config", "DatUS", "5", "1"},
        {"Config", "ModemTyp", "yes", "0"},
        {"Config", "QuitIDs", "5", "32"},
        {"Config", "Version", "V4.0", "V5.1"},
        {"Config", "AccessCode", "09", "09"},
        {"Config", "AccessCode", "123", "47"},
        {"Config", "AccessCode", "4a", "47"},
        {"Utilis", "Str1", fifty, fifty.substr(0, 40)},
        {"Utilis", "Str3", std::string(39, 'x') + " y", std::string(39, 'x')},  // no blank left at the end
        // the system's encoding read as such; the cut counts characters, not bytes
        {"Utilis", "Str2", Repeated(Sample().letterStored, 45), Repeated(Sample().letterWritten, 40)},
        {"Utilis", "FntN2", "Courier New", "Courier New"},
        {"Utilis", "FntS1", "eleven", "11"},
        {"Setups", "Last2", "d:\\old.wex", "d:\\old.wex"},
        {"Programming", "Backup", "0", "0"},
        {"Programming", "Check", "0", "0"},
        {"Programming", "Check", "off", "1"},
        {"Utilis", "Str3", "Stra" + Sample().letterWritten + "e " + fifty,
         "Stra" + Sample().letterWritten + "e " + fifty.substr(0, 33)},
        // as Windows' own reader takes hand-edited values
        {"Config", "TXs", "+300", "300"},
        {"Config", "TXs", "+-3", "500"},
        {"Config", "Lang", "\"1\"", "1"},
        {"Config", "AccessCode", "'09'", "09"},
        {"Utilis", "FntN1", "\"Courier New\"", "Courier New"},
        {"Utilis", "FntN1", "\"Courier New'", "\"Courier New'"},
        {"Utilis", "Str1", "\"   Ward 3\"", "\"   Ward 3\""},  // written so that the blanks are read back
        {"Utilis", "Str1", "'\"Ward 3\"'", "\"\"Ward 3\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        Write(Path(), "[" + std::string(c.section) + "]\n" + c.key + "=" + c.stored + "\n");
        ASSERT_EQ(SaveSettings(Path(), LoadSettings(Path())), "");
        EXPECT_EQ(Value(Read(Path()), c.key), c.written);
    }
}

TEST_F(SettingsFile, FreshFileHoldsTheKeysInTheirOrderInANewFolder) {
    const std::string path = (dir_ / "Wex" / "WEX5.INI").string();
    ASSERT_EQ(SaveSettings(path, ProgramSettings{}), "");
    std::string lines = Read(path);  // blank lines between sections are layout, not order
    for (std::size_t blank; (blank = lines.find("\n\n")) != std::string::npos;) lines.erase(blank, 1);
    EXPECT_EQ(lines,
              "[Config]\nDatUS=0\nModemTyp=0\nVersion=V5.1\nLang=3\nSlaves=32\nTXs=500\nTypeZL=4\nQuitIDs=32\n"
              "CablePort=0\nModemPort=0\nGridWid1=89\nGridWid2=89\nGridWid3=84\nGridWid4=72\nGridWid5=78\n"
              "GridWid6=76\nAccessCode=47\n"
              "[Utilis]\nStr1=\nStr2=\nStr3=\nFntN1=Arial\nFntN2=Arial\nFntN3=Arial\nFntS1=11\nFntS2=10\nFntS3=10\n"
              "[Setups]\nLast1=\nLast2=\nLastOpenSavePath=\n"
              "[Programming]\nBackup=1\nCheck=1\n");
}

// Paths are UTF-8 whatever the platform's own encoding of file names.
TEST_F(SettingsFile, FolderWithAccentsIsCreatedAndReadBack) {
    const std::string path = *Utf8OfPath(dir_) + "/R\u00E9glages \u0141\u00F3d\u017A \u6771\u4EAC/WEX5.INI";
    ProgramSettings settings;
    settings.Lang = 0;
    ASSERT_EQ(SaveSettings(path, settings), "");
    EXPECT_EQ(LoadSettings(path), settings);
}

TEST_F(SettingsFile, UnknownKeysSectionsAndCommentsSurviveASave) {
    Write(Path(), "[Config]\nlang=0\n; set by the site engineer\nExtra=keep me\n\n[Custom]\nKey=value\n");
    ProgramSettings settings = LoadSettings(Path());
    EXPECT_EQ(settings.Lang, 0);  // keys match whatever their case
    settings.Lang = 1;
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    const std::string saved = Read(Path());
    EXPECT_NE(saved.find("[Config]\nlang=1\n"), std::string::npos);  // updated in place, not added twice
    EXPECT_EQ(Value(saved, "Lang"), std::nullopt);
    EXPECT_NE(saved.find("; set by the site engineer\nExtra=keep me\n"), std::string::npos);
    EXPECT_NE(saved.find("[Custom]\nKey=value\n"), std::string::npos);
}

TEST_F(SettingsFile, FileWrittenByWindowsIsReadAndWrittenBackInTheSystemEncoding) {
    const test::SystemSample& sample = Sample();
    Write(Path(), "[Utilis]\r\nStr1=" + sample.stored + " 5\r\nExtra=\xC0 garder\r\n[Setups]\r\n"
                  "Last1=c:\\Configs\\site1.wex\r\nLastOpenSavePath=c:\\Configs\\\r\n");
    const ProgramSettings loaded = LoadSettings(Path());
    EXPECT_EQ(loaded.Str[0], sample.text + " 5");
    EXPECT_EQ(loaded.Last1, "c:\\Configs\\site1.wex");
    EXPECT_EQ(loaded.LastOpenSavePath, "c:\\Configs\\");

    ProgramSettings edited = loaded;
    edited.Str[1] = "R" + sample.letter + "animation";
    ASSERT_EQ(SaveSettings(Path(), edited), "");
    const std::string saved = Read(Path());
    EXPECT_EQ(Value(saved, "Str1"), sample.written + " 5");
    EXPECT_EQ(Value(saved, "Str2"), "R" + sample.letterWritten + "animation");
    EXPECT_EQ(Value(saved, "Extra"), "\xC0 garder");  // a key the program does not own, byte for byte
    EXPECT_EQ(Value(saved, "Last1"), "c:\\Configs\\site1.wex");
    EXPECT_EQ(LoadSettings(Path()), edited);
}

// Windows' own reader ends a line at CR, LF or CRLF alike. The save rewrites each key where it
// stands, and its file ends its lines in LF or CRLF only: a lone CR becomes CRLF.
TEST_F(SettingsFile, LinesEndedByCrLfOrCrlfAreReadAlikeAndWrittenWithLfOrCrlf) {
    const std::string lines[] = {"[Config]", "Lang=0", "TXs=300", "; a note", "[Utilis]", "Str1=Ward 3",
                                 "[Other]", "Key=kept"};
    const struct {
        const char* name;
        const char* ends[8];
        const char* written;  // the end of the lines the save writes, and of a lone CR
    } cases[] = {
        {"LF", {"\n", "\n", "\n", "\n", "\n", "\n", "\n", "\n"}, "\n"},
        {"CRLF", {"\r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n"}, "\r\n"},
        {"CR", {"\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r"}, "\r\n"},
        {"CR without the last", {"\r", "\r", "\r", "\r", "\r", "\r", "\r", ""}, "\r\n"},
        {"mixed", {"\r", "\n", "\r\n", "\r", "\n", "\r", "\r\n", "\r"}, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        for (int i = 0; i < 8; ++i) file += lines[i] + c.ends[i];
        Write(Path(), file);
        ProgramSettings settings = LoadSettings(Path());
        EXPECT_EQ(settings.Lang, 0);
        EXPECT_EQ(settings.TXs, 300);
        EXPECT_EQ(settings.Str[0], "Ward 3");
        settings.Lang = 1;
        ASSERT_EQ(SaveSettings(Path(), settings), "");
        std::ifstream in(Path(), std::ios::binary);
        const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto end = [&](int i) { return std::string(c.ends[i]) == "\r" ? std::string("\r\n") : c.ends[i]; };
        EXPECT_TRUE(saved.starts_with(lines[0] + end(0) + "Lang=1" + end(1) + lines[2] + end(2) + lines[3] + end(3)))
            << saved;
        EXPECT_NE(saved.find("Version=V5.1" + std::string(c.written)), std::string::npos) << saved;
        EXPECT_EQ(saved.find("[Config]"), saved.rfind("[Config]")) << "no second set of sections";
        for (std::size_t at = 0; (at = saved.find('\r', at)) != std::string::npos; ++at)
            EXPECT_EQ(saved[at + 1], '\n') << "a lone CR at " << at;
        EXPECT_EQ(LoadSettings(Path()), settings);
    }
}

// Windows' own reader takes the first of a key given twice; the save leaves one.
TEST_F(SettingsFile, KeyGivenTwiceReadsTheFirstAndIsWrittenOnce) {
    Write(Path(), "[Config]\nTXs=300\nLang=1\ntxs=500\n[Setups]\nLast1=a.wex\nLast1=b.wex\n");
    ProgramSettings settings = LoadSettings(Path());
    EXPECT_EQ(settings.TXs, 300);
    EXPECT_EQ(settings.Last1, "a.wex");
    settings.Last1 = "c.wex";
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    const std::string saved = Read(Path());
    EXPECT_NE(saved.find("[Config]\nTXs=300\nLang=1\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("txs="), std::string::npos);
    EXPECT_EQ(saved.find("Last1=", saved.find("Last1=") + 1), std::string::npos);
    EXPECT_EQ(LoadSettings(Path()), settings);
}

// Names outside Windows-1252 (Ł, ź) come back as they were, whatever the system's encoding.
TEST_F(SettingsFile, RecentFileInAFolderOutsideWindows1252ComesBack) {
    ProgramSettings settings;
    settings.Last1 = "C:\\\u0141\u00F3d\u017A\\site1.wex";
    settings.LastOpenSavePath = "C:\\\u0141\u00F3d\u017A\\";
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    EXPECT_EQ(LoadSettings(Path()), settings);
}

TEST_F(SettingsFile, ALineBreakInAValueCannotBecomeAKey) {
    ProgramSettings settings;
    settings.Last1 = "/home/nurse/a.wex\n[Config]\nLang=0";
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    const ProgramSettings loaded = LoadSettings(Path());
    EXPECT_EQ(loaded.Last1, "/home/nurse/a.wex");
    EXPECT_EQ(loaded.Lang, 3);
}

TEST_F(SettingsFile, PortOverridesAreWrittenOnlyWhenSetOrAlreadyThere) {
    ProgramSettings settings;
    settings.ComDevice[0] = "/dev/pts/3";
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    const std::string saved = Read(Path());
    EXPECT_NE(saved.find("[Ports]\nCom1=/dev/pts/3\n"), std::string::npos);
    EXPECT_EQ(Value(saved, "Com2"), std::nullopt);
    EXPECT_EQ(LoadSettings(Path()).ComDevice[0], "/dev/pts/3");

    settings.ComDevice[0].clear();
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    EXPECT_EQ(Value(Read(Path()), "Com1"), "");
}

TEST_F(SettingsFile, JunkLoadsAsDefaultsForWhatIsUnreadable) {
    std::string junk = "\x01\xFF[[[\n=novalue\nno equals sign here\n[Config\nLang=1\n";
    junk += std::string(200000, 'x') + "\n[Config]\nTXs=300\n" + std::string("\0\x7F\n", 3) + "Lang=0\n";
    Write(Path(), junk);
    ProgramSettings expected;
    expected.TXs = 300;  // the readable keys, before the NUL byte and after it
    expected.Lang = 0;
    EXPECT_EQ(LoadSettings(Path()), expected);
    EXPECT_EQ(SaveSettings(Path(), expected), "");
}

TEST_F(SettingsFile, FailedSaveReportsTheErrorAndCreatesNothing) {
    Write((dir_ / "plain").string(), "a file, not a folder");
    const std::string paths[] = {
        (dir_ / "plain" / "Wex" / "WEX5.INI").string(),    // parent of the folder is a regular file
        (dir_ / "missing" / "Wex" / "WEX5.INI").string(),  // only the last level is created
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_NE(SaveSettings(path, ProgramSettings{}), "");
        EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
    }
}

// A folder where the settings file should be: the program starts with the defaults and closing
// reports the failure instead of throwing.
TEST_F(SettingsFile, FolderInPlaceOfTheFileGivesDefaultsAndAnError) {
    fs::create_directories(Path());
    EXPECT_EQ(LoadSettings(Path()), ProgramSettings{});
    EXPECT_NE(SaveSettings(Path(), ProgramSettings{}), "");
    EXPECT_TRUE(fs::is_directory(Path()));
}

#ifndef _WIN32
using wex::test::FileSizeLimit;

TEST_F(SettingsFile, FailedWriteLeavesThePreviousFileIntact) {
    const std::string previous = "[Config]\nLang=1\n";
    Write(Path(), previous);
    std::string error;
    {
        const FileSizeLimit limit(previous.size());
        error = SaveSettings(Path(), ProgramSettings{});
    }
    EXPECT_NE(error, "");
    EXPECT_EQ(Read(Path()), previous);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(SettingsFile, UnreadableFileIsNotReplaced) {
    const std::string previous = "[Custom]\nKey=value\n";
    Write(Path(), previous);
    test::GiveToOrdinaryUser(dir_);
    test::GiveToOrdinaryUser(Path());
    fs::permissions(Path(), fs::perms::none);
    EXPECT_NE(test::RunAsOrdinaryUser([&] { return SaveSettings(Path(), ProgramSettings{}); }).value_or(""), "");
    EXPECT_EQ(Read(Path()), previous);
}

// A settings file shared through a link stays shared.
TEST_F(SettingsFile, LinkedFileIsUpdatedThroughTheLink) {
    const fs::path shared = dir_ / "shared.ini";
    Write(shared.string(), "[Custom]\nKey=value\n");
    fs::create_symlink("shared.ini", Path());
    ProgramSettings settings;
    settings.Lang = 1;
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_EQ(Value(Read(shared.string()), "Key"), "value");
    EXPECT_EQ(Value(Read(shared.string()), "Lang"), "1");
}
#endif

class SettingsLocation : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& [name, value] : saved_) test::SetEnvironment(name, value ? value->c_str() : nullptr);
    }
    void Set(const std::string& name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        test::SetEnvironment(name, value);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

#ifdef _WIN32
constexpr const char* kWex = "\\Wex\\";
constexpr const char* kHomeConfig = "/h\\.config";
#else
constexpr const char* kWex = "/Wex/";
constexpr const char* kHomeConfig = "/h/.config";
#endif

TEST_F(SettingsLocation, AppDataWinThenTheUserConfigurationFolder) {
    struct Case {
        const char* appData;
        const char* xdg;
        const char* home;
        const char* base;
    };
    const Case cases[] = {
        {"C:\\Users\\nurse\\AppData\\Roaming", "/x", "/h", "C:\\Users\\nurse\\AppData\\Roaming"},
        {"", "/x", "/h", "/x"},
        {nullptr, "", "/h", kHomeConfig},
        {nullptr, nullptr, "/h", kHomeConfig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        Set("APPDATA", c.appData);
        Set("XDG_CONFIG_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(SettingsFolder(), std::string(c.base) + kWex);
        EXPECT_EQ(SettingsPath(), std::string(c.base) + kWex + "WEX5.INI");
    }
}

TEST(ComDeviceName, OverrideElsePlatformDevice) {
    ProgramSettings settings;
    settings.ComDevice[1] = "/dev/ttyUSB0";
    EXPECT_EQ(ComDeviceName(settings, 2), "/dev/ttyUSB0");
#ifdef _WIN32
    EXPECT_EQ(ComDeviceName(settings, 1), "COM1");
#else
    EXPECT_EQ(ComDeviceName(settings, 1), "/dev/ttyS0");
    EXPECT_EQ(ComDeviceName(settings, 4), "/dev/ttyS3");
#endif
    EXPECT_EQ(ComDeviceName(settings, 0), "");
}

}  // namespace
}  // namespace wex
