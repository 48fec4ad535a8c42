#pragma once
// One protocol frame: start 0x18, model letter, 0x02, version number, version letter, 16-bit length
// L (frame length - 3), type, tagged items, then a CRC-16/KERMIT of bytes 0..L, low byte first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "link/Protocol.h"
#include "model/DayTime.h"
#include "model/IOBuffer.h"

namespace wex {

inline constexpr std::size_t kFrameBufferSize = 3000;
inline constexpr std::uint8_t kFrameStart = 0x18;
inline constexpr std::uint8_t kFrameMarker = 0x02;

// The two bytes of a 16-bit field, low first on the wire.
inline std::uint8_t Low(int v) { return static_cast<std::uint8_t>(v & 0xFF); }
inline std::uint8_t High(int v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); }

// CRC-16/KERMIT of the first `count` bytes. A frame checked over its own check bytes gives 0.
std::uint16_t ComputeCheck(const std::uint8_t* bytes, std::size_t count);

// The model letter the program sends for a configured controller type.
std::uint8_t ModelLetter(int typeZL);

class TDataGram {
public:
    // Starts a frame of `type`; the program always sends version 0x08 'e'.
    void Begin(std::uint8_t type, std::uint8_t modelLetter, std::uint8_t versionNumber = 0x08,
               std::uint8_t versionLetter = 0x65);
    void AddItem(std::uint8_t tag, std::span<const std::uint8_t> value);
    // Fills in the length and the check; returns the whole frame (L + 3 bytes).
    std::span<const std::uint8_t> Finish();

    // Holds a received frame (bytes 0..L, the check excluded) for parsing.
    void Load(std::span<const std::uint8_t> frameWithoutCheck);
    // The frame held: bytes 0..L of the last one built or loaded.
    std::span<const std::uint8_t> Bytes() const { return {data_.data(), size_}; }
    // The whole array; behind the frame held lies what earlier frames left.
    std::span<const std::uint8_t> Array() const { return data_; }

private:
    std::array<std::uint8_t, kFrameBufferSize> data_{};
    std::size_t size_ = 0;
};

// What the connected controller takes: its configured type and the letter of its firmware.
struct ControllerCaps {
    int typeZL = 4;            // configured controller type
    char versionLetter = 0;    // last character of the controller's version text; 0 = unknown
    bool lowerCaseLetter() const { return versionLetter >= 'a' && versionLetter <= 'z'; }
    bool lacksNewestParams() const { return versionLetter == 'A' || versionLetter == 'a'; }
    // Acknowledgement transmitters the controller takes: firmware with a lower-case letter only five.
    int quitEntries() const { return lowerCaseLetter() ? 5 : kQuitTransmitterCount; }
};

// Items of the outgoing programming datagrams, from the image.
void AddGeneralItems(TDataGram& d, const TIOBuffer& image, ControllerCaps caps, int usedTransmitters);  // 21
void AddTransmitterItem(TDataGram& d, const TIOBuffer& image, int index);                           // 0x64
void AddQuitItems(TDataGram& d, const TIOBuffer& image, int entries);                                // 23
void AddSlaveItem(TDataGram& d, const TIOBuffer& image, int half);                                   // 24 (1), 26 (2)
void AddClockItem(TDataGram& d, const CivilDateTime& now);                                           // 30

// Stores every item of the held frame into the image. False when an item is unknown or invalid,
// or its value would reach past the array; the items before it stay stored.
bool ParseDatagram(const TDataGram& d, TIOBuffer& image);

}  // namespace wex
