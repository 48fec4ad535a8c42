#pragma once
// The temporary files of a save, beside the file they become: named after that file and after the
// writing process, so that a temporary a save cut short left behind is known as such once its
// writer has ended, and is then taken away.
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "model/NativeFile.h"

namespace wex {

// A new temporary for `target` ("site.wex.~4242-817.tmp"); `name` is set to its path.
NativeFile CreateTemporary(const std::filesystem::path& target, bool privateAccess, std::filesystem::path& name,
                           std::error_code& ec);

// Which temporaries of a folder a clean-up takes, by the name of the file each was to become.
using TargetFilter = std::function<bool(const std::string& targetName)>;

// Removes the temporaries in `folder` whose writer has ended and whose target `filter` takes
// (every target without one). Where a replacement cut short can take the target away (Windows), a
// temporary without its target may hold the only copy of the data and stays, unless
// `neverOnlyCopy` says the target is never replaced that way.
void RemoveKilledTemporaries(const std::filesystem::path& folder, const TargetFilter& filter = {},
                             bool neverOnlyCopy = false);
// Those of the one file `target`.
void RemoveKilledTemporariesOf(const std::filesystem::path& target);

}  // namespace wex
