#pragma once
// What the tables of an image hold, as the Statistics page and the report count it.
#include <array>

#include "model/IOBuffer.h"

namespace wex {

struct TableCounts {
    std::array<int, 3> types{};  // transmitters by type: K52/K54, fire, R27
    int active = 0;              // relay units in state 1
    int inactive = 0;            // relay units in state 3
    int quit = 0;                // acknowledgement transmitters in use

    int Transmitters() const { return types[0] + types[1] + types[2]; }
};

// Acknowledgement transmitters count only while they are switched on.
TableCounts CountTables(const TIOBuffer& image);

}  // namespace wex
