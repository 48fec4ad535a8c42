#pragma once
// The commands of wexcli: each is a handler given the arguments after its name.
#include <string>
#include <vector>

namespace wex::cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitUsage = 2,      // main then prints the command's usage
    kExitFileError = 3,  // the handler has printed the message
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
// PrintCommand.cpp
int PrintCommand(const Args& args);

}  // namespace wex::cli
