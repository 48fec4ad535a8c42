// The settings file in each form it may come in, and the lines of others in it kept byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

#include "model/Settings.h"
#include "tests/support/SystemSample.h"

namespace wex {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF", kUtf16LE = "\xFF\xFE", kUtf16BE = "\xFE\xFF";

std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes(bigEndian ? kUtf16BE : kUtf16LE);
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

class SettingsEncoding : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wex-settings-encoding-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path() const { return (dir_ / "WEX5.INI").string(); }
    void Write(std::string_view bytes) const { std::ofstream(dir_ / "WEX5.INI", std::ios::binary) << bytes; }
    std::string Read() const {
        std::ifstream in(dir_ / "WEX5.INI", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

struct Form {
    const char* name;
    std::string bytes;
    std::string str1, last1;
    std::string_view savedMark;  // how the saved file starts
};
void PrintTo(const Form& form, std::ostream* os) { *os << form.name; }

// Text of the system's encoding, which a file written by Windows holds.
const test::SystemSample& kSample = test::SystemEncodingSample();

class SettingsForms : public SettingsEncoding, public ::testing::WithParamInterface<Form> {};

// Read whole, written back in the form they came in; on Windows a marked UTF-8 file, which its own
// INI functions do not read, becomes UTF-16.
TEST_P(SettingsForms, AreReadAndKeptAcrossASave) {
    const Form& form = GetParam();
    Write(form.bytes);
    ProgramSettings settings = LoadSettings(Path());
    EXPECT_EQ(settings.Str[0], form.str1);
    EXPECT_EQ(settings.Last1, form.last1);
    EXPECT_EQ(settings.Lang, 1);

    settings.Str[1] = kSample.text;
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    EXPECT_TRUE(Read().starts_with(std::string(form.savedMark) + (form.savedMark.empty() ? "[" : "")))
        << Read().substr(0, 8);
    EXPECT_EQ(LoadSettings(Path()), settings);
}

#ifdef _WIN32
constexpr std::string_view kMarkedUtf8Saved = kUtf16LE;
#else
constexpr std::string_view kMarkedUtf8Saved = kUtf8Mark;
#endif

const Form kForms[] = {
        Form{"WrittenByWindows",
             "[Utilis]\r\nStr1=" + kSample.stored + "\r\n[Config]\r\nLang=1\r\n[Setups]\r\nLast1=C:\\" + kSample.stored + "\\a.wex\r\n",
             kSample.text, "C:\\" + kSample.text + "\\a.wex", ""},
        Form{"MarkedUtf8", "\xEF\xBB\xBF[Utilis]\nStr1=\u0141\u00F3d\u017A\n[Config]\nLang=1\n[Setups]\nLast1=C:\\\u6771\u4EAC\\a.wex\n",
             "\u0141\u00F3d\u017A", "C:\\\u6771\u4EAC\\a.wex", kMarkedUtf8Saved},
        Form{"Utf16LE", Utf16(u"[Utilis]\r\nStr1=\u0141\u00F3d\u017A\r\n[Config]\r\nLang=1\r\n[Setups]\r\nLast1=C:\\\u6771\u4EAC\\a.wex\r\n", false),
             "\u0141\u00F3d\u017A", "C:\\\u6771\u4EAC\\a.wex", kUtf16LE},
        Form{"Utf16BE", Utf16(u"[Utilis]\nStr1=\u0141\u00F3d\u017A\n[Config]\nLang=1\n[Setups]\nLast1=C:\\\U0001F3E5\\a.wex\n", true),
             "\u0141\u00F3d\u017A", "C:\\\U0001F3E5\\a.wex", kUtf16BE}
#ifndef _WIN32
        ,
        Form{"Utf8", "[Utilis]\nStr1=\u0141\u00F3d\u017A\n[Config]\nLang=1\n[Setups]\nLast1=/home/\u6771\u4EAC/a.wex\n",
             "\u0141\u00F3d\u017A", "/home/\u6771\u4EAC/a.wex", ""},
        // Windows-1252 only where the bytes are no UTF-8: one such value spoils no other
        Form{"Utf8WithOneWindows1252Value", "[Utilis]\nStr1=caf\xC3\xA9\n[Config]\nLang=1\n[Setups]\nLast1=/home/Ren\xE9/a.wex\n",
             "caf\u00E9", "/home/Ren\u00E9/a.wex", ""}
#endif
};

INSTANTIATE_TEST_SUITE_P(Forms, SettingsForms, ::testing::ValuesIn(kForms),
                         [](const auto& test) { return std::string(test.param.name); });

std::vector<std::string> Lines(const std::string& bytes, std::string_view end) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t found = bytes.find(end, start);
        lines.push_back(bytes.substr(start, found == std::string::npos ? std::string::npos : found - start));
        start = found == std::string::npos ? bytes.size() : found + end.size();
    }
    return lines;
}

// Only the program's own keys in the first section of each of its names are its lines; every other
// line comes out as it went in, whatever its bytes.
TEST_F(SettingsEncoding, LinesOfOthersSurviveASaveByteForByte) {
    const std::vector<std::string> others = {
        "[Config]",
        "; the site engineer's note",
        "  Spaced  =  a value between blanks  ",
        "Binary=a\0b"s,
        "Cp1252=\xC0 garder",
        "Utf8=\xC3\x80 garder",
        "no equals sign",
        "=no key",
        "[Config",
        "Lang2=1",
        "\0"s,
        "",
        "[Custom]",
        "Lang=5",  // a key of the program's name in a section of others
        "[config]",
        "TXs=1",  // a second section of the name, which Windows' reader never looks into
        "Tail=without a line end",
    };
    std::string file;
    for (const std::string& line : others) file += line + (line == "[Config]" ? "\r\nLang=7\r\nlang=8" : "") + "\r\n";
    file.resize(file.size() - 2);
    Write(file);
    ProgramSettings settings = LoadSettings(Path());
    EXPECT_EQ(settings.Lang, 3);
    EXPECT_EQ(settings.TXs, 500);
    settings.Lang = 1;
    ASSERT_EQ(SaveSettings(Path(), settings), "");

    const std::vector<std::string> saved = Lines(Read(), "\r\n");
    auto at = saved.begin();
    for (const std::string& line : others) {
        at = std::find(at, saved.end(), line);
        ASSERT_NE(at, saved.end()) << "lost or moved: " << line;
    }
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "Lang=1"), 1);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "lang=8"), 0);
}

TEST_F(SettingsEncoding, LinesOfOthersInAUtf16FileSurviveASave) {
    const std::u16string others = u"\r\nForeign=\u6771\u4EAC a\0b\r\n; \U0001F3E5\r\n"s;
    Write(Utf16(u"[Config]\r\nLang=0" + others, false));
    ProgramSettings settings = LoadSettings(Path());
    EXPECT_EQ(settings.Lang, 0);
    settings.Lang = 1;
    ASSERT_EQ(SaveSettings(Path(), settings), "");
    const std::string saved = Read();
    EXPECT_TRUE(saved.starts_with(Utf16(u"[Config]\r\nLang=1" + others, false))) << saved.size();
}

}  // namespace
}  // namespace wex
