#pragma once
// The controller commands of wexcli.
#include "app/cli/Commands.h"

namespace wex::cli {

int ReadCommand(const Args& args);
int ProgramCommand(const Args& args);
int VerifyCommand(const Args& args);
int SetClockCommand(const Args& args);

}  // namespace wex::cli
