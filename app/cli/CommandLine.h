#pragma once
// wexcli's arguments in UTF-8, like every string of the program. On Windows they come from the
// wide command line: the narrow ones main is given are in the ANSI code page, which cannot name
// every file.
#include <optional>
#include <string>
#include <vector>

namespace wex::cli {

// The arguments after the program's name; nullopt, with the reason in `error`, when one of
// them has no UTF-8 form.
std::optional<std::vector<std::string>> CommandLineArguments(int argc, char** argv, std::string& error);

// "--" ends a command's options: the arguments before the first "--", where options and operands
// may mix, and those after it, which are operands whatever they start with ("--odd.wex").
struct SplitArgs {
    std::vector<std::string> mixed;
    std::vector<std::string> operands;
};
SplitArgs SplitAtEndOfOptions(const std::vector<std::string>& args);
// The arguments of a command without options, its "--" left out.
std::vector<std::string> Operands(const std::vector<std::string>& args);

#ifdef _WIN32
// The same for a given wide command line, split as Windows splits it.
std::optional<std::vector<std::string>> ArgumentsOfCommandLine(const wchar_t* commandLine, std::string& error);
#endif

}  // namespace wex::cli
