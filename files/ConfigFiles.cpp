// Load and save of the one configuration, with the current file name and the recent files.
#include <string_view>
#include <utility>

#include "files/FileFormats.h"
#include "files/Wexfile.h"
#include "model/SafeWrite.h"
#include "model/Utf8Path.h"

namespace wex {
namespace {

// A plain save to this scratch name never enters the recent files.
constexpr std::string_view kScratchFile = "c:\\tempx.zl2";

}  // namespace

ConfigFiles::ConfigFiles(Configuration& config, ProgramSettings& settings, Clock clock)
    : config_(config), settings_(settings), clock_(std::move(clock)) {}

FileResult ConfigFiles::LoadConfigFile(const std::string& path) {
    FileBody body;
    if (FileResult read = ReadConfigBody(path, body); !read.Ok()) return read;
    config_.image = ImageOfBody(body, config_.image, settings_.Lang);
    currentName_ = NativePath(path);
    config_.TakeSnapshot();
    if (body.kind != FileKind::Type3) AddRecentFile(settings_, currentName_);
    return {};
}

FileResult ConfigFiles::SaveConfigFile(bool keepStamp) {
    // An imported type-3 file is never overwritten in the current format.
    if (currentName_.empty() || currentName_.ends_with("zlm")) return {FileStatus::NeedsSaveAs, {}};
    if (FileResult written = WriteImage(currentName_, !keepStamp); !written.Ok()) return written;
    if (!SamePath(currentName_, std::string(kScratchFile))) AddRecentFile(settings_, currentName_);
    config_.TakeSnapshot();
    return {};
}

void ConfigFiles::MarkV51() { config_.image.FileVersion.Assign("V5.1"); }

FileResult ConfigFiles::SaveConfigFileAs(const std::string& chosenPath) {
    if (FileResult written = WriteImage(chosenPath, true); !written.Ok()) return written;
    currentName_ = NativePath(chosenPath);
    AddRecentFile(settings_, currentName_);
    config_.TakeSnapshot();
    return {};
}

FileResult ConfigFiles::WriteImage(const std::string& path, bool stamp) {
    MarkV51();
    if (stamp) {
        const DayStamp now = clock_();
        config_.image.ModificationDate = now.date;
        config_.image.ModificationTime = now.time;
    }
    // The fixed text, and the system's reason behind it.
    if (const std::string failed = WriteConfigImage(path, config_.image); !failed.empty())
        return {FileStatus::DiskError, std::string(kDiskErrorText) + ": " + failed};
    return {};
}

std::string WriteConfigImage(const std::string& path, const TIOBuffer& image) {
    const ImageBytes bytes = EncodeImage(image);
    return WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace wex
