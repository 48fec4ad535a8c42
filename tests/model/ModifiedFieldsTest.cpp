// Which bytes of the record make an image modified: every byte of every field, changed alone.
// The field table is the record layout as the controller's file format documents it, each field
// marked with whether the modified test looks at it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/IOBuffer.h"

namespace wex {
namespace {

struct FieldBytes {
    std::string name;
    std::size_t offset, width;
    bool compared;
};

std::vector<FieldBytes> RecordFields() {
    std::vector<FieldBytes> fields = {
        {"FileVersion", 0, 11, false},
        {"ModificationDate", 11, 8, false},
        {"ProgrammingDate", 19, 8, false},
        {"ModificationTime", 27, 8, false},
        {"ProgrammingTime", 35, 8, false},
        {"Language", 43, 1, true},
        {"NumberingMode", 44, 1, true},
        {"QuitEnabled", 45, 1, true},
        {"QuitCodeMode", 46, 1, true},
        {"TeleQuitEnabled", 47, 1, true},
        {"RS232Function", 48, 1, true},
        {"IdPS", 49, 1, true},
        {"IdZL", 50, 1, true},
        {"RelayContact", 51, 1, true},
    };
    for (int k = 1; k <= 500; ++k) {
        const std::size_t entry = 52 + 19 * static_cast<std::size_t>(k - 1);
        const std::string at = "Transmitters[" + std::to_string(k) + "].";
        fields.push_back({at + "IDCode", entry, 2, true});
        fields.push_back({at + "Floor", entry + 2, 4, true});
        fields.push_back({at + "Room", entry + 6, 4, true});
        fields.push_back({at + "PagerBed", entry + 10, 4, true});
        fields.push_back({at + "ExtNumber", entry + 14, 5, true});
    }
    fields.push_back({"Slaves[1..16]", 9552, 16, false});
    fields.push_back({"QuitTransmitters", 9568, 64, true});
    fields.push_back({"UserField1", 9632, 41, true});
    fields.push_back({"UserField2", 9673, 41, true});
    fields.push_back({"UserField3", 9714, 41, true});
    fields.push_back({"NightMode", 9755, 1, true});
    fields.push_back({"NightStart", 9756, 8, true});
    fields.push_back({"NightEnd", 9764, 8, true});
    fields.push_back({"RelayMode", 9772, 1, true});
    fields.push_back({"Slaves[17..32]", 9773, 16, false});
    fields.push_back({"Reserved", 9789, 66, false});
    const char* advanced[] = {"AccompanyFunction",
                              "AccLowLimit",
                              "RadioNoiseCheck",
                              "RadioNoiseRelayActivated",
                              "TrackingFunc",
                              "AlarmManageSoftIDCode",
                              "DementiaManagement",
                              "DementiaGateExt",
                              "AssistAckDuration",
                              "ExtNumbering",
                              "LocalizationMode",
                              "SpareFlag",
                              "NumberofEventBuffer",
                              "RepeatedAlarmTimeRed",
                              "DailyCodeCheck",
                              "AssistanceFireAndPriority",
                              "SpecialTextInGerman",
                              "UniversalZorvalinkMode",
                              "UniversalZLinkConvIDCode",
                              "UniversalZLinkLast300IDBlk",
                              "RSFilterNbDCriterion",
                              "RSFilterNbSACriterion",
                              "RSFilterNbDFloor",
                              "RSFilterNbSAFloor",
                              "RSFilterNbDRoom",
                              "RSFilterNbSARoom",
                              "RSFilterNbDBed",
                              "RSFilterNbSABedNumber",
                              "RSFilterPOSDisplayed",
                              "ESPANbDigitsForPagingGrInfo",
                              "ESPAWithMIXMode",
                              "ESPABeepCodeForHelp",
                              "ESPABeepCodeForAssistandFire",
                              "ESPABeepCodeForAcknowledgment",
                              "DeTeWeFirstDigitSent",
                              "POCSAGAddressDigitProgrammable",
                              "ESPATechnicalEventsOnGrpPagerNbr",
                              "AcknowledgeFLRO"};
    std::size_t offset = 9855;
    for (const char* name : advanced) fields.push_back({name, offset++, 1, true});
    return fields;
}

// A reset image whose texts fill their whole length, so that every character byte is shown.
TIOBuffer FullTexts() {
    TIOBuffer image;
    image.ResetImage(3);
    image.FileVersion.Assign("V5.1");
    image.UserField1.Assign(std::string(40, 'a'));
    image.UserField2.Assign(std::string(40, 'b'));
    image.UserField3.Assign(std::string(40, 'c'));
    return image;
}

// A length byte above the maximum reads as the maximum, so each byte moves down (0 moves up).
std::uint8_t Changed(std::uint8_t byte) { return byte == 0 ? 1 : static_cast<std::uint8_t>(byte - 1); }

TEST(ModifiedFields, EveryByteOfTheRecordChangedAloneCountsExactlyWhenItsFieldIsCompared) {
    const std::vector<FieldBytes> fields = RecordFields();
    ASSERT_EQ(fields.back().offset + fields.back().width, kImageSize);
    const TIOBuffer snapshot = FullTexts();
    const ImageBytes original = EncodeImage(snapshot);
    std::size_t next = 0;
    for (const FieldBytes& field : fields) {
        ASSERT_EQ(field.offset, next) << field.name;
        next += field.width;
        for (std::size_t byte = field.offset; byte < field.offset + field.width; ++byte) {
            SCOPED_TRACE(field.name + " byte " + std::to_string(byte - field.offset));
            ImageBytes bytes = original;
            bytes[byte] = Changed(bytes[byte]);
            const TIOBuffer image = DecodeImage(bytes);
            EXPECT_EQ(IsModified(image, snapshot), field.compared);
            EXPECT_EQ(IsModified(snapshot, image), field.compared);
        }
    }
}

// A text compares over what it shows: its length and its characters, never the filler after them.
TEST(ModifiedFields, TextsCompareOverTheirShownCharactersOnly) {
    TIOBuffer snapshot;
    snapshot.ResetImage(0);
    snapshot.UserField2.Assign("Ward 3");
    snapshot.Transmitter(7).ExtNumber.Assign("12");
    const struct {
        const char* what;
        void (*change)(TIOBuffer&);
        bool modified;
    } cases[] = {
        {"note filler after its text", [](TIOBuffer& b) { b.UserField2.chars[6] = 'x'; }, false},
        {"note's last shown character", [](TIOBuffer& b) { b.UserField2.chars[5] = '4'; }, true},
        {"note one character longer", [](TIOBuffer& b) { b.UserField2.length = 7; }, true},
        {"number filler after its text", [](TIOBuffer& b) { b.Transmitter(7).ExtNumber.chars[3] = 'z'; }, false},
        {"number one character shorter", [](TIOBuffer& b) { b.Transmitter(7).ExtNumber.length = 1; }, true},
        {"field of an empty entry", [](TIOBuffer& b) { b.Transmitter(500).Room = 3; }, true},
        {"night start back to its value", [](TIOBuffer& b) { b.NightStart += 0.5; b.NightStart -= 0.5; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TIOBuffer image = snapshot;
        c.change(image);
        EXPECT_EQ(IsModified(image, snapshot), c.modified);
    }
}

}  // namespace
}  // namespace wex
