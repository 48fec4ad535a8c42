#pragma once
// The on-disk layouts behind LoadConfigFile: recognising the tag, reading a whole body, and
// turning a body of any layout into an image.
#include <cstdint>
#include <string>
#include <vector>

#include "files/Wexfile.h"

namespace wex {

enum class FileKind { V51, V50, Type3 };

inline constexpr std::size_t kTagSize = 11;
inline constexpr std::size_t kV50BodySize = 9891;
inline constexpr std::size_t kType3BodySize = 7355;

struct FileBody {
    FileKind kind = FileKind::V51;
    std::vector<std::uint8_t> bytes;  // the complete body, tag included
};

// Reads the tag and then the whole body, so that nothing is changed before the file is known good.
FileResult ReadConfigBody(const std::string& path, FileBody& body);

// The image a body stands for. A V5.1 body replaces everything; an older one lands on `current`
// reset to the defaults, so `current`'s FileVersion survives.
TIOBuffer ImageOfBody(const FileBody& body, const TIOBuffer& current, int uiLanguage);

}  // namespace wex
