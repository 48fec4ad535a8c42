#include "model/SafeWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#define wex_fsync(fd) _commit(fd)
#define wex_fileno(f) _fileno(f)
#else
#include <unistd.h>
#define wex_fsync(fd) ::fsync(fd)
#define wex_fileno(f) ::fileno(f)
#endif

namespace wex {

std::string WriteFileReplacing(const std::string& path, std::string_view data) {
    const std::string tmp = path + ".tmp~";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return std::strerror(errno);
    const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size() && std::fflush(f) == 0 &&
                         wex_fsync(wex_fileno(f)) == 0;
    const int err = errno ? errno : ENOSPC;
    if (std::fclose(f) != 0 || !written) {
        std::remove(tmp.c_str());
        return std::strerror(written ? errno : err);
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        return ec.message();
    }
    return {};
}

}  // namespace wex
