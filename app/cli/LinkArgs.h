#pragma once
// The arguments of the controller commands: --port DEV --type 3|4 [--txs 300|500]
// [--slaves 16|32] [--backup FILE] [--verify] [FILE].
#include <optional>
#include <string>

#include "app/cli/Commands.h"

namespace wex::cli {

struct LinkArgs {
    std::string port;
    int type = 0;
    int txs = 500;
    int slaves = 32;
    std::string backup;   // where the controller is saved before it is programmed; empty: no backup
    bool verify = false;  // read the controller back after programming and compare
    std::string file;
};

struct LinkArgsAllowed {
    bool txs = false;
    bool slaves = false;
    bool guards = false;  // --backup and --verify
    bool file = false;  // then exactly one file is required
};

// Nothing when an argument is unknown, missing or out of its choices.
std::optional<LinkArgs> ParseLinkArgs(const Args& args, LinkArgsAllowed allowed);

}  // namespace wex::cli
