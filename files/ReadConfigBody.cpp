// Reading a configuration file: the 11-byte tag decides the layout, then the body is read whole.
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "files/FileFormats.h"
#include "model/Utf8Path.h"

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

// A file shorter than a tag has no system error of its own.
std::string TagReadFailure(const std::istream& in) {
    return in.bad() && errno ? std::strerror(errno) : "Unexpected end of file";
}

bool ReadExactly(std::istream& in, std::uint8_t* into, std::size_t count) {
    const auto wanted = static_cast<std::streamsize>(count);
    return in.read(reinterpret_cast<char*>(into), wanted).gcount() == wanted;
}

}  // namespace

FileResult ReadConfigBody(const std::string& path, FileBody& body) {
    errno = 0;
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) return {FileStatus::OpenFailed, std::strerror(errno ? errno : ENOENT)};
    std::vector<std::uint8_t> bytes(kTagSize);
    if (!ReadExactly(in, bytes.data(), kTagSize)) return {FileStatus::OpenFailed, TagReadFailure(in)};
    const std::optional<Tag> tag = FindTag(bytes);
    if (!tag) return {FileStatus::UnsupportedVersion, kUnsupportedVersionText};
    bytes.resize(tag->bodySize);
    if (!ReadExactly(in, bytes.data() + kTagSize, tag->bodySize - kTagSize))
        return {FileStatus::DiskError, kDiskErrorText};
    body = {tag->kind, std::move(bytes)};
    return {};
}

}  // namespace wex
