#pragma once
// Replacing a file so that a failure never damages the previous one: the data goes to a temporary
// file beside the target, is flushed to disk, and is then renamed over the target. The save
// respects the file it replaces:
// - an existing file the user may not write is refused and kept, and so is what is no regular file;
// - a symbolic link stays, and the file it names is replaced, where the kernel's own rule for
//   shared folders would follow the link (model/NativeFile.h); another's link there is refused;
// - the new file keeps the permissions (and, where the user may set it, the owner) of the old;
// - where the folder takes no new file but the file itself is writable, the previous content is
//   first put aside in the settings folder and the file is then written in place; without room
//   for that copy the save is refused (model/SafeWriteAside.h).
// Temporaries of an earlier save of the same file that was cut short (its process has ended)
// are removed first, as by a load (model/SafeWriteAside.h). No temporary file outlives the call,
// unless a replacement that stopped halfway left it as the only copy of the data.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace wex {

// Returns an empty string on success, else the system's description of the failure.
std::string WriteFileReplacing(const std::string& path, std::string_view data);

// The file a save of `path` writes: the absolute path, or the file its chain of links ends at (a
// dangling link names the file the save creates). Fails on a link that must not be followed.
std::filesystem::path SaveTarget(const std::string& path, std::error_code& ec);

}  // namespace wex
