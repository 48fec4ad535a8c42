#include "model/SafeWriteAside.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "model/NativeFile.h"
#include "model/SafeWrite.h"
#include "model/SafeWriteTemporary.h"
#include "model/Settings.h"
#include "model/Utf8Path.h"

namespace wex {
namespace {

namespace fs = std::filesystem;

// The copy starts with the file's name, so that it is never put back into another file, and the
// writer's process, so that no other process puts it back while that one is still writing.
constexpr std::string_view kHeading = "Wex: previous content of ";

std::string Heading(const std::string& target, long writer) {
    return std::string(kHeading) + target + '\n' + std::to_string(writer) + '\n';
}

std::string TargetText(const fs::path& target) { return PathKey(Utf8OfPath(target).value_or("")); }

constexpr std::string_view kAsidePrefix = "InPlace-", kAsideSuffix = ".sav";

// One copy per file at a time, named by a hash of its path (64-bit FNV-1a).
fs::path AsideName(const fs::path& target) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : TargetText(target)) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char name[40];
    std::snprintf(name, sizeof name, "%s%016llx%s", kAsidePrefix.data(), static_cast<unsigned long long>(hash),
                  kAsideSuffix.data());
    return PathOf(SettingsFolder()) / name;
}

bool IsAsideName(const std::string& name) { return name.starts_with(kAsidePrefix) && name.ends_with(kAsideSuffix); }

// The copies being made for `asideName` (for every file when empty) by saves that were killed. A
// copy never replaces a file, so it is never the only one of its data.
void RemoveKilledCopies(const fs::path& folder, const std::string& asideName) {
    RemoveKilledTemporaries(
        folder, [&](const std::string& of) { return asideName.empty() ? IsAsideName(of) : of == asideName; }, true);
}

// Only the last level of the settings folder is made, as the settings themselves do.
std::error_code EnsureSettingsFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fs::create_directory(folder, ec);
    return ec;
}

}  // namespace

std::error_code PutAside(const fs::path& target, std::string_view previous) {
    const fs::path aside = AsideName(target);
    if (std::error_code ec = EnsureSettingsFolder(aside.parent_path())) return ec;
    fs::path temporary;
    std::error_code ec;
    NativeFile copy = CreateTemporary(aside, true, temporary, ec);
    if (ec) return ec;
    ec = copy.Overwrite(Heading(TargetText(target), CurrentProcess()) + std::string(previous));
    if (!ec) ec = copy.SyncToDisk();
    if (const std::error_code closed = copy.Close(); !ec) ec = closed;
    // Under its own name only once it is whole: a copy cut short is never put back.
    if (!ec) fs::rename(temporary, aside, ec);
    std::error_code ignored;
    if (ec) fs::remove(temporary, ignored);
    return ec;
}

void RemoveAside(const fs::path& target) {
    std::error_code ignored;
    fs::remove(AsideName(target), ignored);
}

void RestoreInterruptedWrite(const std::string& path) {
    std::error_code ec;
    const fs::path target = SaveTarget(path, ec);
    if (ec) return;
    const fs::path aside = AsideName(target);
    RemoveKilledTemporariesOf(target);
    RemoveKilledCopies(aside.parent_path(), Utf8OfPath(aside.filename()).value_or(""));
    NativeFile copy = NativeFile::OpenForReading(aside, ec);
    std::string content;
    if (ec || copy.ReadAll(content)) return;
    copy.Close();
    const std::string named = std::string(kHeading) + TargetText(target) + '\n';
    const std::size_t writerEnd = content.find('\n', named.size());
    if (!content.starts_with(named) || writerEnd == std::string::npos) return;
    const long writer = std::atol(content.c_str() + named.size());
    if (writer != CurrentProcess() && ProcessRuns(writer)) return;  // its write is still going on
    const std::string heading = content.substr(0, writerEnd + 1);
    NativeFile file = NativeFile::OpenExisting(target, ec);
    if (ec || file.Overwrite(std::string_view(content).substr(heading.size())) || file.SyncToDisk() || file.Close())
        return;
    fs::remove(aside, ec);
}

void RestoreInterruptedWrites() {
    const fs::path folder = PathOf(SettingsFolder());
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8OfPath(it->path().filename()).value_or("");
        if (!IsAsideName(name)) continue;
        std::string heading;
        NativeFile copy = NativeFile::OpenForReading(it->path(), ec);
        if (!ec) ec = copy.ReadAll(heading, kHeading.size() + 4096);
        const std::size_t newline = heading.find('\n');
        if (!ec && heading.starts_with(kHeading) && newline != std::string::npos)
            RestoreInterruptedWrite(heading.substr(kHeading.size(), newline - kHeading.size()));
        ec.clear();
    }
    // What saves of the program's own files that were killed left: copies cut short, and the
    // temporaries of the settings and of the files in the folders below (the backups).
    RemoveKilledCopies(folder, {});
    RemoveKilledTemporaries(folder);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) RemoveKilledTemporaries(it->path());
    }
}

}  // namespace wex
