// Reading a configuration file: the 11-byte tag decides the layout, then the body is read whole.
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "files/FileFormats.h"
#include "model/SafeRead.h"

namespace wex {
namespace {

struct Tag {
    std::string_view text;
    FileKind kind;
    std::size_t bodySize;
};

constexpr std::array<Tag, 4> kTags{{
    {"V5.1", FileKind::V51, kImageSize},
    {"V5.0", FileKind::V50, kV50BodySize},
    {"V4.0", FileKind::Type3, kType3BodySize},
    {"V3.1", FileKind::Type3, kType3BodySize},
}};

// The tag is a short string: its length byte and characters count, the filler after them does not
// (a saved file keeps whatever filler its FileVersion had).
std::optional<Tag> FindTag(const std::vector<std::uint8_t>& bytes) {
    for (const Tag& tag : kTags) {
        if (bytes[0] == tag.text.size() && std::memcmp(&bytes[1], tag.text.data(), tag.text.size()) == 0)
            return tag;
    }
    return std::nullopt;
}

}  // namespace

// The largest body is read at once: bytes after a body are ignored, so reading more is of no use.
FileResult ReadConfigBody(const std::string& path, FileBody& body) {
    std::string read;
    if (const std::error_code ec = ReadWholeFile(path, kImageSize, read))
        return {FileStatus::OpenFailed, ec.message()};
    // A file shorter than a tag has no system error of its own.
    if (read.size() < kTagSize) return {FileStatus::OpenFailed, "Unexpected end of file"};
    std::vector<std::uint8_t> bytes(read.begin(), read.end());
    const std::optional<Tag> tag = FindTag(bytes);
    if (!tag) return {FileStatus::UnsupportedVersion, kUnsupportedVersionText};
    if (bytes.size() < tag->bodySize) return {FileStatus::DiskError, kDiskErrorText};
    bytes.resize(tag->bodySize);
    body = {tag->kind, std::move(bytes)};
    return {};
}

}  // namespace wex
