#include "files/Backups.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <system_error>
#include <tuple>

#include "files/Wexfile.h"
#include "model/Settings.h"
#include "model/Utf8Path.h"

namespace wex {
namespace {

// Date and time, version, and the number of a second backup in the same minute.
const std::regex kBackupName(R"(^(\d{4}-\d{2}-\d{2}_\d{4})_[A-Za-z0-9._]*?(?:-([1-9]\d{0,8}))?\.wex$)");

std::string Stamp(const CivilDateTime& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d%02d", when.year, when.month, when.day, when.hour,
                  when.minute);
    return text;
}

std::string FileSafe(const std::string& version) {
    std::string safe = version;
    for (char& c : safe) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
        if (!plain) c = '_';
    }
    return safe;
}

struct Listed {
    std::string stamp;
    int number;
    std::string name;
    bool operator<(const Listed& other) const {
        return std::tie(stamp, number, name) < std::tie(other.stamp, other.number, other.name);
    }
};

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.ends_with('/') || folder.ends_with('\\') ? folder + name
                                                                            : folder + kPathSeparator + name;
}

// The first name of that minute and version that no file has yet. A name that cannot even be
// looked up is taken as well: writing it then tells why, where asking again would never end.
std::string FreePath(const std::string& folder, const CivilDateTime& when, const std::string& zlVersion) {
    for (int number = 1;; ++number) {
        const std::string path = Joined(folder, BackupFileName(when, zlVersion, number));
        std::error_code ec;
        if (!std::filesystem::exists(PathOf(path), ec)) return path;
    }
}

// A backup that cannot be removed stays; the next one tries again.
void KeepNewest(const std::string& folder, std::size_t kept) {
    const std::vector<std::string> files = BackupFiles(folder);
    if (files.size() <= kept) return;
    for (std::size_t i = 0; i < files.size() - kept; ++i) {
        std::error_code ec;
        std::filesystem::remove(PathOf(files[i]), ec);
    }
}

}  // namespace

std::string BackupsFolder() { return SettingsFolder() + "Backups" + kPathSeparator; }

std::string BackupFileName(const CivilDateTime& when, const std::string& zlVersion, int number) {
    const std::string suffix = number > 1 ? "-" + std::to_string(number) : "";
    return Stamp(when) + "_" + FileSafe(zlVersion) + suffix + ".wex";
}

std::vector<std::string> BackupFiles(const std::string& folder) {
    std::vector<Listed> listed;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<std::string> name = Utf8OfPath(it->path().filename());
        std::smatch parts;
        if (!name || !std::regex_match(*name, parts, kBackupName) || !it->is_regular_file(ec)) continue;
        listed.push_back({parts[1], parts[2].matched ? std::stoi(parts[2]) : 1, *name});
    }
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> paths;
    for (const Listed& file : listed) paths.push_back(Joined(folder, file.name));
    return paths;
}

BackupResult SaveBackup(const std::string& folder, TIOBuffer copy, const CivilDateTime& when,
                        const std::string& zlVersion, std::size_t kept) {
    std::error_code ec;
    std::filesystem::create_directories(PathOf(folder), ec);
    if (ec) return {{}, folder + ": " + ec.message()};
    const std::string path = FreePath(folder, when, zlVersion);
    copy.FileVersion.Assign("V5.1");
    copy.ModificationDate = EncodeDate(when.year, when.month, when.day);
    copy.ModificationTime = EncodeTime(when.hour, when.minute, when.second);
    if (std::string error = WriteConfigImage(path, copy); !error.empty()) return {{}, path + ": " + error};
    KeepNewest(folder, kept);
    return {path, {}};
}

}  // namespace wex
