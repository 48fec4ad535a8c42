#pragma once
// Configuration files: loading (with the conversion of older layouts), saving, the current file
// name and the two recent files. The dialogs and the overwrite question belong to the caller.
#include <functional>
#include <iosfwd>
#include <string>

#include "model/Configuration.h"
#include "model/DayTime.h"
#include "model/Settings.h"

namespace wex {

enum class FileStatus {
    Ok,
    NeedsSaveAs,         // no usable current name: the caller runs the save dialog
    UnsupportedVersion,  // unknown format tag
    OpenFailed,          // cannot open, or not even a tag: the message is the system's own text
    DiskError,           // short body, read or write error
};

struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string message;  // what the user is shown; empty for Ok and NeedsSaveAs
    bool Ok() const { return status == FileStatus::Ok; }
};

inline constexpr const char* kUnsupportedVersionText = "This file version is not supported!";
inline constexpr const char* kDiskErrorText = "Error accessing to disk";

// The file side of the one configuration. Every failed operation leaves the image (except the
// stamps a failed save has already set), the snapshot, the current name and the recent files as
// they were.
class ConfigFiles {
public:
    using Clock = std::function<DayStamp()>;
    ConfigFiles(Configuration& config, ProgramSettings& settings, Clock clock = Now);

    const std::string& CurrentFileName() const { return currentName_; }
    void ClearFileName() { currentName_.clear(); }

    // Reads a V5.1, V5.0 or type-3 file into the image; takes a snapshot. The current name is kept
    // with the system's own separators, whatever form the path came in (model/Utf8Path.h).
    FileResult LoadConfigFile(const std::string& path);
    // Writes to the current name; NeedsSaveAs when that name is empty or ends in "zlm".
    FileResult SaveConfigFile(bool keepStamp);
    // The first step of Save As, done before the dialog opens (and kept when it is cancelled).
    void MarkV51();
    // The steps after the dialog and the overwrite question: always stamps.
    FileResult SaveConfigFileAs(const std::string& chosenPath);

private:
    FileResult WriteImage(const std::string& path, bool stamp);

    Configuration& config_;
    ProgramSettings& settings_;
    Clock clock_;
    std::string currentName_;
};

// Writes the image to `path` as it is, byte for byte, replacing the file safely. Returns an empty
// string on success, else the system's description of the failure.
std::string WriteConfigImage(const std::string& path, const TIOBuffer& image);

// Puts `path` first in the recent files unless it already is Last1, compared as the system compares
// file names (on Windows whatever the case and the separators).
void AddRecentFile(ProgramSettings& settings, std::string path);

// File-menu caption of a recent file: C:\Configs\Home\site1.zlm -> c:\...\site1.zlm.
std::string LastFileCaption(const std::string& path);

// Paths may come from Windows: both '/' and '\' separate folders.
std::string FolderOf(const std::string& path);  // with its trailing separator; empty when none
std::string FileNameOf(const std::string& path);

// Every field as "Name=value", one a line, in record order.
void DumpImage(const TIOBuffer& image, std::ostream& out);

}  // namespace wex
