#pragma once
// Item tags of the controller protocol, and the table of the one-byte image fields they carry.
// Datagram building and parsing share the table so both directions agree on every tag.
#include <cstdint>
#include <span>

#include "model/IOBuffer.h"

namespace wex::tag {

inline constexpr std::uint8_t Clock = 0x46;
inline constexpr std::uint8_t Night = 0x5E;
inline constexpr std::uint8_t Transmitter = 0x64;
inline constexpr std::uint8_t UsedCount = 0x65;
inline constexpr std::uint8_t Quit = 0x66;
inline constexpr std::uint8_t QuitCount = 0x67;
inline constexpr std::uint8_t SlavesLow = 0x68;
inline constexpr std::uint8_t SlavesHigh = 0x6A;
inline constexpr std::uint8_t Last300IdBlock = 0xA0;  // read from a Zorvalink 4, never programmed

}  // namespace wex::tag

namespace wex {

// Which datagram 21 carries a one-byte item.
enum class SentIn : std::uint8_t { Always, Type4, Type4Newest, Never };

struct ByteItem {
    std::uint8_t tag;
    std::uint8_t TIOBuffer::*field;
    SentIn sent;
};

// In tag order, which is also the order datagram 21 sends them in.
std::span<const ByteItem> ByteItems();
const ByteItem* FindByteItem(std::uint8_t tag);

}  // namespace wex
