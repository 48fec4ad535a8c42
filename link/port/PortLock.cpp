#include "link/port/PortLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "link/port/PortHolder.h"

namespace wex {
namespace {

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The name Qt gives the lock of a port opened as `path`.
std::string QtLockName(const std::string& path) {
    std::string below = path.starts_with("/dev/") ? path.substr(5) : path;
    std::replace(below.begin(), below.end(), '/', '_');
    return "LCK.." + below;
}

// The paths a device goes by: as named, and the device itself behind a link.
std::vector<std::string> PathsOf(const std::string& device) {
    std::vector<std::string> paths{device};
    std::error_code error;
    const std::string target = std::filesystem::canonical(device, error).string();
    if (!error && target != device) paths.push_back(target);
    return paths;
}

bool Running(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// Both kinds of native lock Qt's lock files carry: one holds among local processes, the other
// also over a network file system.
bool LockNatively(int fd) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return flock(fd, LOCK_EX | LOCK_NB) == 0 && fcntl(fd, F_SETLK, &range) == 0;
}

// A lock whose process has ended goes, unless a program holds it natively: then it is in use,
// perhaps still being written.
bool RemoveStale(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    const bool removed = LockNatively(fd) && unlink(path.c_str()) == 0;
    close(fd);
    return removed;
}

// The process number, the program's name and the machine's, as Qt writes them.
std::string LockContents() {
    std::error_code error;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
    if (error || program.empty()) program = "wexcli";
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, sizeof host - 1);
    return std::to_string(getpid()) + '\n' + program + '\n' + host + '\n';
}

}  // namespace

std::vector<std::string> LockNames(const std::string& device) {
    std::vector<std::string> names;
    for (const std::string& path : PathsOf(device))
        for (const std::string& name : {"LCK.." + FileName(path), QtLockName(path)})
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

std::vector<std::string> LockFolders() {
    const char* temp = std::getenv("TMPDIR");
    std::string tempPath = temp && *temp ? temp : "/tmp";
    while (tempPath.size() > 1 && tempPath.back() == '/') tempPath.pop_back();
    return {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", tempPath};
}

std::optional<LockOwner> OwnerOfLock(const std::string& path) {
    std::ifstream lock(path);
    std::string pidLine, name;
    if (!lock || !std::getline(lock, pidLine)) return std::nullopt;
    std::getline(lock, name);
    char* end = nullptr;
    const long pid = std::strtol(pidLine.c_str(), &end, 10);
    if (end == pidLine.c_str() || pid <= 0 || !Running(pid)) return std::nullopt;
    name.erase(name.find_last_not_of(" \t\r") + 1);
    return LockOwner{pid, name};
}

// Qt writes a lock into the first of its folders that it may read, where the lock exists or it
// may create one.
std::optional<std::string> PortLock::FolderFor(const std::string& name) const {
    for (const std::string& folder : folders_) {
        if (access(folder.c_str(), R_OK) != 0) continue;
        if (access((folder + '/' + name).c_str(), F_OK) == 0 || access(folder.c_str(), W_OK) == 0) return folder;
    }
    return std::nullopt;
}

bool PortLock::Take(const std::string& device, std::string& holder) {
    std::vector<std::string> names;
    for (const std::string& path : PathsOf(device)) names.push_back(QtLockName(path));
    for (const std::string& name : names) {
        const std::optional<std::string> folder = FolderFor(name);
        if (!folder) continue;
        if (TakeOne(*folder + '/' + name, holder) == Result::Held) {
            Release();
            return false;
        }
    }
    return true;
}

PortLock::Result PortLock::TakeOne(const std::string& path, std::string& holder) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const std::string contents = LockContents();
            const bool written = write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
            if (written && LockNatively(fd)) {
                held_.push_back({path, fd});
                return Result::Taken;
            }
            unlink(path.c_str());
            close(fd);
            return Result::NotWritable;
        }
        if (errno != EEXIST) return Result::NotWritable;
        if (const std::optional<LockOwner> owner = OwnerOfLock(path)) {
            holder = DescribedProcess(owner->pid, owner->name);
            return Result::Held;
        }
        if (!RemoveStale(path)) {
            holder.clear();
            return Result::Held;
        }
    }
    return Result::NotWritable;
}

void PortLock::Release() {
    for (const Held& held : held_) {
        unlink(held.path.c_str());
        close(held.fd);
    }
    held_.clear();
}

}  // namespace wex
