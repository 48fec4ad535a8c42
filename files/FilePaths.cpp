// Folder and file name of a path that may use either separator.
#include "files/Wexfile.h"

namespace wex {
namespace {

std::size_t NameStart(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? 0 : sep + 1;
}

}  // namespace

std::string FolderOf(const std::string& path) { return path.substr(0, NameStart(path)); }

std::string FileNameOf(const std::string& path) { return path.substr(NameStart(path)); }

}  // namespace wex
