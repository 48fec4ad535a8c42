// What only Windows shows: wide file names, the read-only attribute, the ANSI settings file.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "model/SafeWrite.h"
#include "model/SafeWriteAside.h"
#include "model/Settings.h"
#include "model/Utf8Path.h"
#include "tests/support/Environment.h"
#include "tests/support/SystemSample.h"

namespace wex {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class WindowsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wex-windows-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(dir_);
    }

    std::string Utf8Dir() const { return *Utf8OfPath(dir_); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::set<std::wstring> Names(const fs::path& folder) {
        std::set<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().wstring());
        return names;
    }

    fs::path dir_;
};

// None of these names has a form in the ANSI code page: the narrow API would not find them.
TEST_F(WindowsFiles, WideNamesAreCreatedReplacedAndFound) {
    const fs::path folder = dir_ / L"\u0141\u00F3d\u017A \u6771\u4EAC";
    fs::create_directory(folder);
    const std::string file = Utf8Dir() + "\\\u0141\u00F3d\u017A \u6771\u4EAC\\plan \u03A9.wex";
    for (const char* data : {"first", "second, longer"}) {
        ASSERT_EQ(WriteFileReplacing(file, data), "");
        EXPECT_EQ(Read(folder / L"plan \u03A9.wex"), data);
        EXPECT_EQ(Names(folder), std::set<std::wstring>{L"plan \u03A9.wex"});
    }
}

TEST_F(WindowsFiles, ReadOnlyFileIsRefusedAndKept) {
    const fs::path file = dir_ / L"site.wex";
    Write(file, "previous");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_NE(WriteFileReplacing(Utf8Dir() + "\\site.wex", "new"), "");
    EXPECT_EQ(Read(file), "previous");
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Names(dir_), std::set<std::wstring>{L"site.wex"});
}

TEST_F(WindowsFiles, ReplacedFileKeepsItsAttributes) {
    const fs::path file = dir_ / L"site.wex";
    Write(file, "previous");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(WriteFileReplacing(Utf8Dir() + "\\site.wex", "new"), "");
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(Names(dir_), std::set<std::wstring>{L"site.wex"});
}

TEST(WindowsNames, WideNamesBecomeUtf8UnlessTheyHoldALoneSurrogate) {
    EXPECT_EQ(Utf8OfPath(L"C:\\\u0141\u00F3d\u017A\\a.wex"), "C:\\\u0141\u00F3d\u017A\\a.wex");
    EXPECT_EQ(Utf8OfPath(std::wstring(L"C:\\a") + wchar_t(0xD800) + L".wex"), std::nullopt);
}

// The settings file is ANSI, as Windows' own INI functions write it, in the code page the tests run under.
TEST_F(WindowsFiles, SettingsFileIsAnsiTextWithWindowsLineEnds) {
    const test::SystemSample& sample = test::SystemEncodingSample();
    const std::string path = Utf8Dir() + "\\WEX5.INI";
    ProgramSettings settings;
    settings.Str[0] = "R" + sample.letter + "animation";
    settings.Last1 = "C:\\" + sample.text + "\\site1.wex";
    ASSERT_EQ(SaveSettings(path, settings), "");
    const std::string bytes = Read(dir_ / L"WEX5.INI");
    EXPECT_TRUE(bytes.starts_with("[Config]\r\n")) << bytes;
    EXPECT_NE(bytes.find("\r\nStr1=R" + sample.letterWritten + "animation\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nLast1=C:\\" + sample.written + "\\site1.wex\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(LoadSettings(path), settings);

    // A name the code page cannot hold: the file turns UTF-16LE, which Windows' own functions read.
    settings.Last2 = "C:\\" + sample.foreign + "\\site2.wex";
    ASSERT_EQ(SaveSettings(path, settings), "");
    EXPECT_TRUE(Read(dir_ / L"WEX5.INI").starts_with("\xFF\xFE[\0C\0"s));
    EXPECT_EQ(LoadSettings(path), settings);
}

// Every key the program writes, read back by Windows' own INI functions, in both forms of the file.
TEST_F(WindowsFiles, WindowsReadsEveryKeyOfTheSettingsFile) {
    ProgramSettings settings;
    settings.Str = {"R\u00E9animation", "", "\"  quoted  \""};
    settings.FntN[1] = "Courier New";
    settings.Last1 = "C:\\Donn\u00E9es\\site1.wex";
    settings.ComDevice[2] = "COM7";
    for (const char* last2 : {"C:\\plain.wex", "C:\\\u0141\u00F3d\u017A \u6771\u4EAC\\site2.wex"}) {
        SCOPED_TRACE(last2);
        settings.Last2 = last2;
        const fs::path file = dir_ / L"WEX5.INI";
        ASSERT_EQ(SaveSettings(*Utf8OfPath(file), settings), "");
        const std::pair<const wchar_t*, std::vector<std::pair<const wchar_t*, std::string>>> sections[] = {
            {L"Config",
             {{L"DatUS", "0"}, {L"ModemTyp", "0"}, {L"Version", "V5.1"}, {L"Lang", "3"}, {L"Slaves", "32"},
              {L"TXs", "500"}, {L"TypeZL", "4"}, {L"QuitIDs", "32"}, {L"CablePort", "0"}, {L"ModemPort", "0"},
              {L"GridWid1", "89"}, {L"GridWid2", "89"}, {L"GridWid3", "84"}, {L"GridWid4", "72"},
              {L"GridWid5", "78"}, {L"GridWid6", "76"}, {L"AccessCode", "47"}}},
            {L"Utilis",
             {{L"Str1", settings.Str[0]}, {L"Str2", ""}, {L"Str3", settings.Str[2]}, {L"FntN1", "Arial"},
              {L"FntN2", "Courier New"}, {L"FntN3", "Arial"}, {L"FntS1", "11"}, {L"FntS2", "10"}, {L"FntS3", "10"}}},
            {L"Setups", {{L"Last1", settings.Last1}, {L"Last2", settings.Last2}, {L"LastOpenSavePath", ""}}},
            {L"Ports", {{L"Com3", "COM7"}}},
            {L"Programming", {{L"Backup", "1"}, {L"Check", "1"}}},
        };
        for (const auto& [section, keys] : sections) {
            for (const auto& [key, expected] : keys) {
                wchar_t value[512];
                GetPrivateProfileStringW(section, key, L"<missing>", value, 512, file.c_str());
                EXPECT_EQ(Utf8OfPath(value), expected) << Utf8OfPath(key).value_or("");
            }
        }
    }
}

// Windows' own reader ends a line at CR, LF or CRLF alike: the program reads such a file as it
// does, and Windows reads what the program writes back.
TEST_F(WindowsFiles, LineEndsAreReadAsWindowsReadsThem) {
    const fs::path file = dir_ / L"WEX5.INI";
    const auto windows = [&](const wchar_t* section, const wchar_t* key) {
        wchar_t value[64];
        GetPrivateProfileStringW(section, key, L"<missing>", value, 64, file.c_str());
        return Utf8OfPath(value).value_or("");
    };
    for (const std::string end : {"\r", "\n", "\r\n"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CRLF");
        Write(file, "[Config]" + end + "Lang=0" + end + "TXs=300" + end + "[Utilis]" + end + "Str1=Ward" + end);
        ASSERT_EQ(windows(L"Config", L"TXs"), "300");
        ProgramSettings settings = LoadSettings(*Utf8OfPath(file));
        EXPECT_EQ(settings.TXs, 300);
        EXPECT_EQ(settings.Lang, 0);
        EXPECT_EQ(settings.Str[0], "Ward");
        settings.Lang = 1;
        ASSERT_EQ(SaveSettings(*Utf8OfPath(file), settings), "");
        EXPECT_EQ(windows(L"Config", L"Lang"), "1");
        EXPECT_EQ(windows(L"Config", L"TXs"), "300");
        EXPECT_EQ(windows(L"Utilis", L"Str1"), "Ward");
        EXPECT_EQ(LoadSettings(*Utf8OfPath(file)), settings);
    }
}

// A name without its folder, as `wexcli convert A.wex out.wex` gives it.
TEST_F(WindowsFiles, FileNamedWithoutItsFolderIsReplaced) {
    Write(dir_ / L"out.wex", "previous");
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const std::string error = WriteFileReplacing("out.wex", "new");
    fs::current_path(before);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Read(dir_ / L"out.wex"), "new");
    EXPECT_EQ(Names(dir_), std::set<std::wstring>{L"out.wex"});
}

TEST(WindowsNames, HandedOverPathsBecomeNativeAndCompareAsWindowsCompares) {
    EXPECT_EQ(NativePath("C:/Sites/Ward 3/a.wex"), "C:\\Sites\\Ward 3\\a.wex");
    EXPECT_EQ(NativePath("\\\\server/share\\a.wex"), "\\\\server\\share\\a.wex");
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"C:\\Sites\\a.wex", "C:/Sites/a.wex", true},
        {"C:\\Sites\\a.wex", "c:\\SITES\\A.WEX", true},
        {"C:\\\u00C9tage\\\u0141\u00F3d\u017A.wex", "c:/\u00E9TAGE/\u0142\u00D3D\u0179.WEX", true},
        {"C:\\Sites\\a.wex", "C:\\Sites\\b.wex", false},
        {"C:\\Sites\\a.wex", "D:\\Sites\\a.wex", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SamePath(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// A replacement that Windows stopped halfway can leave the new data under the temporary's name
// alone, the file itself gone: the start takes away the temporaries of killed saves, not that one.
TEST_F(WindowsFiles, StartKeepsATemporaryThatMayBeTheOnlyCopyOfItsData) {
    const wchar_t* saved = _wgetenv(L"APPDATA");
    const std::wstring previous = saved ? saved : L"";
    ASSERT_EQ(_wputenv_s(L"APPDATA", dir_.c_str()), 0);
    const fs::path folder = dir_ / L"Wex";
    fs::create_directory(folder);
    Write(folder / L"WEX5.INI", "[Config]\r\n");
    Write(folder / L"WEX5.INI.~5.tmp", "left by a killed save");
    Write(folder / L"site.wex.~6.tmp", "the only copy of the new data");
    RestoreInterruptedWrites();
    EXPECT_EQ(Names(folder), (std::set<std::wstring>{L"WEX5.INI", L"site.wex.~6.tmp"}));
    _wputenv_s(L"APPDATA", previous.c_str());
}

TEST(WindowsSettingsLocation, AppDataOfAUserWithANameOutsideTheCodePage) {
    const wchar_t* saved = _wgetenv(L"APPDATA");
    const std::wstring previous = saved ? saved : L"";
    ASSERT_EQ(_wputenv_s(L"APPDATA", L"C:\\Users\\\u0141ukasz\\AppData\\Roaming"), 0);
    EXPECT_EQ(SettingsFolder(), "C:\\Users\\\u0141ukasz\\AppData\\Roaming\\Wex\\");
    _wputenv_s(L"APPDATA", previous.c_str());
}

}  // namespace
}  // namespace wex
