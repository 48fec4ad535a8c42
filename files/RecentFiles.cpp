// The two recent files: their update rule and their File-menu captions.
#include "files/Wexfile.h"
#include "model/Utf8Path.h"
#include "model/Utf8Text.h"

namespace wex {

void AddRecentFile(ProgramSettings& settings, std::string path) {
    if (SamePath(path, settings.Last1)) return;
    settings.Last2 = std::move(settings.Last1);
    settings.Last1 = std::move(path);
}

std::string LastFileCaption(const std::string& path) {
    // The folder's first seven characters, cut after the third when there are more than three:
    // only the first three can ever show.
    const std::string folder = LowerCaseText(FolderOf(path));
    const std::size_t third = Utf8PrefixBytes(folder, 3);
    // The ellipsis ends with the path's own separator: "\" for a Windows path.
    const std::string head = third < folder.size() ? folder.substr(0, third) + "..." + folder.back() : folder;
    return head + LowerCaseText(FileNameOf(path));
}

}  // namespace wex
