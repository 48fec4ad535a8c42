#pragma once
// The configuration image of one controller: every field of the 9893-byte record by name.
// The byte layout lives only in ImageLayout.h, which the codec and the dump both walk.
#include <array>
#include <cstdint>
#include <span>

#include "model/ShortString.h"

namespace wex {

inline constexpr std::size_t kImageSize = 9893;
inline constexpr int kTransmitterCount = 500;
inline constexpr int kQuitTransmitterCount = 32;
inline constexpr int kSlaveCount = 32;
inline constexpr int kReservedSize = 66;

inline constexpr std::int16_t kEmptyCode = -1;
inline constexpr std::int32_t kNotSet = 255;

struct TransmitterRecord {
    std::int16_t IDCode = kEmptyCode;
    std::int32_t Floor = kNotSet;
    std::int32_t Room = kNotSet;
    std::int32_t PagerBed = kNotSet;
    ShortString<4> ExtNumber;

    bool Used() const { return IDCode != kEmptyCode; }
    void Clear();  // the empty entry: code -1, fields 255, four spaces
    bool operator==(const TransmitterRecord&) const = default;
};

struct TIOBuffer {
    ShortString<10> FileVersion;
    double ModificationDate = 0;
    double ProgrammingDate = 0;
    double ModificationTime = 0;
    double ProgrammingTime = 0;

    std::uint8_t Language = 0;
    std::uint8_t NumberingMode = 0;
    std::uint8_t QuitEnabled = 0;
    std::uint8_t QuitCodeMode = 0;
    std::uint8_t TeleQuitEnabled = 0;
    std::uint8_t RS232Function = 0;
    std::uint8_t IdPS = 2;
    std::uint8_t IdZL = 1;
    std::uint8_t RelayContact = 0;

    // Entry k (1-based in the user interface) is Transmitters[k - 1].
    std::array<TransmitterRecord, kTransmitterCount> Transmitters{};
    // Both halves of the slave table (record offsets 9552 and 9773) as one table of 32.
    std::array<std::uint8_t, kSlaveCount> Slaves{};
    std::array<std::int16_t, kQuitTransmitterCount> QuitTransmitters{};
    ShortString<40> UserField1;
    ShortString<40> UserField2;
    ShortString<40> UserField3;
    std::uint8_t NightMode = 0;
    double NightStart = 0;
    double NightEnd = 0;
    std::uint8_t RelayMode = 0;
    std::array<std::uint8_t, kReservedSize> Reserved{};

    std::uint8_t AccompanyFunction = 0;
    std::uint8_t AccLowLimit = 0;
    std::uint8_t RadioNoiseCheck = 0;
    std::uint8_t RadioNoiseRelayActivated = 0;
    std::uint8_t TrackingFunc = 0;
    std::uint8_t AlarmManageSoftIDCode = 0;
    std::uint8_t DementiaManagement = 0;
    std::uint8_t DementiaGateExt = 0;
    std::uint8_t AssistAckDuration = 0;
    std::uint8_t ExtNumbering = 0;
    std::uint8_t LocalizationMode = 0;
    std::uint8_t SpareFlag = 0;
    std::uint8_t NumberofEventBuffer = 0;
    std::uint8_t RepeatedAlarmTimeRed = 0;
    std::uint8_t DailyCodeCheck = 0;
    std::uint8_t AssistanceFireAndPriority = 0;
    std::uint8_t SpecialTextInGerman = 0;
    std::uint8_t UniversalZorvalinkMode = 0;
    std::uint8_t UniversalZLinkConvIDCode = 0;
    std::uint8_t UniversalZLinkLast300IDBlk = 0;
    std::uint8_t RSFilterNbDCriterion = 0;
    std::uint8_t RSFilterNbSACriterion = 0;
    std::uint8_t RSFilterNbDFloor = 0;
    std::uint8_t RSFilterNbSAFloor = 0;
    std::uint8_t RSFilterNbDRoom = 0;
    std::uint8_t RSFilterNbSARoom = 0;
    std::uint8_t RSFilterNbDBed = 0;
    std::uint8_t RSFilterNbSABedNumber = 0;
    std::uint8_t RSFilterPOSDisplayed = 0;
    std::uint8_t ESPANbDigitsForPagingGrInfo = 0;
    std::uint8_t ESPAWithMIXMode = 0;
    std::uint8_t ESPABeepCodeForHelp = 0;
    std::uint8_t ESPABeepCodeForAssistandFire = 0;
    std::uint8_t ESPABeepCodeForAcknowledgment = 0;
    std::uint8_t DeTeWeFirstDigitSent = 0;
    std::uint8_t POCSAGAddressDigitProgrammable = 0;
    std::uint8_t ESPATechnicalEventsOnGrpPagerNbr = 0;
    std::uint8_t AcknowledgeFLRO = 0;

    TransmitterRecord& Transmitter(int k) { return Transmitters.at(static_cast<std::size_t>(k - 1)); }
    const TransmitterRecord& Transmitter(int k) const { return Transmitters.at(static_cast<std::size_t>(k - 1)); }

    // Puts every field to its default; FileVersion and Reserved are left as they are.
    // uiLanguage becomes the controller display language (0, 1 or 3).
    void ResetImage(int uiLanguage);

    bool operator==(const TIOBuffer&) const = default;  // every field, string filler included
};

using ImageBytes = std::array<std::uint8_t, kImageSize>;

// The one codec between the fields and the record bytes.
ImageBytes EncodeImage(const TIOBuffer& image);
TIOBuffer DecodeImage(std::span<const std::uint8_t, kImageSize> bytes);

// True when `image` differs from `snapshot` in any field the user can change; FileVersion,
// the stamps, the slave table and Reserved are not compared.
bool IsModified(const TIOBuffer& image, const TIOBuffer& snapshot);

}  // namespace wex
