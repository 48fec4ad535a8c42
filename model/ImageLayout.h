#pragma once
// The byte layout of the configuration record, written once: `VisitImage` walks every field in
// record order and hands it, with its name and offset, to a visitor. The codec (encode, decode)
// and the field dump are visitors, so the offsets cannot drift apart between them.
#include <string>

#include "model/IOBuffer.h"

namespace wex {

namespace offset {
inline constexpr std::size_t FileVersion = 0;
inline constexpr std::size_t Stamps = 11;
inline constexpr std::size_t General = 43;
inline constexpr std::size_t Transmitters = 52;
inline constexpr std::size_t TransmitterSize = 19;
inline constexpr std::size_t Slaves1 = 9552;
inline constexpr std::size_t QuitTransmitters = 9568;
inline constexpr std::size_t UserFields = 9632;
inline constexpr std::size_t NightMode = 9755;
inline constexpr std::size_t RelayMode = 9772;
inline constexpr std::size_t Slaves2 = 9773;
inline constexpr std::size_t Reserved = 9789;
inline constexpr std::size_t Advanced = 9855;
inline constexpr std::size_t SpareFlag = 9866;
inline constexpr std::size_t ESPATechnicalEvents = 9891;

static_assert(Stamps == FileVersion + 11 && General == Stamps + 4 * 8);
static_assert(Transmitters == General + 9);
static_assert(Slaves1 == Transmitters + kTransmitterCount * TransmitterSize);
static_assert(QuitTransmitters == Slaves1 + 16 && UserFields == QuitTransmitters + 2 * kQuitTransmitterCount);
static_assert(NightMode == UserFields + 3 * 41 && RelayMode == NightMode + 1 + 2 * 8);
static_assert(Slaves2 == RelayMode + 1 && Reserved == Slaves2 + 16 && Advanced == Reserved + kReservedSize);
static_assert(SpareFlag == Advanced + 11 && ESPATechnicalEvents + 2 == kImageSize);
}  // namespace offset

// Visitor concept: v.Expect(offset) at each block start, and v.Field(name, value) for every
// integral, double, ShortString and byte-array field, in record order.
template <class Image, class Visitor>
void VisitImage(Image& im, Visitor& v) {
    v.Expect(offset::FileVersion);
    v.Field("FileVersion", im.FileVersion);
    v.Field("ModificationDate", im.ModificationDate);
    v.Field("ProgrammingDate", im.ProgrammingDate);
    v.Field("ModificationTime", im.ModificationTime);
    v.Field("ProgrammingTime", im.ProgrammingTime);
    v.Expect(offset::General);
    v.Field("Language", im.Language);
    v.Field("NumberingMode", im.NumberingMode);
    v.Field("QuitEnabled", im.QuitEnabled);
    v.Field("QuitCodeMode", im.QuitCodeMode);
    v.Field("TeleQuitEnabled", im.TeleQuitEnabled);
    v.Field("RS232Function", im.RS232Function);
    v.Field("IdPS", im.IdPS);
    v.Field("IdZL", im.IdZL);
    v.Field("RelayContact", im.RelayContact);
    v.Expect(offset::Transmitters);
    for (int k = 1; k <= kTransmitterCount; ++k) {
        auto& t = im.Transmitters[static_cast<std::size_t>(k - 1)];
        const std::string prefix = "Transmitters[" + std::to_string(k) + "].";
        v.Field((prefix + "IDCode").c_str(), t.IDCode);
        v.Field((prefix + "Floor").c_str(), t.Floor);
        v.Field((prefix + "Room").c_str(), t.Room);
        v.Field((prefix + "PagerBed").c_str(), t.PagerBed);
        v.Field((prefix + "ExtNumber").c_str(), t.ExtNumber);
    }
    v.Expect(offset::Slaves1);
    for (int k = 1; k <= 16; ++k) v.Field(("Slaves[" + std::to_string(k) + "]").c_str(), im.Slaves[k - 1]);
    v.Expect(offset::QuitTransmitters);
    for (int k = 1; k <= kQuitTransmitterCount; ++k)
        v.Field(("QuitTransmitters[" + std::to_string(k) + "]").c_str(), im.QuitTransmitters[k - 1]);
    v.Expect(offset::UserFields);
    v.Field("UserField1", im.UserField1);
    v.Field("UserField2", im.UserField2);
    v.Field("UserField3", im.UserField3);
    v.Expect(offset::NightMode);
    v.Field("NightMode", im.NightMode);
    v.Field("NightStart", im.NightStart);
    v.Field("NightEnd", im.NightEnd);
    v.Expect(offset::RelayMode);
    v.Field("RelayMode", im.RelayMode);
    v.Expect(offset::Slaves2);
    for (int k = 17; k <= kSlaveCount; ++k) v.Field(("Slaves[" + std::to_string(k) + "]").c_str(), im.Slaves[k - 1]);
    v.Expect(offset::Reserved);
    v.Field("Reserved", im.Reserved);
    v.Expect(offset::Advanced);
    v.Field("AccompanyFunction", im.AccompanyFunction);
    v.Field("AccLowLimit", im.AccLowLimit);
    v.Field("RadioNoiseCheck", im.RadioNoiseCheck);
    v.Field("RadioNoiseRelayActivated", im.RadioNoiseRelayActivated);
    v.Field("TrackingFunc", im.TrackingFunc);
    v.Field("AlarmManageSoftIDCode", im.AlarmManageSoftIDCode);
    v.Field("DementiaManagement", im.DementiaManagement);
    v.Field("DementiaGateExt", im.DementiaGateExt);
    v.Field("AssistAckDuration", im.AssistAckDuration);
    v.Field("ExtNumbering", im.ExtNumbering);
    v.Field("LocalizationMode", im.LocalizationMode);
    v.Expect(offset::SpareFlag);
    v.Field("SpareFlag", im.SpareFlag);
    v.Field("NumberofEventBuffer", im.NumberofEventBuffer);
    v.Field("RepeatedAlarmTimeRed", im.RepeatedAlarmTimeRed);
    v.Field("DailyCodeCheck", im.DailyCodeCheck);
    v.Field("AssistanceFireAndPriority", im.AssistanceFireAndPriority);
    v.Field("SpecialTextInGerman", im.SpecialTextInGerman);
    v.Field("UniversalZorvalinkMode", im.UniversalZorvalinkMode);
    v.Field("UniversalZLinkConvIDCode", im.UniversalZLinkConvIDCode);
    v.Field("UniversalZLinkLast300IDBlk", im.UniversalZLinkLast300IDBlk);
    v.Field("RSFilterNbDCriterion", im.RSFilterNbDCriterion);
    v.Field("RSFilterNbSACriterion", im.RSFilterNbSACriterion);
    v.Field("RSFilterNbDFloor", im.RSFilterNbDFloor);
    v.Field("RSFilterNbSAFloor", im.RSFilterNbSAFloor);
    v.Field("RSFilterNbDRoom", im.RSFilterNbDRoom);
    v.Field("RSFilterNbSARoom", im.RSFilterNbSARoom);
    v.Field("RSFilterNbDBed", im.RSFilterNbDBed);
    v.Field("RSFilterNbSABedNumber", im.RSFilterNbSABedNumber);
    v.Field("RSFilterPOSDisplayed", im.RSFilterPOSDisplayed);
    v.Field("ESPANbDigitsForPagingGrInfo", im.ESPANbDigitsForPagingGrInfo);
    v.Field("ESPAWithMIXMode", im.ESPAWithMIXMode);
    v.Field("ESPABeepCodeForHelp", im.ESPABeepCodeForHelp);
    v.Field("ESPABeepCodeForAssistandFire", im.ESPABeepCodeForAssistandFire);
    v.Field("ESPABeepCodeForAcknowledgment", im.ESPABeepCodeForAcknowledgment);
    v.Field("DeTeWeFirstDigitSent", im.DeTeWeFirstDigitSent);
    v.Field("POCSAGAddressDigitProgrammable", im.POCSAGAddressDigitProgrammable);
    v.Expect(offset::ESPATechnicalEvents);
    v.Field("ESPATechnicalEventsOnGrpPagerNbr", im.ESPATechnicalEventsOnGrpPagerNbr);
    v.Field("AcknowledgeFLRO", im.AcknowledgeFLRO);
    v.Expect(kImageSize);
}

}  // namespace wex
