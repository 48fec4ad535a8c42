// wexcli: the file and controller commands of Wex without windows.
#include <iostream>
#include <string_view>

#include "app/cli/Commands.h"
#include "app/cli/LinkCommands.h"

namespace {

using namespace wex::cli;

const Command kCommands[] = {
    {"dump", "dump FILE", DumpCommand},
    {"convert", "convert IN OUT", ConvertCommand},
    {"read", "read --port DEV --type 3|4 [--txs 300|500] OUT", ReadCommand},
    {"program", "program --port DEV --type 3|4 [--txs 300|500] [--slaves 16|32] IN", ProgramCommand},
    {"set-clock", "set-clock --port DEV --type 3|4", SetClockCommand},
    {"print", "print FILE --pdf OUT [--lang fr|de|en]", PrintCommand},
};

void PrintUsage(const Command& command) { std::cerr << "usage: wexcli " << command.usage << '\n'; }

void PrintUsage() {
    std::cerr << "usage:\n";
    for (const Command& command : kCommands) std::cerr << "  wexcli " << command.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Command& command : kCommands) {
            if (std::string_view(argv[1]) != command.name) continue;
            const int code = command.handler(Args(argv + 2, argv + argc));
            if (code == kExitUsage) PrintUsage(command);
            return code;
        }
    }
    PrintUsage();
    return kExitUsage;
}
