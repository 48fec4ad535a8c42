#include "model/Settings.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "model/SafeRead.h"
#include "model/SafeWrite.h"
#include "model/SettingsDocument.h"
#include "model/Utf8Path.h"
#include "model/Utf8Text.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

using Ini = SettingsDocument;

constexpr const char* kConfig = "Config";
constexpr const char* kUtilis = "Utilis";
constexpr const char* kSetups = "Setups";
constexpr const char* kPorts = "Ports";
constexpr const char* kProgramming = "Programming";

std::string NumberedKey(std::string_view name, std::size_t index) {
    return std::string(name) + std::to_string(index + 1);
}

// A settings file is a few kilobytes; anything far larger is no settings file.
constexpr std::size_t kMaxSettingsBytes = 16 << 20;

// True when the file was read, or when there is none (the document stays empty); false when it
// exists but cannot be read, a folder or device in its place included.
bool LoadExisting(Ini& ini, const std::string& path) {
    std::string bytes;
    const std::error_code ec = ReadWholeFile(path, kMaxSettingsBytes + 1, bytes);
    if (ec == std::errc::no_such_file_or_directory) return true;
    if (ec || bytes.size() > kMaxSettingsBytes) return false;
    ini = Ini(bytes);
    return true;
}

// ---- reading ----

// A value cut short may end in a blank; it goes now rather than when the file is next read.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'');
}

// A value as Windows' reader gives it: the first of a key given twice, without the quotes that
// enclose it.
std::optional<std::string> RawValue(const Ini& ini, const char* section, const std::string& key) {
    std::optional<std::string> raw = ini.Value(section, key);
    if (raw && IsQuoted(*raw)) *raw = raw->substr(1, raw->size() - 2);
    return raw;
}

std::string ReadText(const Ini& ini, const char* section, const std::string& key, const std::string& fallback,
                     std::size_t maxChars = std::string_view::npos) {
    const std::optional<std::string> raw = RawValue(ini, section, key);
    return raw ? std::string(WithoutTrailingBlanks(raw->substr(0, Utf8PrefixBytes(*raw, maxChars)))) : fallback;
}

// Only a whole decimal number, with its sign if any, counts; anything else keeps the fallback.
int ReadInt(const Ini& ini, const char* section, const std::string& key, int fallback) {
    const std::string stored = RawValue(ini, section, key).value_or("");
    std::string_view raw = stored;
    // from_chars takes no '+'
    if (raw.size() > 1 && raw[0] == '+' && raw[1] >= '0' && raw[1] <= '9') raw.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    return ec == std::errc{} && end == raw.data() + raw.size() ? value : fallback;
}

bool ReadBool(const Ini& ini, const char* section, const std::string& key, bool fallback) {
    return ReadInt(ini, section, key, fallback ? 1 : 0) != 0;
}

int PortNumber(int stored) { return stored >= 1 && stored <= 4 ? stored : 0; }
// Every user of the widths wants them clamped, so it is done once here.
int GridWidth(int stored) { return stored >= 30 && stored <= 150 ? stored : 30; }

// The access-code dialog compares against two decimal digits; a stored value of any other shape
// keeps the default rather than locking the acknowledgement setting away.
std::string ReadAccessCode(const Ini& ini, const std::string& fallback) {
    const std::string code = RawValue(ini, kConfig, "AccessCode").value_or("");
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return code.size() == 2 && digit(code[0]) && digit(code[1]) ? std::string(code) : fallback;
}

void ReadConfig(const Ini& ini, ProgramSettings& s) {
    for (std::size_t i = 0; i < s.GridWid.size(); ++i)
        s.GridWid[i] = GridWidth(ReadInt(ini, kConfig, NumberedKey("GridWid", i), s.GridWid[i]));
    s.DatUS = ReadBool(ini, kConfig, "DatUS", s.DatUS);
    s.Lang = lang::NormalizeLanguage(ReadInt(ini, kConfig, "Lang", s.Lang));
    s.TypeZL = ReadInt(ini, kConfig, "TypeZL", s.TypeZL);
    s.TXs = ReadInt(ini, kConfig, "TXs", s.TXs);
    s.Slaves = ReadInt(ini, kConfig, "Slaves", s.Slaves);
    s.CablePort = PortNumber(ReadInt(ini, kConfig, "CablePort", s.CablePort));
    s.ModemPort = PortNumber(ReadInt(ini, kConfig, "ModemPort", s.ModemPort));
    s.ModemTyp = ReadBool(ini, kConfig, "ModemTyp", s.ModemTyp);
    s.AccessCode = ReadAccessCode(ini, s.AccessCode);
}

void ReadUtilis(const Ini& ini, ProgramSettings& s) {
    for (std::size_t i = 0; i < s.Str.size(); ++i) {
        s.Str[i] = ReadText(ini, kUtilis, NumberedKey("Str", i), s.Str[i], kHeaderLineChars);
        s.FntN[i] = ReadText(ini, kUtilis, NumberedKey("FntN", i), s.FntN[i]);
        s.FntS[i] = ReadInt(ini, kUtilis, NumberedKey("FntS", i), s.FntS[i]);
    }
}

void ReadSetups(const Ini& ini, ProgramSettings& s) {
    s.Last1 = ReadText(ini, kSetups, "Last1", s.Last1);
    s.Last2 = ReadText(ini, kSetups, "Last2", s.Last2);
    s.LastOpenSavePath = ReadText(ini, kSetups, "LastOpenSavePath", s.LastOpenSavePath);
}

void ReadPorts(const Ini& ini, ProgramSettings& s) {
    for (std::size_t i = 0; i < s.ComDevice.size(); ++i)
        s.ComDevice[i] = ReadText(ini, kPorts, NumberedKey("Com", i), s.ComDevice[i]);
}

void ReadProgramming(const Ini& ini, ProgramSettings& s) {
    s.BackupBeforeProgramming = ReadBool(ini, kProgramming, "Backup", s.BackupBeforeProgramming);
    s.CheckAfterProgramming = ReadBool(ini, kProgramming, "Check", s.CheckAfterProgramming);
}

// ---- writing ----

// A line break would end the value and turn the rest into keys of its own; the reader stops at a
// NUL byte.
std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
}

// Blanks at either end would be lost on reading, and so would quotes around the whole value:
// such a value goes between quotes of its own, which the reader takes off again.
std::string AsStored(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool protect = !text.empty() && (blank(text.front()) || blank(text.back()) || IsQuoted(text));
    return protect ? '"' + std::string(text) + '"' : std::string(text);
}

void WriteText(Ini& ini, const char* section, const std::string& key, std::string_view text) {
    ini.Set(section, key, AsStored(FirstLine(text)));
}

void WriteInt(Ini& ini, const char* section, const std::string& key, int value) {
    WriteText(ini, section, key, std::to_string(value));
}

void WriteBool(Ini& ini, const char* section, const std::string& key, bool value) {
    WriteInt(ini, section, key, value ? 1 : 0);
}

void WriteConfig(Ini& ini, const ProgramSettings& s) {
    WriteBool(ini, kConfig, "DatUS", s.DatUS);
    WriteBool(ini, kConfig, "ModemTyp", s.ModemTyp);
    WriteText(ini, kConfig, "Version", "V5.1");
    WriteInt(ini, kConfig, "Lang", s.Lang);
    WriteInt(ini, kConfig, "Slaves", s.Slaves);
    WriteInt(ini, kConfig, "TXs", s.TXs);
    WriteInt(ini, kConfig, "TypeZL", s.TypeZL);
    WriteInt(ini, kConfig, "QuitIDs", s.QuitIDs);
    WriteInt(ini, kConfig, "CablePort", s.CablePort);
    WriteInt(ini, kConfig, "ModemPort", s.ModemPort);
    for (std::size_t i = 0; i < s.GridWid.size(); ++i) WriteInt(ini, kConfig, NumberedKey("GridWid", i), s.GridWid[i]);
    WriteText(ini, kConfig, "AccessCode", s.AccessCode);
}

void WriteUtilis(Ini& ini, const ProgramSettings& s) {
    for (std::size_t i = 0; i < s.Str.size(); ++i) WriteText(ini, kUtilis, NumberedKey("Str", i), s.Str[i]);
    for (std::size_t i = 0; i < s.FntN.size(); ++i) WriteText(ini, kUtilis, NumberedKey("FntN", i), s.FntN[i]);
    for (std::size_t i = 0; i < s.FntS.size(); ++i) WriteInt(ini, kUtilis, NumberedKey("FntS", i), s.FntS[i]);
}

void WriteSetups(Ini& ini, const ProgramSettings& s) {
    WriteText(ini, kSetups, "Last1", s.Last1);
    WriteText(ini, kSetups, "Last2", s.Last2);
    WriteText(ini, kSetups, "LastOpenSavePath", s.LastOpenSavePath);
}

// Overrides are for the few who need them: a file without any gets no "Ports" section.
void WritePorts(Ini& ini, const ProgramSettings& s) {
    for (std::size_t i = 0; i < s.ComDevice.size(); ++i) {
        const std::string key = NumberedKey("Com", i);
        if (!s.ComDevice[i].empty() || ini.Value(kPorts, key))
            WriteText(ini, kPorts, key, s.ComDevice[i]);
    }
}

void WriteProgramming(Ini& ini, const ProgramSettings& s) {
    WriteBool(ini, kProgramming, "Backup", s.BackupBeforeProgramming);
    WriteBool(ini, kProgramming, "Check", s.CheckAfterProgramming);
}

// Only the last level is created: a missing parent means the location is wrong, not new.
std::string EnsureFolder(const std::string& path) {
    const std::filesystem::path folder = PathOf(path).parent_path();
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
    std::filesystem::create_directory(folder, ec);
    return ec ? ec.message() : std::string();
}

// In UTF-8 like every path of the program. Windows hands the narrow environment over in its ANSI
// code page, so there it is read wide: the folder of a user called Müller must still be found.
std::string EnvironmentValue(const char* name) {
#ifdef _WIN32
    const std::string_view narrowName(name);
    const std::wstring wideName(narrowName.begin(), narrowName.end());
    const wchar_t* value = _wgetenv(wideName.c_str());
    return value ? Utf8OfPath(value).value_or("") : "";
#else
    const char* value = std::getenv(name);
    return value ? value : "";
#endif
}

}  // namespace

std::string SettingsFolder() {
    const std::string wex = std::string(1, kPathSeparator) + "Wex" + kPathSeparator;
    if (const std::string appData = EnvironmentValue("APPDATA"); !appData.empty()) return appData + wex;
    if (const std::string config = EnvironmentValue("XDG_CONFIG_HOME"); !config.empty()) return config + wex;
    const std::string home = EnvironmentValue("HOME");
    return (home.empty() ? std::string(".config") : home + kPathSeparator + ".config") + wex;
}

std::string SettingsPath() { return SettingsFolder() + "WEX5.INI"; }

ProgramSettings LoadSettings(const std::string& path) {
    Ini ini;
    LoadExisting(ini, path);  // an unreadable file gives the defaults, as a missing one does
    ProgramSettings settings;
    ReadConfig(ini, settings);
    ReadUtilis(ini, settings);
    ReadSetups(ini, settings);
    ReadPorts(ini, settings);
    ReadProgramming(ini, settings);
    return settings;
}

std::string SaveSettings(const std::string& path, const ProgramSettings& settings) {
    if (std::string error = EnsureFolder(path); !error.empty()) return error;
    Ini ini;
    // Writing without the file's contents would throw away the keys the program does not own.
    if (!LoadExisting(ini, path)) return "The settings file cannot be read";
    WriteConfig(ini, settings);
    WriteUtilis(ini, settings);
    WriteSetups(ini, settings);
    WritePorts(ini, settings);
    WriteProgramming(ini, settings);
    return WriteFileReplacing(path, ini.Bytes());
}

std::string ComDeviceName(const ProgramSettings& settings, int n) {
    if (n < 1 || n > static_cast<int>(settings.ComDevice.size())) return {};  // no port
    if (const std::string& device = settings.ComDevice[n - 1]; !device.empty()) return device;
#ifdef _WIN32
    return "COM" + std::to_string(n);
#else
    return "/dev/ttyS" + std::to_string(n - 1);
#endif
}

}  // namespace wex
