#include "link/ItemTags.h"

#include <algorithm>

namespace wex {
namespace {

using B = TIOBuffer;
constexpr ByteItem kByteItems[] = {
    {0x51, &B::Language, SentIn::Always},
    {0x52, &B::NumberingMode, SentIn::Always},
    {0x54, &B::QuitEnabled, SentIn::Always},
    {0x55, &B::QuitCodeMode, SentIn::Always},
    {0x56, &B::TeleQuitEnabled, SentIn::Always},
    {0x59, &B::RelayContact, SentIn::Always},
    {0x5A, &B::RS232Function, SentIn::Always},
    {0x5B, &B::IdPS, SentIn::Always},
    {0x5C, &B::IdZL, SentIn::Always},
    {0x5D, &B::RelayMode, SentIn::Always},
    {0x82, &B::AccompanyFunction, SentIn::Type4},
    {0x83, &B::AccLowLimit, SentIn::Type4},
    {0x84, &B::RadioNoiseCheck, SentIn::Type4},
    {0x85, &B::RadioNoiseRelayActivated, SentIn::Type4},
    {0x86, &B::TrackingFunc, SentIn::Type4},
    {0x87, &B::AlarmManageSoftIDCode, SentIn::Type4},
    {0x88, &B::DementiaManagement, SentIn::Type4},
    {0x89, &B::DementiaGateExt, SentIn::Type4},
    {0x8A, &B::AssistAckDuration, SentIn::Type4},
    {0x8B, &B::ExtNumbering, SentIn::Type4},
    {0x96, &B::LocalizationMode, SentIn::Type4},
    {0x99, &B::NumberofEventBuffer, SentIn::Type4},
    {0x9A, &B::RepeatedAlarmTimeRed, SentIn::Type4},
    {0x9B, &B::DailyCodeCheck, SentIn::Type4},
    {0x9C, &B::AssistanceFireAndPriority, SentIn::Type4},
    {0x9D, &B::SpecialTextInGerman, SentIn::Type4},
    {0x9E, &B::UniversalZorvalinkMode, SentIn::Type4},
    {0x9F, &B::UniversalZLinkConvIDCode, SentIn::Type4},
    {tag::Last300IdBlock, &B::UniversalZLinkLast300IDBlk, SentIn::Never},
    {0xA1, &B::RSFilterNbDCriterion, SentIn::Type4},
    {0xA2, &B::RSFilterNbSACriterion, SentIn::Type4},
    {0xA3, &B::RSFilterNbDFloor, SentIn::Type4},
    {0xA4, &B::RSFilterNbSAFloor, SentIn::Type4},
    {0xA5, &B::RSFilterNbDRoom, SentIn::Type4},
    {0xA6, &B::RSFilterNbSARoom, SentIn::Type4},
    {0xA7, &B::RSFilterNbDBed, SentIn::Type4},
    {0xA8, &B::RSFilterNbSABedNumber, SentIn::Type4},
    {0xA9, &B::RSFilterPOSDisplayed, SentIn::Type4},
    {0xAA, &B::ESPANbDigitsForPagingGrInfo, SentIn::Type4},
    {0xAB, &B::ESPAWithMIXMode, SentIn::Type4},
    {0xAC, &B::ESPABeepCodeForHelp, SentIn::Type4},
    {0xAD, &B::ESPABeepCodeForAssistandFire, SentIn::Type4},
    {0xAE, &B::ESPABeepCodeForAcknowledgment, SentIn::Type4},
    {0xAF, &B::DeTeWeFirstDigitSent, SentIn::Type4},
    {0xB0, &B::POCSAGAddressDigitProgrammable, SentIn::Type4},
    {0xB1, &B::ESPATechnicalEventsOnGrpPagerNbr, SentIn::Type4Newest},
    {0xB2, &B::AcknowledgeFLRO, SentIn::Type4Newest},
};

}  // namespace

std::span<const ByteItem> ByteItems() { return kByteItems; }

const ByteItem* FindByteItem(std::uint8_t tag) {
    const auto it = std::find_if(std::begin(kByteItems), std::end(kByteItems),
                                 [tag](const ByteItem& item) { return item.tag == tag; });
    return it == std::end(kByteItems) ? nullptr : it;
}

}  // namespace wex
