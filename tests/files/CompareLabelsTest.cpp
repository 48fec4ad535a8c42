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
                                     "Pager Settings, Day Night switch, Night start: 18:00:00 -> 20:30:00",
                                     "Pager Settings, Beep Code ESPA Help: 7 -> 99"));
    EXPECT_THAT(LabelledDifferences(CompareImages(a, b), 0),
                testing::Contains("Emetteurs, entrée 12 : Chambre 4 -> 5"));
}

}  // namespace
}  // namespace wex
