// Any bytes as a settings file: loading and saving must not fail, what was saved must read back as
// what was loaded, and every line that is not one of the program's own keys must come out of the
// save as it went in, byte for byte and in its order.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "model/Settings.h"

namespace {

// Every key name the program writes, in any section.
constexpr std::array<std::string_view, 35> kOwnKeys = {
    "GridWid1", "GridWid2", "GridWid3", "GridWid4", "GridWid5", "GridWid6", "DatUS", "Lang", "TypeZL",
    "TXs", "Slaves", "CablePort", "ModemPort", "ModemTyp", "Version", "QuitIDs", "AccessCode", "Str1",
    "Str2", "Str3", "FntN1", "FntN2", "FntN3", "FntS1", "FntS2", "FntS3", "Last1", "Last2",
    "LastOpenSavePath", "Com1", "Com2", "Com3", "Com4", "Backup", "Check"};

// Named after the process, so parallel fuzzing jobs do not share files.
std::string TempFile(const char* name) {
    const std::string file = "wex-settings-fuzz-" + std::to_string(::getpid()) + "-" + name;
    return (std::filesystem::temp_directory_path() / file).string();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A UTF-16 file (behind its mark) is taken unit by unit, any other byte by byte. The lines come
// without their ends ("\n", "\r\n" or "\r"); a last odd byte of a UTF-16 file is left out.
struct Lines {
    std::string mark;                 // the byte-order mark, if any
    std::vector<std::string> raw;     // as in the file
    std::vector<std::string> narrow;  // ASCII as it is, anything else as 0xFF: enough to see a key
};

Lines LinesOf(std::string_view bytes) {
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    const std::size_t unit = utf16 ? 2 : 1;
    if (utf16 && bytes.size() % 2) bytes.remove_suffix(1);
    Lines lines;
    lines.mark = bytes.substr(0, utf16 ? 2 : bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    bytes.remove_prefix(lines.mark.size());
    std::string raw, narrow;
    const auto endLine = [&] {
        lines.raw.push_back(raw);
        lines.narrow.push_back(narrow);
        raw.clear();
        narrow.clear();
    };
    const auto at = [&](std::size_t i) {
        const auto low = static_cast<unsigned char>(bytes[i + (utf16 && bigEndian ? 1 : 0)]);
        const bool ascii = !utf16 || bytes[i + (bigEndian ? 0 : 1)] == 0;
        return ascii && low < 0x80 ? static_cast<char>(low) : '\xFF';
    };
    for (std::size_t i = 0; i < bytes.size(); i += unit) {
        const char c = at(i);
        if (c == '\n' || c == '\r') {
            endLine();
            if (c == '\r' && i + unit < bytes.size() && at(i + unit) == '\n') i += unit;
            continue;
        }
        raw.append(bytes.substr(i, unit));
        narrow += c;
    }
    if (!raw.empty()) endLine();
    return lines;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A line of one of the program's keys, in whatever section: the save may rewrite or drop it.
bool MayBeOwn(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    std::string key(line.substr(0, equals));
    key.erase(key.find_last_not_of(" \t") + 1);
    std::transform(key.begin(), key.end(), key.begin(), Lower);
    const auto same = [&](std::string_view own) {
        return std::equal(own.begin(), own.end(), key.begin(), key.end(), [](char a, char b) { return Lower(a) == b; });
    };
    return std::any_of(kOwnKeys.begin(), kOwnKeys.end(), same);
}

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "settings_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = TempFile("input.ini");
    static const std::string output = TempFile("output.ini");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WriteBytes(input, bytes);
    WriteBytes(output, bytes);  // the save then has the same lines of others to keep
    const wex::ProgramSettings loaded = wex::LoadSettings(input);
    Check(wex::SaveSettings(output, loaded).empty(), "the save failed");
    Check(wex::LoadSettings(output) == loaded, "the saved settings read back otherwise");

    const Lines before = LinesOf(bytes), after = LinesOf(ReadBytes(output));
    Check(after.mark == before.mark, "the file changed its encoding");
    auto at = after.raw.begin();
    for (std::size_t i = 0; i < before.raw.size(); ++i) {
        if (MayBeOwn(before.narrow[i])) continue;
        at = std::find(at, after.raw.end(), before.raw[i]);
        Check(at != after.raw.end(), ("a line of others lost or moved: " + before.raw[i]).c_str());
        ++at;
    }
    std::filesystem::remove(input);  // libFuzzer ends without running destructors
    std::filesystem::remove(output);
    return 0;
}
