// wexcli dump, convert, diff, export-csv and import-csv. They never read or write the program's settings file: the recent
// files they touch live only for the command.
#include <filesystem>
#include <iostream>

#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "files/Compare.h"
#include "files/TransmitterCsv.h"
#include "files/Wexfile.h"
#include "model/Utf8Path.h"

namespace wex::cli {
namespace {

// A configuration of the command's own, starting from the defaults.
struct Workspace {
    ProgramSettings settings;
    Configuration config;
    ConfigFiles files{config, settings};
    Workspace() { config.Renew(settings.Lang); }
};

}  // namespace

int FileError(const std::string& path, const std::string& message) {
    std::cerr << "wexcli: " << path << ": " << message << '\n';
    return kExitFileError;
}

int FileError(const std::string& path, const FileResult& result) { return FileError(path, result.message); }

// A link that leads nowhere counts as a file: saving through it would create its target.
int CheckBackupPath(const std::string& backup, const std::string& input) {
    std::error_code error;
    const auto path = PathOf(backup);
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return kExitOk;
    const bool isInput = std::filesystem::equivalent(path, PathOf(input), error);
    std::cerr << "wexcli: " << backup
              << (isInput ? ": is the file to be programmed; the backup needs a name of its own\n"
                          : ": exists already; a backup never replaces a file, name a new one\n");
    return kExitUsage;
}

int DumpCommand(const Args& given) {
    const Args args = Operands(given);
    if (args.size() != 1) return kExitUsage;
    Workspace w;
    if (const FileResult loaded = w.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    DumpImage(w.config.image, std::cout);
    return kExitOk;
}

int ConvertCommand(const Args& given) {
    const Args args = Operands(given);
    if (args.size() != 2) return kExitUsage;
    Workspace w;
    if (const FileResult loaded = w.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    if (const FileResult saved = w.files.SaveConfigFileAs(args[1]); !saved.Ok()) return FileError(args[1], saved);
    return kExitOk;
}

int DiffCommand(const Args& given) {
    const Args args = Operands(given);
    if (args.size() != 2) return kExitUsage;
    Workspace a, b;
    if (const FileResult loaded = a.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    if (const FileResult loaded = b.files.LoadConfigFile(args[1]); !loaded.Ok()) return FileError(args[1], loaded);
    const auto differences = CompareImages(a.config.image, b.config.image);
    PrintDifferences(differences, std::cout);
    return differences.empty() ? kExitOk : kExitDifferent;
}

int ExportCsvCommand(const Args& given) {
    const Args args = Operands(given);
    if (args.size() != 2) return kExitUsage;
    Workspace w;
    if (const FileResult loaded = w.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    if (const std::string failed = WriteTransmitterCsv(args[1], w.config.image); !failed.empty())
        return FileError(args[1], failed);
    return kExitOk;
}

// OUT is FILE with its table replaced; on any problem nothing is written.
int ImportCsvCommand(const Args& given) {
    const Args args = Operands(given);
    if (args.size() != 3) return kExitUsage;
    Workspace w;
    if (const FileResult loaded = w.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    std::string csv;
    if (!ReadCsvFile(args[1], w.settings.Lang, csv)) return FileError(args[1], csv);
    const CsvImport imported = TransmittersFromCsv(csv, w.config.image, w.settings.TXs);
    if (!imported.Ok()) return FileError(args[1], CsvProblemsText(imported, w.settings.Lang));
    w.config.image.Transmitters = imported.table;
    if (const FileResult saved = w.files.SaveConfigFileAs(args[2]); !saved.Ok()) return FileError(args[2], saved);
    return kExitOk;
}

}  // namespace wex::cli
