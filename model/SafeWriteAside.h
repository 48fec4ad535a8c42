#pragma once
// A file written in place has no temporary to fall back on. Its previous content is first put
// aside in the settings folder and taken away once the new content is on the disk; a copy found
// there later tells of a write that was cut short (the program killed, the machine off), and the
// next start of the program, or the next load or save of that file, puts the previous content
// back: the file does not stay mixed.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace wex {

// `target` as SaveTarget gives it. Fails where the settings folder takes no new file.
std::error_code PutAside(const std::filesystem::path& target, std::string_view previous);
void RemoveAside(const std::filesystem::path& target);
// Puts back the content put aside for `path`, if any; a copy that cannot be put back stays. What
// killed saves of `path` left, temporaries beside it and unfinished copies aside, is taken away.
void RestoreInterruptedWrite(const std::string& path);
// The same for every file whose content is put aside; then the temporaries of killed saves in the
// settings folder and the folders in it go. The programs do it as they start.
void RestoreInterruptedWrites();

}  // namespace wex
