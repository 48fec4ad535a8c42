// Defaults and change detection of the configuration image.
#include "model/IOBuffer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "model/DayTime.h"

namespace wex {

void TransmitterRecord::Clear() {
    IDCode = kEmptyCode;
    Floor = Room = PagerBed = kNotSet;
    ExtNumber.Assign("    ");
}

namespace {

// The advanced, filter and paging bytes at the end of the record.
void ResetAdvanced(TIOBuffer& b) {
    b.AccompanyFunction = 0;
    b.AccLowLimit = 231;
    b.RadioNoiseCheck = 1;
    b.RadioNoiseRelayActivated = b.TrackingFunc = b.AlarmManageSoftIDCode = 0;
    b.DementiaManagement = b.DementiaGateExt = b.AssistAckDuration = 0;
    b.ExtNumbering = b.LocalizationMode = b.SpareFlag = b.NumberofEventBuffer = 1;
    b.RepeatedAlarmTimeRed = b.DailyCodeCheck = b.AssistanceFireAndPriority = b.SpecialTextInGerman = 0;
    b.UniversalZorvalinkMode = b.UniversalZLinkConvIDCode = b.UniversalZLinkLast300IDBlk = 0;
    b.RSFilterNbDCriterion = 7;
    b.RSFilterNbSACriterion = 0;
    b.RSFilterNbDFloor = b.RSFilterNbSAFloor = b.RSFilterNbDRoom = 3;
    b.RSFilterNbSARoom = 1;
    b.RSFilterNbDBed = 3;
    b.RSFilterNbSABedNumber = 0;
    b.RSFilterPOSDisplayed = 1;
    b.ESPANbDigitsForPagingGrInfo = 3;
    b.ESPAWithMIXMode = 0;
    b.ESPABeepCodeForHelp = 7;
    b.ESPABeepCodeForAssistandFire = 5;
    b.ESPABeepCodeForAcknowledgment = 2;
    b.DeTeWeFirstDigitSent = 1;
    b.POCSAGAddressDigitProgrammable = 4;
    b.ESPATechnicalEventsOnGrpPagerNbr = 0;
    b.AcknowledgeFLRO = 0;
}

bool SameTransmitter(const TransmitterRecord& a, const TransmitterRecord& b) {
    return a.IDCode == b.IDCode && a.Floor == b.Floor && a.Room == b.Room && a.PagerBed == b.PagerBed &&
           a.ExtNumber.SameText(b.ExtNumber);
}

// The advanced bytes, AccompanyFunction through AcknowledgeFLRO, in record order.
auto AdvancedBytes(const TIOBuffer& b) {
    return std::tie(b.AccompanyFunction, b.AccLowLimit, b.RadioNoiseCheck, b.RadioNoiseRelayActivated,
                    b.TrackingFunc, b.AlarmManageSoftIDCode, b.DementiaManagement, b.DementiaGateExt,
                    b.AssistAckDuration, b.ExtNumbering, b.LocalizationMode, b.SpareFlag, b.NumberofEventBuffer,
                    b.RepeatedAlarmTimeRed, b.DailyCodeCheck, b.AssistanceFireAndPriority, b.SpecialTextInGerman,
                    b.UniversalZorvalinkMode, b.UniversalZLinkConvIDCode, b.UniversalZLinkLast300IDBlk,
                    b.RSFilterNbDCriterion, b.RSFilterNbSACriterion, b.RSFilterNbDFloor, b.RSFilterNbSAFloor,
                    b.RSFilterNbDRoom, b.RSFilterNbSARoom, b.RSFilterNbDBed, b.RSFilterNbSABedNumber,
                    b.RSFilterPOSDisplayed, b.ESPANbDigitsForPagingGrInfo, b.ESPAWithMIXMode, b.ESPABeepCodeForHelp,
                    b.ESPABeepCodeForAssistandFire, b.ESPABeepCodeForAcknowledgment, b.DeTeWeFirstDigitSent,
                    b.POCSAGAddressDigitProgrammable, b.ESPATechnicalEventsOnGrpPagerNbr, b.AcknowledgeFLRO);
}

auto GeneralBytes(const TIOBuffer& b) {
    return std::tie(b.Language, b.NumberingMode, b.QuitEnabled, b.QuitCodeMode, b.TeleQuitEnabled, b.RS232Function,
                    b.IdPS, b.IdZL, b.RelayContact, b.NightMode, b.RelayMode);
}

// Compared as doubles, so 0 and -0 are the same time. A damaged file may hold a NaN, which never
// equals itself and would leave a freshly loaded image "modified" for ever: two NaNs count as equal.
bool SameTime(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameNight(const TIOBuffer& a, const TIOBuffer& b) {
    return SameTime(a.NightStart, b.NightStart) && SameTime(a.NightEnd, b.NightEnd);
}

}  // namespace

void TIOBuffer::ResetImage(int uiLanguage) {
    ModificationDate = ProgrammingDate = ModificationTime = ProgrammingTime = 0;
    Language = static_cast<std::uint8_t>(uiLanguage);
    NumberingMode = QuitEnabled = QuitCodeMode = TeleQuitEnabled = RS232Function = RelayContact = 0;
    IdPS = 2;
    IdZL = 1;
    NightMode = 0;
    NightStart = EncodeTime(18, 0, 0);
    NightEnd = EncodeTime(6, 0, 0);
    RelayMode = 0;
    for (auto& t : Transmitters) t.Clear();
    Slaves.fill(255);
    QuitTransmitters.fill(kEmptyCode);
    UserField1.Assign("");
    UserField2.Assign("");
    UserField3.Assign("");

    ResetAdvanced(*this);
}

bool IsModified(const TIOBuffer& image, const TIOBuffer& snapshot) {
    return GeneralBytes(image) != GeneralBytes(snapshot) || !SameNight(image, snapshot) ||
           AdvancedBytes(image) != AdvancedBytes(snapshot) ||
           image.QuitTransmitters != snapshot.QuitTransmitters || !image.UserField1.SameText(snapshot.UserField1) ||
           !image.UserField2.SameText(snapshot.UserField2) || !image.UserField3.SameText(snapshot.UserField3) ||
           !std::equal(image.Transmitters.begin(), image.Transmitters.end(), snapshot.Transmitters.begin(),
                       SameTransmitter);
}

}  // namespace wex
