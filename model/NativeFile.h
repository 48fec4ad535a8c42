#pragma once
// The file calls of a safe save over the system's own API, which std::filesystem and the streams
// do not offer: exclusive creation, writing without truncating first, flushing to the disk,
// taking over another file's permissions and owner, and replacing one file by another.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace wex {

class NativeFile {
public:
    NativeFile() = default;
    NativeFile(NativeFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    NativeFile& operator=(NativeFile&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    ~NativeFile() { Close(); }

    // An existing file, for reading and writing; nothing in it changes. Fails where the user may
    // not write it.
    static NativeFile OpenExisting(const std::filesystem::path& path, std::error_code& ec);
    // A new file; fails when the name is taken. `privateAccess` gives it to its owner alone,
    // else it gets the permissions of any new file.
    static NativeFile CreateNew(const std::filesystem::path& path, bool privateAccess, std::error_code& ec);

    bool IsOpen() const { return fd_ >= 0; }
    std::error_code ReadAll(std::string& out);
    // Makes `data` the whole content of the file, from its first byte.
    std::error_code Overwrite(std::string_view data);
    std::error_code SyncToDisk();
    std::error_code Close();
    // Gives this file the permissions of `other` and, where the user may set them, its owner and
    // group. On Windows the replacement itself keeps those of the replaced file.
    std::error_code TakeAccessOf(const NativeFile& other);

private:
    explicit NativeFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// True for the errors by which a folder refuses to hold a new file.
bool IsAccessDenied(const std::error_code& ec);

// Moves `from` over the existing file `to`; on Windows the replaced file's attributes and
// security descriptor are kept.
std::error_code ReplaceExisting(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace wex
