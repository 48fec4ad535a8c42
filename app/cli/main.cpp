// wexcli: the file and controller commands of Wex without windows.
#include <csignal>
#include <exception>
#include <iostream>
#include <optional>

#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "app/cli/ConsoleOutput.h"
#include "app/cli/LinkCommands.h"
#include "model/SafeWriteAside.h"

namespace {

using namespace wex::cli;

const Command kCommands[] = {
    {"dump", "dump FILE", DumpCommand},
    {"convert", "convert IN OUT", ConvertCommand},
    {"diff", "diff A B", DiffCommand},
    {"export-csv", "export-csv FILE OUT.csv", ExportCsvCommand},
    {"import-csv", "import-csv FILE IN.csv OUT", ImportCsvCommand},
    {"find", "find FILE QUERY [--column Code|Floor|Room|Bed|PagingGroup|ExtNumber]", FindCommand},
    {"read", "read --port DEV --type 3|4 [--txs 300|500] OUT", ReadCommand},
    {"program", "program --port DEV --type 3|4 [--txs 300|500] [--slaves 16|32] [--backup FILE] [--verify] IN",
     ProgramCommand},
    {"verify", "verify --port DEV --type 3|4 [--txs 300|500] [--slaves 16|32] FILE", VerifyCommand},
    {"set-clock", "set-clock --port DEV --type 3|4", SetClockCommand},
    {"print", "print FILE --pdf OUT [--lang fr|de|en] [--settings INI] [--type 3|4] [--txs 300|500] [--slaves 16|32]",
     PrintCommand},
};

void PrintUsage(const Command& command) { std::cerr << "usage: wexcli " << command.usage << '\n'; }

void PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const Command& command : kCommands) out << "  wexcli " << command.usage << '\n';
    out << "  wexcli --help | --version\n"
           "A \"--\" ends a command's options: what follows it is a file, even when its name starts with \"--\".\n";
}

int Run(const Args& args) {
    if (args.size() == 1 && args[0] == "--help") {
        PrintUsage(std::cout);
        return kExitOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "wexcli " WEX_VERSION "\n";
        return kExitOk;
    }
    if (!args.empty()) {
        for (const Command& command : kCommands) {
            if (args[0] != command.name) continue;
            const int code = command.handler(Args(args.begin() + 1, args.end()));
            if (code == kExitUsage) PrintUsage(command);
            return code;
        }
    }
    PrintUsage(std::cerr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit then fails the write, which the command reports; the signal would end the
    // program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    wex::cli::UseConsoleOutput();
    wex::RestoreInterruptedWrites();
    std::string error;
    const std::optional<Args> args = wex::cli::CommandLineArguments(argc, argv, error);
    if (!args) {
        std::cerr << "wexcli: " << error << '\n';
        return kExitFileError;
    }
    // A file the system refuses in an unforeseen way still ends with a message, never in terminate.
    try {
        return Run(*args);
    } catch (const std::exception& e) {
        std::cerr << "wexcli: " << e.what() << '\n';
        return kExitFileError;
    }
}
