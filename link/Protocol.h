#pragma once
// The controller protocol by name: datagram types, model letters, link error codes and the events
// of the status display. The program, the simulator and the tests all speak these names.
#include <cstdint>

namespace wex::datagram {

// From the program to the controller.
inline constexpr std::uint8_t ReadRequest = 10;  // also acknowledges each data block
inline constexpr std::uint8_t StatusAnswer = 11;  // also sent once a read is complete
inline constexpr std::uint8_t ProgramRequest = 20;
inline constexpr std::uint8_t General = 21;
inline constexpr std::uint8_t Transmitters = 22;
inline constexpr std::uint8_t Quits = 23;
inline constexpr std::uint8_t SlavesLow = 24;
inline constexpr std::uint8_t ProgramEnd = 25;
inline constexpr std::uint8_t SlavesHigh = 26;
inline constexpr std::uint8_t SetClock = 30;
inline constexpr int kTransmittersPerDatagram = 4;  // the records each Transmitters datagram carries

// From the controller. The controller decides which items each data block carries.
inline constexpr std::uint8_t DataBlock1 = 111;
inline constexpr std::uint8_t DataBlock2 = 112;
inline constexpr std::uint8_t DataBlock3 = 113;
inline constexpr std::uint8_t DataBlock4 = 114;
inline constexpr std::uint8_t ReadEnd = 115;
inline constexpr std::uint8_t DataBlock5 = 116;
inline constexpr std::uint8_t Ready = 120;  // ready for the next programming datagram
inline constexpr std::uint8_t Status = 140;

// Both ways: the last frame received failed its check (to the controller), a transmission error
// (from it).
inline constexpr std::uint8_t TransmissionError = 250;

constexpr bool IsDataBlock(std::uint8_t type) {
    return type == DataBlock1 || type == DataBlock2 || type == DataBlock3 || type == DataBlock4 ||
           type == DataBlock5;
}

}  // namespace wex::datagram

namespace wex {

// Byte 1 of a frame: the program sends N for a Zorvalink 3 and P for a Zorvalink 4, and accepts O too.
inline constexpr std::uint8_t kModelLetter3 = 0x4E;
inline constexpr std::uint8_t kModelLetterO = 0x4F;
inline constexpr std::uint8_t kModelLetter4 = 0x50;

// The causes that end an exchange with an error box.
enum class LinkErrorCode : int {
    Crc = 3,
    BadLength = 4,
    WrongData = 248,          // a data block with an item the program does not know
    NoAnswer = 249,           // no answer in time during an exchange
    TransmissionError = 250,  // the controller sent datagram 250
    PortLost = 256,           // the port went away during an exchange; told as the status panel tells it
};

// What the status display is refreshed for.
enum class PanelEvent : int {
    Refresh = 0,
    ReadStarted = 10,
    ProgrammingStarted = 20,
    StatusAnswered = 140,
    Silent = 250,
};

}  // namespace wex
