#include "link/port/PortHolder.h"

#ifndef _WIN32
#include <filesystem>
#include <fstream>
#include <optional>

#include "link/port/PortLock.h"
#endif

namespace wex {

#ifdef _WIN32
std::string PortHolder(const std::string&) { return {}; }
#else
namespace {

namespace fs = std::filesystem;

std::optional<std::string> FromLockFiles(const std::string& device) {
    std::vector<std::string> folders = LockFolders();
    folders.insert(folders.begin() + 1, "/run/lock");
    for (const std::string& folder : folders)
        for (const std::string& name : LockNames(device))
            if (const auto owner = OwnerOfLock(folder + '/' + name)) return DescribedProcess(owner->pid, owner->name);
    return std::nullopt;
}

// A process with the device among its open files; the system shows only the user's own.
std::optional<std::string> FromOpenFiles(const std::string& device) {
    std::error_code error;
    const fs::path target = fs::canonical(device, error);
    if (error) return std::nullopt;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
        const std::string number = process.path().filename().string();
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code unreadable;
        for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", unreadable)) {
            std::error_code gone;
            if (fs::read_symlink(fd.path(), gone) == target) return DescribedProcess(std::stol(number), {});
        }
    }
    return std::nullopt;
}

}  // namespace

std::string DescribedProcess(long pid, std::string name) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    if (std::string line; comm && std::getline(comm, line) && !line.empty()) name = line;
    return name.empty() ? "PID " + std::to_string(pid) : name + " (PID " + std::to_string(pid) + ")";
}

std::string PortHolder(const std::string& device) {
    if (auto holder = FromLockFiles(device)) return *holder;
    return FromOpenFiles(device).value_or(std::string());
}
#endif

}  // namespace wex
