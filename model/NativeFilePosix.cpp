#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/NativeFile.h"

namespace wex {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

template <typename Call>
auto Retrying(Call call) {
    decltype(call()) result;
    do result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

// O_NONBLOCK: opening a pipe for reading would wait for a writer. A regular file ignores it.
NativeFile NativeFile::OpenRegular(const std::filesystem::path& path, int access, std::error_code& ec) {
    const int fd = Retrying([&] { return ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); });
    ec = fd < 0 ? LastError() : std::error_code();
    NativeFile file(fd);
    struct stat st {};
    if (!ec && ::fstat(fd, &st) < 0) ec = LastError();
    if (!ec && S_ISDIR(st.st_mode)) ec = std::make_error_code(std::errc::is_a_directory);  // the system's own text
    if (!ec && !S_ISREG(st.st_mode)) ec = FileRefusal::NotRegular;
    if (!ec) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (ec) file.Close();
    return file;
}

NativeFile NativeFile::OpenExisting(const std::filesystem::path& path, std::error_code& ec) {
    return OpenRegular(path, O_RDWR, ec);
}

NativeFile NativeFile::OpenForReading(const std::filesystem::path& path, std::error_code& ec) {
    return OpenRegular(path, O_RDONLY, ec);
}

NativeFile NativeFile::CreateNew(const std::filesystem::path& path, bool privateAccess, std::error_code& ec) {
    const mode_t mode = privateAccess ? 0600 : 0666;  // the umask applies to the second
    const int fd = Retrying([&] { return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode); });
    ec = fd < 0 ? LastError() : std::error_code();
    return NativeFile(fd);
}

std::error_code NativeFile::ReadAll(std::string& out, std::size_t maxBytes) {
    out.clear();
    char buffer[65536];
    for (off_t at = 0; out.size() < maxBytes;) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes - out.size());
        const ssize_t n = Retrying([&] { return ::pread(fd_, buffer, wanted, at); });
        if (n < 0) return LastError();
        if (n == 0) return {};
        out.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return {};
}

std::error_code NativeFile::Overwrite(std::string_view data) {
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = Retrying(
            [&] { return ::pwrite(fd_, data.data() + done, data.size() - done, static_cast<off_t>(done)); });
        if (n < 0) return LastError();
        done += static_cast<std::size_t>(n);
    }
    return Retrying([&] { return ::ftruncate(fd_, static_cast<off_t>(data.size())); }) < 0 ? LastError()
                                                                                             : std::error_code();
}

std::error_code NativeFile::SyncToDisk() { return ::fsync(fd_) < 0 ? LastError() : std::error_code(); }

std::error_code NativeFile::Close() {
    if (fd_ < 0) return {};
    const int result = ::close(fd_);  // never retried: the descriptor is gone whatever it returns
    fd_ = -1;
    return result < 0 ? LastError() : std::error_code();
}

std::error_code NativeFile::TakeAccessOf(const NativeFile& other) {
    struct stat st {};
    if (::fstat(other.fd_, &st) < 0) return LastError();
    // Only root may give a file away; a member of the file's group may still keep the group. Where
    // neither is allowed, the file stays the writer's, as any new file would.
    const bool kept = ::fchown(fd_, st.st_uid, st.st_gid) == 0 || ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) == 0;
    static_cast<void>(kept);
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(fd_, st.st_mode & 07777) < 0 ? LastError() : std::error_code();
}

bool NativeFile::IsFile(const std::filesystem::path& path) const {
    struct stat opened {}, named {};
    return ::fstat(fd_, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool IsAccessDenied(const std::error_code& ec) {
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}

bool MayFollowLink(const std::filesystem::path& link) {
    struct stat linkStat {}, folderStat {};
    const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
    if (::lstat(link.c_str(), &linkStat) < 0 || ::stat(folder.c_str(), &folderStat) < 0) return false;
    const bool shared = (folderStat.st_mode & S_ISVTX) && (folderStat.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folderStat.st_uid;
}

long CurrentProcess() { return static_cast<long>(::getpid()); }

bool ProcessRuns(long id) { return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM; }

std::error_code ReplaceExisting(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) < 0 ? LastError() : std::error_code();
}

}  // namespace wex
