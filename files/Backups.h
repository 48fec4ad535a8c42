#pragma once
// Copies of the controller taken before each programming, as configuration files in a folder of
// their own, named by date, time and controller version; only the newest are kept.
#include <cstddef>
#include <string>
#include <vector>

#include "model/DayTime.h"
#include "model/IOBuffer.h"

namespace wex {

inline constexpr std::size_t kBackupsKept = 50;

// "Backups" beside the settings file, with a trailing separator.
std::string BackupsFolder();

// "2026-12-24_1705_111.240B.wex". A character of the version that is no letter, digit or point
// (the version letter comes from the controller) becomes '_'; a second backup in the same minute
// is numbered: "2026-12-24_1705_111.240B-2.wex".
std::string BackupFileName(const CivilDateTime& when, const std::string& zlVersion, int number = 1);

// The backups in `folder`, oldest first. Only names of the form above count: no other file is
// ever listed, nor removed.
std::vector<std::string> BackupFiles(const std::string& folder);

struct BackupResult {
    std::string path;   // the file written
    std::string error;  // empty on success, else why nothing was written
};

// Writes `copy` as a V5.1 file modified `when` under a name not yet taken, creating the folder
// when needed; then removes the oldest backups beyond `kept`.
BackupResult SaveBackup(const std::string& folder, TIOBuffer copy, const CivilDateTime& when,
                        const std::string& zlVersion, std::size_t kept = kBackupsKept);

}  // namespace wex
