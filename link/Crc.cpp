// CRC-16/KERMIT: polynomial 0x1021 processed bit-reversed, register starting at 0, no final XOR.
#include "link/Datagram.h"

namespace wex {

std::uint16_t ComputeCheck(const std::uint8_t* bytes, std::size_t count) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
    }
    return crc;
}

}  // namespace wex
