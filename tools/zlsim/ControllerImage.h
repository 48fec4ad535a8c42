#pragma once
// What the controller holds and how it hands it over in a read.
#include <cstdint>

#include "link/Datagram.h"
#include "link/Protocol.h"
#include "model/IOBuffer.h"

namespace zlsim {

// Who the controller says it is in the header of every datagram it sends.
struct Identity {
    int type = 4;  // model letter 'N' for 3, 'P' for 4
    std::uint8_t versionNumber = 240;
    std::uint8_t versionLetter = 'B';
};

void BeginFrame(wex::TDataGram& d, std::uint8_t type, const Identity& id);

// Gives the first `used` transmitters codes, numbers and beds in the form the controller stores
// them, so that a read returns them unchanged.
void FillTransmitters(wex::TIOBuffer& image, int used);

// The datagrams of a read, n = 0 .. kReadBlocks - 1: the general items (111), the transmitter
// table in 112 (records 1-200), 113 (201-400) and 114 (401-500), the acknowledgement transmitters
// and slaves (116), and the end of the read (115).
inline constexpr int kReadBlocks = 6;
inline constexpr std::uint8_t kReadBlockTypes[kReadBlocks] = {
    wex::datagram::DataBlock1, wex::datagram::DataBlock2, wex::datagram::DataBlock3,
    wex::datagram::DataBlock4, wex::datagram::DataBlock5, wex::datagram::ReadEnd};
void BuildReadBlock(wex::TDataGram& d, int n, const wex::TIOBuffer& image, const Identity& id);

}  // namespace zlsim
