#pragma once
// The file calls of a safe save over the system's own API, which std::filesystem and the streams
// do not offer: exclusive creation, opening without blocking on what is no file, writing without
// truncating first, flushing to the disk, taking over another file's permissions and owner, and
// replacing one file by another.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace wex {

// The program's own reasons for refusing a file, beside the system's.
enum class FileRefusal {
    NotRegular = 1,    // a folder, a device, a pipe
    LinkNotFollowed,   // another user's link in a folder anyone may write
    ReplacedMeanwhile, // the file named is no longer the one opened
    NoRoomAside,       // written in place, and its previous content could not be put aside
};
std::error_code make_error_code(FileRefusal refusal);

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

    // An existing regular file, for reading and writing; nothing in it changes. Fails where the
    // user may not write it, and for what is no regular file, without waiting on a pipe's writer.
    static NativeFile OpenExisting(const std::filesystem::path& path, std::error_code& ec);
    // The same for reading only.
    static NativeFile OpenForReading(const std::filesystem::path& path, std::error_code& ec);
    // A new file; fails when the name is taken. `privateAccess` gives it to its owner alone,
    // else it gets the permissions of any new file.
    static NativeFile CreateNew(const std::filesystem::path& path, bool privateAccess, std::error_code& ec);

    bool IsOpen() const { return fd_ >= 0; }
    // The file from its first byte, up to `maxBytes` of it.
    std::error_code ReadAll(std::string& out, std::size_t maxBytes = std::string::npos);
    // Makes `data` the whole content of the file, from its first byte.
    std::error_code Overwrite(std::string_view data);
    std::error_code SyncToDisk();
    std::error_code Close();
    // Gives this file the permissions of `other` and, where the user may set them, its owner and
    // group. On Windows the replacement itself keeps those of the replaced file.
    std::error_code TakeAccessOf(const NativeFile& other);
    // True when `path` names this very file (not a file put in its place since it was opened).
    bool IsFile(const std::filesystem::path& path) const;

private:
    explicit NativeFile(int fd) : fd_(fd) {}
    // `access` is the system's flag of reading, or of reading and writing.
    static NativeFile OpenRegular(const std::filesystem::path& path, int access, std::error_code& ec);
    int fd_ = -1;
};

// True for the errors by which a folder refuses to hold a new file.
bool IsAccessDenied(const std::error_code& ec);

// The kernel's own rule for links in shared folders: a link is followed when its folder is not
// both sticky and writable by anyone, or when the link belongs to the user or to the folder's
// owner. Windows has no such folders.
bool MayFollowLink(const std::filesystem::path& link);

// This process's id, and whether the process of an id still runs (an id the system has given to a
// new process since counts as running).
long CurrentProcess();
bool ProcessRuns(long id);

// Moves `from` over the existing file `to`; on Windows the replaced file's attributes and
// security descriptor are kept.
// Where that can stop halfway with the replaced file gone (Windows' ReplaceFileW can), the file
// `from` then holds the only copy of the data.
#ifdef _WIN32
inline constexpr bool kReplacingMayDropTheTarget = true;
#else
inline constexpr bool kReplacingMayDropTheTarget = false;
#endif
std::error_code ReplaceExisting(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace wex

template <>
struct std::is_error_code_enum<wex::FileRefusal> : std::true_type {};
