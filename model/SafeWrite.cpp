#include "model/SafeWrite.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "model/NativeFile.h"
#include "model/Utf8Path.h"

namespace wex {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;
constexpr int kTemporaryNameTries = 16;

// The file a save replaces: the path itself, or the file its chain of links ends at (a dangling
// link names the file the save creates).
fs::path SaveTarget(fs::path path, std::error_code& ec) {
    for (int hops = 0; fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        if (hops == kMaxLinkHops) {
            ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return {};
        }
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) return {};
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    ec.clear();  // a path that does not exist yet is no error here
    return path;
}

// A fresh name beside the target, so that no file of the user's is ever taken for the temporary.
NativeFile CreateTemporary(const fs::path& target, bool privateAccess, fs::path& name, std::error_code& ec) {
    std::random_device random;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = target;
        name += ".~" + std::to_string(random() % 1000000u) + ".tmp";
        NativeFile file = NativeFile::CreateNew(name, privateAccess, ec);
        if (ec != std::errc::file_exists) return file;
    }
    return {};
}

std::error_code WriteTemporary(NativeFile& temporary, const NativeFile& previous, std::string_view data) {
    std::error_code ec = temporary.Overwrite(data);
    if (!ec && previous.IsOpen()) ec = temporary.TakeAccessOf(previous);
    if (!ec) ec = temporary.SyncToDisk();
    const std::error_code closed = temporary.Close();
    return ec ? ec : closed;
}

// Without a temporary, a failed write can only be undone by writing the old bytes back.
std::error_code WriteInPlace(NativeFile& file, std::string_view data) {
    std::string previous;
    if (std::error_code ec = file.ReadAll(previous)) return ec;
    std::error_code ec = file.Overwrite(data);
    if (!ec) ec = file.SyncToDisk();
    if (ec) (void)file.Overwrite(previous);
    const std::error_code closed = file.Close();
    return ec ? ec : closed;
}

// `target` is a regular file when it exists.
std::error_code Replace(const fs::path& target, bool exists, std::string_view data) {
    std::error_code ec;
    NativeFile previous;
    if (exists) {
        previous = NativeFile::OpenExisting(target, ec);  // the refusal of a file the user may not write
        if (ec) return ec;
    }
    fs::path temporaryName;
    NativeFile temporary = CreateTemporary(target, exists, temporaryName, ec);
    if (ec) return exists && IsAccessDenied(ec) ? WriteInPlace(previous, data) : ec;

    ec = WriteTemporary(temporary, previous, data);
    previous.Close();  // Windows replaces no file that is open
    if (!ec) {
        if (exists)
            ec = ReplaceExisting(temporaryName, target);
        else
            fs::rename(temporaryName, target, ec);
    }
    // A replacement that failed halfway may have taken the previous file away (Windows can); the
    // temporary then holds the only copy of the data and stays.
    std::error_code ignored;
    if (ec && (!exists || fs::exists(target, ignored))) fs::remove(temporaryName, ignored);
    return ec;
}

}  // namespace

std::string WriteFileReplacing(const std::string& path, std::string_view data) {
    std::error_code ec;
    const fs::path target = SaveTarget(PathOf(path), ec);
    if (ec) return ec.message();
    const fs::file_status status = fs::status(target, ec);  // sets ec for a target not there yet too
    if (fs::exists(status) && !fs::is_regular_file(status)) return "Not a regular file";  // a folder, a device
    ec = Replace(target, fs::exists(status), data);
    return ec ? ec.message() : std::string();
}

}  // namespace wex
