#include "app/cli/LinkArgs.h"

#include <initializer_list>

#include "app/cli/CommandLine.h"

namespace wex::cli {
namespace {

// Takes the value when it is one of the choices.
bool SetNumber(int& field, const std::string& value, std::initializer_list<int> choices) {
    for (const int choice : choices) {
        if (value != std::to_string(choice)) continue;
        field = choice;
        return true;
    }
    return false;
}

bool SetOption(LinkArgs& out, const std::string& name, const std::string& value, LinkArgsAllowed allowed) {
    if (name == "--port") {
        out.port = value;
        return !value.empty();
    }
    if (name == "--type") return SetNumber(out.type, value, {3, 4});
    if (name == "--txs" && allowed.txs) return SetNumber(out.txs, value, {300, 500});
    if (name == "--slaves" && allowed.slaves) return SetNumber(out.slaves, value, {16, 32});
    if (name == "--backup" && allowed.guards) {
        out.backup = value;
        return !value.empty();
    }
    return false;
}

}  // namespace

std::optional<LinkArgs> ParseLinkArgs(const Args& all, LinkArgsAllowed allowed) {
    const auto [args, operands] = SplitAtEndOfOptions(all);
    LinkArgs out;
    int files = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--verify" && allowed.guards) {
            out.verify = true;
        } else if (args[i].starts_with("--")) {
            if (i + 1 == args.size() || !SetOption(out, args[i], args[i + 1], allowed)) return std::nullopt;
            ++i;
        } else {
            out.file = args[i];
            ++files;
        }
    }
    for (const std::string& operand : operands) {
        out.file = operand;
        ++files;
    }
    if (out.port.empty() || out.type == 0 || files != (allowed.file ? 1 : 0)) return std::nullopt;
    return out;
}

}  // namespace wex::cli
