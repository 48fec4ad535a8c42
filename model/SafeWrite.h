#pragma once
// Replacing a file so that a failure never damages the previous one: the data goes to a temporary
// file beside the target, is flushed to disk, and is then renamed over the target.
#include <string>
#include <string_view>

namespace wex {

// Returns an empty string on success, else the system's description of the failure.
std::string WriteFileReplacing(const std::string& path, std::string_view data);

}  // namespace wex
