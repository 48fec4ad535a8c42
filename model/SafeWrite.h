#pragma once
// Replacing a file so that a failure never damages the previous one: the data goes to a temporary
// file beside the target, is flushed to disk, and is then renamed over the target. The save
// respects the file it replaces:
// - an existing file the user may not write is refused and kept;
// - a symbolic link stays, and the file it names is replaced;
// - the new file keeps the permissions (and, where the user may set it, the owner) of the old;
// - where the folder takes no new file but the file itself is writable, the file is written in
//   place, and its previous bytes are put back when that write fails.
// No temporary file outlives the call, unless a replacement that stopped halfway left it as the
// only copy of the data.
#include <string>
#include <string_view>

namespace wex {

// Returns an empty string on success, else the system's description of the failure.
std::string WriteFileReplacing(const std::string& path, std::string_view data);

}  // namespace wex
