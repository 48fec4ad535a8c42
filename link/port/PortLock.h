#pragma once
// The lock files serial programs leave in the system's lock folder, the first line of each the
// holder's process number: those of Qt's serial port, which the window opens its port with, and
// the old UUCP ones. wexcli takes the lock Qt would take, so that neither opens a port the other
// holds. POSIX only.
#include <optional>
#include <string>
#include <vector>

namespace wex {

// The names a lock of `device` may have: "LCK..ttyUSB0" in the UUCP way, or its path below /dev
// with the slashes made underscores, as Qt names it ("LCK..pts_3", "LCK.._tmp_com1"); a link to
// the device under either name of either path.
std::vector<std::string> LockNames(const std::string& device);
// Where locks may be found: the folders Qt's serial port writes to, in the order it tries them.
std::vector<std::string> LockFolders();

// The running process a lock names, with the program's name its second line gives (empty when
// none); nullopt when there is no lock, or it is stale.
struct LockOwner {
    long pid = 0;
    std::string name;
};
std::optional<LockOwner> OwnerOfLock(const std::string& path);

class PortLock {
public:
    explicit PortLock(std::vector<std::string> folders = LockFolders()) : folders_(std::move(folders)) {}
    ~PortLock() { Release(); }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Takes the lock of `device` under each name Qt's serial port would look for, a stale lock
    // taken over. False when another program holds one; `holder` then names it where it can be
    // told. Where no lock can be written, there is none to take.
    bool Take(const std::string& device, std::string& holder);
    void Release();

private:
    struct Held {
        std::string path;
        int fd;
    };
    enum class Result { Taken, Held, NotWritable };
    Result TakeOne(const std::string& path, std::string& holder);
    std::optional<std::string> FolderFor(const std::string& name) const;

    std::vector<std::string> folders_;
    std::vector<Held> held_;
};

}  // namespace wex
