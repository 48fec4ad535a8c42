#include "app/cli/CommandLine.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
// windows.h first
#include <shellapi.h>

#include "model/Utf8Path.h"
#endif

namespace wex::cli {

SplitArgs SplitAtEndOfOptions(const std::vector<std::string>& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    return {{args.begin(), end}, {end == args.end() ? end : end + 1, args.end()}};
}

std::vector<std::string> Operands(const std::vector<std::string>& args) {
    SplitArgs split = SplitAtEndOfOptions(args);
    split.mixed.insert(split.mixed.end(), split.operands.begin(), split.operands.end());
    return split.mixed;
}

#ifdef _WIN32
std::optional<std::vector<std::string>> ArgumentsOfCommandLine(const wchar_t* commandLine, std::string& error) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(commandLine, &count);
    if (!wide) {
        error = "the command line cannot be read";
        return std::nullopt;
    }
    std::vector<std::string> args;
    for (int i = 1; i < count && error.empty(); ++i) {
        if (std::optional<std::string> arg = Utf8OfPath(wide[i]))
            args.push_back(std::move(*arg));
        else
            error = "argument " + std::to_string(i) + " is no valid name: it holds a lone UTF-16 surrogate";
    }
    LocalFree(wide);
    if (!error.empty()) return std::nullopt;
    return args;
}

std::optional<std::vector<std::string>> CommandLineArguments(int, char**, std::string& error) {
    return ArgumentsOfCommandLine(GetCommandLineW(), error);
}
#else
// Elsewhere a name is its bytes, whatever they are.
std::optional<std::vector<std::string>> CommandLineArguments(int argc, char** argv, std::string&) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}
#endif

}  // namespace wex::cli
