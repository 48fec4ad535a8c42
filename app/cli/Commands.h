#pragma once
// The commands of wexcli: each is a handler given the arguments after its name.
#include <string>
#include <vector>

namespace wex {
struct FileResult;
}

namespace wex::cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitLinkError = 1,  // the error's message has been printed
    kExitUsage = 2,      // main then prints the command's usage
    kExitFileError = 3,  // the handler has printed the message
    kExitDifferent = 4,  // diff, verify and program --verify found differences, and printed them
};

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;  // the arguments, after "wexcli "
    int (*handler)(const Args& args);
};

// FileCommands.cpp
int DumpCommand(const Args& args);
int ConvertCommand(const Args& args);
int DiffCommand(const Args& args);
int ExportCsvCommand(const Args& args);
int ImportCsvCommand(const Args& args);
// A backup never replaces a file: kExitOk when nothing exists at `backup`, else kExitUsage after
// saying whether it is `input` itself (also through a link) or another file.
int CheckBackupPath(const std::string& backup, const std::string& input);
// PrintCommand.cpp
int PrintCommand(const Args& args);
// FindCommand.cpp
int FindCommand(const Args& args);

// Prints why the file failed; gives kExitFileError.
int FileError(const std::string& path, const std::string& message);
int FileError(const std::string& path, const FileResult& result);

}  // namespace wex::cli
