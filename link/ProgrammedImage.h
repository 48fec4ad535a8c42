#pragma once
// What a controller holds after a programming, in the form a read gives it back: the basis of
// verifying a controller against a configuration.
#include "link/Datagram.h"
#include "model/IOBuffer.h"

namespace wex {

// The controller and the settings a programming runs with.
struct ProgrammingTarget {
    ControllerCaps caps;
    int txs = 500;     // transmitter entries sent: 300 or 500
    int slaves = 32;   // slave entries sent: 16 or 32
};

// `held` (a read of the controller) with every field a programming of `file` sends replaced by
// what it sends, as a read returns it: the table compacted, entries 1..txs, a number-mode bed
// without its digit, ... Fields a programming never reaches keep their value from `held`, so
// comparing the result with `held` shows exactly where the controller differs from `file`.
TIOBuffer ProgrammedImage(const TIOBuffer& file, const TIOBuffer& held, const ProgrammingTarget& target);

}  // namespace wex
