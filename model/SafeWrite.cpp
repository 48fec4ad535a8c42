#include "model/SafeWrite.h"

#include "model/NativeFile.h"
#include "model/SafeWriteAside.h"
#include "model/SafeWriteTemporary.h"
#include "model/Utf8Path.h"

namespace wex {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;

std::error_code WriteTemporary(NativeFile& temporary, const NativeFile& previous, std::string_view data) {
    std::error_code ec = temporary.Overwrite(data);
    if (!ec && previous.IsOpen()) ec = temporary.TakeAccessOf(previous);
    if (!ec) ec = temporary.SyncToDisk();
    const std::error_code closed = temporary.Close();
    return ec ? ec : closed;
}

// Without a temporary, a failed write is undone by writing the old bytes back, and a write cut
// short by the copy put aside first.
std::error_code WriteInPlace(NativeFile& file, const fs::path& target, std::string_view data) {
    std::string previous;
    if (std::error_code ec = file.ReadAll(previous)) return ec;
    if (PutAside(target, previous)) return FileRefusal::NoRoomAside;
    std::error_code ec = file.Overwrite(data);
    if (!ec) ec = file.SyncToDisk();
    const bool restored = !ec || (!file.Overwrite(previous) && !file.SyncToDisk());
    const std::error_code closed = file.Close();
    if (restored) RemoveAside(target);  // else the next load puts the previous content back
    return ec ? ec : closed;
}

// `target` is a regular file when it exists; `named` is the path as the caller gave it.
std::error_code Replace(const fs::path& named, const fs::path& target, bool exists, std::string_view data) {
    std::error_code ec;
    NativeFile previous;
    if (exists) {
        // Opened by the name given, so that the system applies its own rules to a link in it.
        previous = NativeFile::OpenExisting(named, ec);  // the refusal of a file the user may not write
        if (ec) return ec;
        if (!previous.IsFile(target)) return FileRefusal::ReplacedMeanwhile;
    }
    fs::path temporaryName;
    NativeFile temporary = CreateTemporary(target, exists, temporaryName, ec);
    if (ec) return exists && IsAccessDenied(ec) ? WriteInPlace(previous, target, data) : ec;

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

fs::path SaveTarget(const std::string& named, std::error_code& ec) {
    fs::path path = fs::absolute(PathOf(named), ec);  // Windows replaces no file named without its folder
    for (int hops = 0; !ec; ++hops) {
        std::error_code missing;  // a path that does not exist yet is no error here
        if (!fs::is_symlink(fs::symlink_status(path, missing))) return path;
        if (hops == kMaxLinkHops) ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (!ec && !MayFollowLink(path)) ec = FileRefusal::LinkNotFollowed;
        const fs::path link = ec ? fs::path() : fs::read_symlink(path, ec);
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return {};
}

std::string WriteFileReplacing(const std::string& path, std::string_view data) {
    std::error_code ec;
    const fs::path target = SaveTarget(path, ec);
    if (ec) return ec.message();
    RestoreInterruptedWrite(path);
    const fs::file_status status = fs::status(target, ec);  // sets ec for a target not there yet too
    if (fs::exists(status) && !fs::is_regular_file(status)) return make_error_code(FileRefusal::NotRegular).message();
    ec = Replace(PathOf(path), target, fs::exists(status), data);
    return ec ? ec.message() : std::string();
}

}  // namespace wex
