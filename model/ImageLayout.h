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

// The name of a field: "Language", or "Transmitters[7].Floor" for a table entry. Kept as parts so
// the codec, which never looks at names, does not pay for building them.
struct FieldName {
    const char* field;
    const char* table = nullptr;
    int index = 0;

    std::string Text() const {
        if (!table) return field;
        std::string text = std::string(table) + "[" + std::to_string(index) + "]";
        return *field ? text + "." + field : text;
    }
};

// The format tag, the four stamps and the nine general bytes.
template <class Image, class Visitor>
void VisitHeaderAndGeneral(Image& im, Visitor& v) {
    v.Expect(offset::FileVersion);
    v.Field(FieldName{"FileVersion"}, im.FileVersion);
    v.Field(FieldName{"ModificationDate"}, im.ModificationDate);
    v.Field(FieldName{"ProgrammingDate"}, im.ProgrammingDate);
    v.Field(FieldName{"ModificationTime"}, im.ModificationTime);
    v.Field(FieldName{"ProgrammingTime"}, im.ProgrammingTime);
    v.Expect(offset::General);
    v.Field(FieldName{"Language"}, im.Language);
    v.Field(FieldName{"NumberingMode"}, im.NumberingMode);
    v.Field(FieldName{"QuitEnabled"}, im.QuitEnabled);
    v.Field(FieldName{"QuitCodeMode"}, im.QuitCodeMode);
    v.Field(FieldName{"TeleQuitEnabled"}, im.TeleQuitEnabled);
    v.Field(FieldName{"RS232Function"}, im.RS232Function);
    v.Field(FieldName{"IdPS"}, im.IdPS);
    v.Field(FieldName{"IdZL"}, im.IdZL);
    v.Field(FieldName{"RelayContact"}, im.RelayContact);
}

// The 500 transmitter entries of 19 bytes.
template <class Image, class Visitor>
void VisitTransmitters(Image& im, Visitor& v) {
    v.Expect(offset::Transmitters);
    for (int k = 1; k <= kTransmitterCount; ++k) {
        auto& t = im.Transmitters[static_cast<std::size_t>(k - 1)];
        v.Field(FieldName{"IDCode", "Transmitters", k}, t.IDCode);
        v.Field(FieldName{"Floor", "Transmitters", k}, t.Floor);
        v.Field(FieldName{"Room", "Transmitters", k}, t.Room);
        v.Field(FieldName{"PagerBed", "Transmitters", k}, t.PagerBed);
        v.Field(FieldName{"ExtNumber", "Transmitters", k}, t.ExtNumber);
    }
}

// Slaves, acknowledgement codes, notes, night window, relay mode and the reserved bytes.
template <class Image, class Visitor>
void VisitTablesAndNight(Image& im, Visitor& v) {
    v.Expect(offset::Slaves1);
    for (int k = 1; k <= 16; ++k) v.Field(FieldName{"", "Slaves", k}, im.Slaves[k - 1]);
    v.Expect(offset::QuitTransmitters);
    for (int k = 1; k <= kQuitTransmitterCount; ++k)
        v.Field(FieldName{"", "QuitTransmitters", k}, im.QuitTransmitters[k - 1]);
    v.Expect(offset::UserFields);
    v.Field(FieldName{"UserField1"}, im.UserField1);
    v.Field(FieldName{"UserField2"}, im.UserField2);
    v.Field(FieldName{"UserField3"}, im.UserField3);
    v.Expect(offset::NightMode);
    v.Field(FieldName{"NightMode"}, im.NightMode);
    v.Field(FieldName{"NightStart"}, im.NightStart);
    v.Field(FieldName{"NightEnd"}, im.NightEnd);
    v.Expect(offset::RelayMode);
    v.Field(FieldName{"RelayMode"}, im.RelayMode);
    v.Expect(offset::Slaves2);
    for (int k = 17; k <= kSlaveCount; ++k) v.Field(FieldName{"", "Slaves", k}, im.Slaves[k - 1]);
    v.Expect(offset::Reserved);
    v.Field(FieldName{"Reserved"}, im.Reserved);
}

// The advanced, filter and paging bytes at the end of the record.
template <class Image, class Visitor>
void VisitAdvanced(Image& im, Visitor& v) {
    v.Expect(offset::Advanced);
    v.Field(FieldName{"AccompanyFunction"}, im.AccompanyFunction);
    v.Field(FieldName{"AccLowLimit"}, im.AccLowLimit);
    v.Field(FieldName{"RadioNoiseCheck"}, im.RadioNoiseCheck);
    v.Field(FieldName{"RadioNoiseRelayActivated"}, im.RadioNoiseRelayActivated);
    v.Field(FieldName{"TrackingFunc"}, im.TrackingFunc);
    v.Field(FieldName{"AlarmManageSoftIDCode"}, im.AlarmManageSoftIDCode);
    v.Field(FieldName{"DementiaManagement"}, im.DementiaManagement);
    v.Field(FieldName{"DementiaGateExt"}, im.DementiaGateExt);
    v.Field(FieldName{"AssistAckDuration"}, im.AssistAckDuration);
    v.Field(FieldName{"ExtNumbering"}, im.ExtNumbering);
    v.Field(FieldName{"LocalizationMode"}, im.LocalizationMode);
    v.Expect(offset::SpareFlag);
    v.Field(FieldName{"SpareFlag"}, im.SpareFlag);
    v.Field(FieldName{"NumberofEventBuffer"}, im.NumberofEventBuffer);
    v.Field(FieldName{"RepeatedAlarmTimeRed"}, im.RepeatedAlarmTimeRed);
    v.Field(FieldName{"DailyCodeCheck"}, im.DailyCodeCheck);
    v.Field(FieldName{"AssistanceFireAndPriority"}, im.AssistanceFireAndPriority);
    v.Field(FieldName{"SpecialTextInGerman"}, im.SpecialTextInGerman);
    v.Field(FieldName{"UniversalZorvalinkMode"}, im.UniversalZorvalinkMode);
    v.Field(FieldName{"UniversalZLinkConvIDCode"}, im.UniversalZLinkConvIDCode);
    v.Field(FieldName{"UniversalZLinkLast300IDBlk"}, im.UniversalZLinkLast300IDBlk);
    v.Field(FieldName{"RSFilterNbDCriterion"}, im.RSFilterNbDCriterion);
    v.Field(FieldName{"RSFilterNbSACriterion"}, im.RSFilterNbSACriterion);
    v.Field(FieldName{"RSFilterNbDFloor"}, im.RSFilterNbDFloor);
    v.Field(FieldName{"RSFilterNbSAFloor"}, im.RSFilterNbSAFloor);
    v.Field(FieldName{"RSFilterNbDRoom"}, im.RSFilterNbDRoom);
    v.Field(FieldName{"RSFilterNbSARoom"}, im.RSFilterNbSARoom);
    v.Field(FieldName{"RSFilterNbDBed"}, im.RSFilterNbDBed);
    v.Field(FieldName{"RSFilterNbSABedNumber"}, im.RSFilterNbSABedNumber);
    v.Field(FieldName{"RSFilterPOSDisplayed"}, im.RSFilterPOSDisplayed);
    v.Field(FieldName{"ESPANbDigitsForPagingGrInfo"}, im.ESPANbDigitsForPagingGrInfo);
    v.Field(FieldName{"ESPAWithMIXMode"}, im.ESPAWithMIXMode);
    v.Field(FieldName{"ESPABeepCodeForHelp"}, im.ESPABeepCodeForHelp);
    v.Field(FieldName{"ESPABeepCodeForAssistandFire"}, im.ESPABeepCodeForAssistandFire);
    v.Field(FieldName{"ESPABeepCodeForAcknowledgment"}, im.ESPABeepCodeForAcknowledgment);
    v.Field(FieldName{"DeTeWeFirstDigitSent"}, im.DeTeWeFirstDigitSent);
    v.Field(FieldName{"POCSAGAddressDigitProgrammable"}, im.POCSAGAddressDigitProgrammable);
    v.Expect(offset::ESPATechnicalEvents);
    v.Field(FieldName{"ESPATechnicalEventsOnGrpPagerNbr"}, im.ESPATechnicalEventsOnGrpPagerNbr);
    v.Field(FieldName{"AcknowledgeFLRO"}, im.AcknowledgeFLRO);
}

// Visitor concept: v.Expect(offset) at each block start, and v.Field(FieldName, value) for every
// integral, double, ShortString and byte-array field, in record order.
template <class Image, class Visitor>
void VisitImage(Image& im, Visitor& v) {
    VisitHeaderAndGeneral(im, v);
    VisitTransmitters(im, v);
    VisitTablesAndNight(im, v);
    VisitAdvanced(im, v);
    v.Expect(kImageSize);
}

}  // namespace wex
