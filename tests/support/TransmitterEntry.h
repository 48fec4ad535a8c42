#pragma once
// A transmitter entry of the tests: the empty entry given a code, a location and an extension
// number.
#include <cstdint>

#include "model/IOBuffer.h"

namespace wex::test {

inline TransmitterRecord Entry(int idCode, int floor, int room, int pagerBed, const char* ext = "    ") {
    TransmitterRecord t;
    t.Clear();
    t.IDCode = static_cast<std::int16_t>(idCode);
    t.Floor = floor;
    t.Room = room;
    t.PagerBed = pagerBed;
    t.ExtNumber.Assign(ext);
    return t;
}

}  // namespace wex::test
