#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "model/NativeFile.h"

namespace wex {
namespace {

std::error_code LastCrtError() { return {errno, std::generic_category()}; }

std::error_code LastWin32Error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

int Open(const std::filesystem::path& path, int flags, std::error_code& ec) {
    int fd = -1;
    const errno_t result = _wsopen_s(&fd, path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                                     _S_IREAD | _S_IWRITE);
    ec = result ? std::error_code(result, std::generic_category()) : std::error_code();
    return result ? -1 : fd;
}

constexpr unsigned kChunk = 1u << 20;

}  // namespace

// Only what the system calls a disk file is kept: not a device such as COM1, not a pipe.
NativeFile NativeFile::OpenRegular(const std::filesystem::path& path, int access, std::error_code& ec) {
    NativeFile file(Open(path, access, ec));
    if (!ec && GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(file.fd_))) != FILE_TYPE_DISK) {
        ec = FileRefusal::NotRegular;
        file.Close();
    }
    return file;
}

// A file with the read-only attribute cannot be opened for writing: it is refused here.
NativeFile NativeFile::OpenExisting(const std::filesystem::path& path, std::error_code& ec) {
    return OpenRegular(path, _O_RDWR, ec);
}

NativeFile NativeFile::OpenForReading(const std::filesystem::path& path, std::error_code& ec) {
    return OpenRegular(path, _O_RDONLY, ec);
}

// New files take their security from the folder; `privateAccess` has nothing to narrow here.
NativeFile NativeFile::CreateNew(const std::filesystem::path& path, bool, std::error_code& ec) {
    return NativeFile(Open(path, _O_RDWR | _O_CREAT | _O_EXCL, ec));
}

std::error_code NativeFile::ReadAll(std::string& out, std::size_t maxBytes) {
    out.clear();
    if (_lseeki64(fd_, 0, SEEK_SET) < 0) return LastCrtError();
    char buffer[65536];
    while (out.size() < maxBytes) {
        const auto wanted = static_cast<unsigned>(std::min(sizeof buffer, maxBytes - out.size()));
        const int n = _read(fd_, buffer, wanted);
        if (n < 0) return LastCrtError();
        if (n == 0) return {};
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code NativeFile::Overwrite(std::string_view data) {
    if (_lseeki64(fd_, 0, SEEK_SET) < 0) return LastCrtError();
    for (std::size_t done = 0; done < data.size();) {
        const std::size_t left = data.size() - done;
        const int n = _write(fd_, data.data() + done, left < kChunk ? static_cast<unsigned>(left) : kChunk);
        if (n < 0) return LastCrtError();
        done += static_cast<std::size_t>(n);
    }
    const errno_t result = _chsize_s(fd_, static_cast<long long>(data.size()));
    return result ? std::error_code(result, std::generic_category()) : std::error_code();
}

std::error_code NativeFile::SyncToDisk() { return _commit(fd_) < 0 ? LastCrtError() : std::error_code(); }

std::error_code NativeFile::Close() {
    if (fd_ < 0) return {};
    const int result = _close(fd_);
    fd_ = -1;
    return result < 0 ? LastCrtError() : std::error_code();
}

// ReplaceExisting keeps the replaced file's attributes, owner and access list.
std::error_code NativeFile::TakeAccessOf(const NativeFile&) { return {}; }

bool NativeFile::IsFile(const std::filesystem::path& path) const {
    const HANDLE named = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    const bool same = GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd_)), &a) &&
                      GetFileInformationByHandle(named, &b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(named);
    return same;
}

bool IsAccessDenied(const std::error_code& ec) { return ec == std::errc::permission_denied; }

bool MayFollowLink(const std::filesystem::path&) { return true; }

long CurrentProcess() { return static_cast<long>(GetCurrentProcessId()); }

bool ProcessRuns(long id) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return runs;
}

// ReplaceFileW keeps the security descriptor. The attributes are set again after it: not every
// implementation of it carries them over (Wine's does not).
std::error_code ReplaceExisting(const std::filesystem::path& from, const std::filesystem::path& to) {
    constexpr DWORD kKept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (!ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        // These two stop halfway: the replaced file has been moved away and the new data is still
        // under its temporary name. Moving that into place finishes the replacement.
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            return {static_cast<int>(error), std::system_category()};
        if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return LastWin32Error();
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKept) != 0)
        SetFileAttributesW(to.c_str(), attributes & kKept);
    return {};
}

}  // namespace wex
