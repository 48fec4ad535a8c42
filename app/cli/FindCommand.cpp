// wexcli find: the transmitter entries a query finds, as the window's find field finds them.
#include <algorithm>
#include <iostream>

#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "files/TransmitterCsv.h"
#include "files/Wexfile.h"
#include "model/TransmitterFind.h"

namespace wex::cli {
namespace {

struct NamedColumn {
    const char* name;
    FindColumn column;
};
// The columns by their names in the CSV export.
constexpr NamedColumn kColumns[] = {{"Code", FindColumn::Code},     {"Floor", FindColumn::Floor},
                                    {"Room", FindColumn::Room},     {"Bed", FindColumn::Bed},
                                    {"PagingGroup", FindColumn::PagingGroup}, {"ExtNumber", FindColumn::ExtNumber}};

}  // namespace

// The entries found are printed as the CSV export writes them, header first; none found is no
// error: the header stands alone.
int FindCommand(const Args& given) {
    const SplitArgs split = SplitAtEndOfOptions(given);
    const Args& args = split.mixed;
    FindColumn column = FindColumn::Any;
    Args rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--column") {
            rest.push_back(args[i]);
            continue;
        }
        if (++i == args.size()) return kExitUsage;
        const auto named = std::find_if(std::begin(kColumns), std::end(kColumns),
                                        [&](const NamedColumn& c) { return args[i] == c.name; });
        if (named == std::end(kColumns)) return kExitUsage;
        column = named->column;
    }
    rest.insert(rest.end(), split.operands.begin(), split.operands.end());
    if (rest.size() != 2) return kExitUsage;
    ProgramSettings settings;
    Configuration config;
    config.Renew(settings.Lang);
    ConfigFiles files{config, settings};
    if (const FileResult loaded = files.LoadConfigFile(rest[0]); !loaded.Ok()) return FileError(rest[0], loaded);
    const std::vector<int> found = FindTransmitters(config.image, rest[1], column, kTransmitterCount);
    std::cout << TransmittersToText(config.image, found, ',');
    return kExitOk;
}

}  // namespace wex::cli
