#include "model/SafeWrite.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "model/Utf8Path.h"

namespace wex {
namespace {

namespace fs = std::filesystem;

// Streams keep no error code of their own; errno holds the system's reason.
std::string SystemError(int fallback) { return std::strerror(errno ? errno : fallback); }

// Forces the data onto the disk, so that the rename cannot reach it before the data does.
bool SyncToDisk(const fs::path& file) {
#ifdef _WIN32
    const int fd = _wopen(file.c_str(), _O_WRONLY | _O_BINARY);
    if (fd < 0) return false;
    const bool synced = _commit(fd) == 0;
    return _close(fd) == 0 && synced;
#else
    const int fd = ::open(file.c_str(), O_RDONLY);  // any descriptor syncs the file's data
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#endif
}

std::string WriteWhole(const fs::path& file, std::string_view data) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return SystemError(EACCES);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) return SystemError(ENOSPC);
    return SyncToDisk(file) ? std::string() : SystemError(EIO);
}

}  // namespace

std::string WriteFileReplacing(const std::string& path, std::string_view data) {
    const fs::path target = PathOf(path);
    fs::path tmp = target;
    tmp += ".tmp~";
    std::string error = WriteWhole(tmp, data);
    std::error_code ec;
    if (error.empty()) {
        fs::rename(tmp, target, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) fs::remove(tmp, ec);
    return error;
}

}  // namespace wex
