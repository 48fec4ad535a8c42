#pragma once
// The command line of zlsim.
#include <optional>
#include <string>
#include <vector>

#include "model/DayTime.h"
#include "tools/zlsim/ControllerImage.h"
#include "tools/zlsim/Fault.h"

namespace zlsim {

struct Options {
    Identity id;
    std::string load, save, link;
    int fill = 0;
    int intervalMs = 1000;
    int baud = 0;
    int delayMs = 0;
    int sessionTimeoutMs = 1000;
    int silenceMs = 4000;
    std::optional<wex::CivilDateTime> clock;
    std::vector<Fault> faults;
    bool readyAfterEnd = false;  // the end datagram 25 is answered with 120
    bool help = false;
    bool version = false;
};

extern const char* const kHelpText;

// Throws std::invalid_argument naming the offending argument.
Options ParseOptions(const std::vector<std::string>& args);

}  // namespace zlsim
