#pragma once
// Why a serial port did not open, whichever serial layer tried, and what the link then shows.
#include <string>

#include "link/LinkEngine.h"

namespace wex {

struct OpenFailure {
    enum class Kind {
        NotThere,  // missing, or the device reports a fault: it may come
        InUse,     // another program holds it: it may be let go
        Refused,   // anything else, e.g. a device that is no serial port: trying again changes nothing
    };
    Kind kind = Kind::NotThere;
    std::string holder;       // InUse: who holds it, where the system tells
    std::string description;  // Refused: the serial layer's own words
};

// A missing port and a device fault are the everyday failures the status panel tells; a port in
// use says so, by whom where the system tells. Only other causes deserve the serial layer's own
// description. Trying `again` is quiet: the panel alone follows it.
void TellOpenFailure(const OpenFailure& failure, LinkEngine& engine, LinkView& view, bool again);

}  // namespace wex
