#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "files/CompareLabels.h"
#include "model/DayTime.h"
#include "model/RadioCode.h"

namespace wex {
namespace {

TEST(CompareLabels, ByPageAndLabelAsTheWindowShowsThem) {
    TIOBuffer a;
    a.ResetImage(3);
    TIOBuffer b = a;
    b.Transmitter(12) = {EncodeIDCode(kTypeFire, 25), kNotSet, 5, 127, a.Transmitter(12).ExtNumber};
    a.Transmitter(12).Room = 4;
    b.Transmitter(13).IDCode = 20000;  // of no type
    b.NightStart = EncodeTime(20, 30, 0);
    b.ESPABeepCodeForHelp = 99;
    b.QuitTransmitters[2] = 77;
    b.Slaves[0] = 1;
    b.UserField1.Assign("Wing B");
    b.Reserved[0] = 1;  // shown nowhere
    b.SpareFlag = 0;

    EXPECT_THAT(LabelledDifferences(CompareImages(a, b), 3),
                testing::ElementsAre("Transmitters, entry 12: Radio ID - -> Fire 25",
                                     "Transmitters, entry 12: Room 4 -> 5",
                                     "Transmitters, entry 12: Bed - -> 7",
                                     "Transmitters, entry 12: Paging Gr. - -> 12",
                                     "Transmitters, entry 13: Radio ID - -> ???",
                                     "Relay Units, entry 1: Status - -> Active",
                                     "Ack Transmitters, entry 3: Radio ID - -> 77",
                                     "Project, Field 1:  -> Wing B",
                                     "Pager Settings, Day Night switch, Night start: 18:00 -> 20:30",
                                     "Pager Settings, Beep Code ESPA Help: 7 -> Disabled"));
    EXPECT_THAT(LabelledDifferences(CompareImages(a, b), 0),
                testing::Contains("Emetteurs, entrée 12 : Chambre 4 -> 5"));
}

struct Shown {
    const char* field;
    std::string value;  // as the dump writes it
    const char* text;   // as the page shows it, in English
};
void PrintTo(const Shown& c, std::ostream* os) { *os << c.field << " " << c.value; }

class ShownValues : public testing::TestWithParam<Shown> {};

TEST_P(ShownValues, AreThePagesItems) {
    EXPECT_EQ(ShownValue(FieldName{GetParam().field}, GetParam().value, 3), GetParam().text);
}

std::vector<Shown> ShownCases() {
    std::vector<Shown> cases = {
        {"NumberingMode", "0", "By Number"},
        {"NumberingMode", "1", "By Floor/Room/Bed"},
        {"NumberingMode", "2", "2"},  // no item: the number, so that the difference shows
        {"QuitCodeMode", "0", "Without access code"},
        {"QuitCodeMode", "1", "With access code"},
        {"RelayMode", "0", "General"},
        {"RelayMode", "1", "Fire"},
        {"RelayMode", "2", "Assistance"},
        {"RelayMode", "38", "38"},
        {"RelayContact", "0", "On"},
        {"RelayContact", "1", "On/Off"},
        {"RepeatedAlarmTimeRed", "0", "3min."},
        {"RepeatedAlarmTimeRed", "1", "1min."},
        {"NumberofEventBuffer", "0", "18"},
        {"NumberofEventBuffer", "1", "100"},
        {"ESPABeepCodeForHelp", "9", "9"},
        {"ESPABeepCodeForHelp", "10", "Disabled"},
        {"ESPABeepCodeForAssistandFire", "9", "9"},
        {"ESPABeepCodeForAssistandFire", "99", "Disabled"},
        {"ESPABeepCodeForAcknowledgment", "10", "10"},
        {"ESPABeepCodeForAcknowledgment", "11", "Disabled"},
        {"ESPATechnicalEventsOnGrpPagerNbr", "0", "Off"},
        {"ESPATechnicalEventsOnGrpPagerNbr", "24", "24"},
        {"NightStart", "0.75", "18:00"},
        {"NightEnd", "0.25001157407407407", "06:00:01"},
        {"AccLowLimit", "240", "240"},
        {"RS232Function", "0", "None"},
        {"RS232Function", "1", "Printer"},
        {"RS232Function", "2", "Alarm Management Software"},
        {"RS232Function", "8", "DECT"},
        {"RS232Function", "7", "Pager, ESPA 444 (others)"},
        {"RS232Function", "5", "Pager, ESPA 444 (VTX 318)"},
        {"RS232Function", "12", "Pager, VOXILANE 500"},
        {"RS232Function", "11", "Pager, DeTeWe"},
        {"RS232Function", "14", "Pager, POCSAG"},
        {"RS232Function", "3", "Pager, ESPA 444 (others) (3)"},  // an older function the lists do not offer
        {"IdZL", "7", "7"},
    };
    for (const char* field : {"ExtNumbering", "LocalizationMode", "AlarmManageSoftIDCode", "AcknowledgeFLRO",
                              "TrackingFunc", "DementiaManagement", "DementiaGateExt", "AccompanyFunction",
                              "QuitEnabled", "RadioNoiseCheck", "RadioNoiseRelayActivated", "DailyCodeCheck",
                              "AssistanceFireAndPriority", "UniversalZorvalinkMode", "UniversalZLinkConvIDCode",
                              "UniversalZLinkLast300IDBlk", "SpecialTextInGerman", "NightMode",
                              "RSFilterPOSDisplayed", "ESPAWithMIXMode", "TeleQuitEnabled"}) {
        cases.push_back({field, "0", "No"});
        cases.push_back({field, "1", "Yes"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownValues, testing::ValuesIn(ShownCases()));

}  // namespace
}  // namespace wex
