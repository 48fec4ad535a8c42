// wexcli dump, convert and diff. They never read or write the program's settings file: the recent
// files they touch live only for the command.
#include <iostream>

#include "app/cli/Commands.h"
#include "files/Compare.h"
#include "files/Wexfile.h"

namespace wex::cli {
namespace {

// A configuration of the command's own, starting from the defaults.
struct Workspace {
    ProgramSettings settings;
    Configuration config;
    ConfigFiles files{config, settings};
    Workspace() { config.Renew(settings.Lang); }
};

int FileError(const std::string& path, const FileResult& result) {
    std::cerr << "wexcli: " << path << ": " << result.message << '\n';
    return kExitFileError;
}

}  // namespace

int DumpCommand(const Args& args) {
    if (args.size() != 1) return kExitUsage;
    Workspace w;
    if (const FileResult loaded = w.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    DumpImage(w.config.image, std::cout);
    return kExitOk;
}

int ConvertCommand(const Args& args) {
    if (args.size() != 2) return kExitUsage;
    Workspace w;
    if (const FileResult loaded = w.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    if (const FileResult saved = w.files.SaveConfigFileAs(args[1]); !saved.Ok()) return FileError(args[1], saved);
    return kExitOk;
}

int DiffCommand(const Args& args) {
    if (args.size() != 2) return kExitUsage;
    Workspace a, b;
    if (const FileResult loaded = a.files.LoadConfigFile(args[0]); !loaded.Ok()) return FileError(args[0], loaded);
    if (const FileResult loaded = b.files.LoadConfigFile(args[1]); !loaded.Ok()) return FileError(args[1], loaded);
    const auto differences = CompareImages(a.config.image, b.config.image);
    PrintDifferences(differences, std::cout);
    return differences.empty() ? kExitOk : kExitDifferent;
}

}  // namespace wex::cli
