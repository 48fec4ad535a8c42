// Every field of the record, the last one included, changed alone: the comparison behind diff,
// Verify and the check after programming names exactly that field, and the window's list gives it
// one line under its page and label in each language (none for the fields no control shows).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "files/Compare.h"
#include "files/CompareLabels.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

// Changes the field at `target` in record order, so that its shown text changes too.
class ChangeField {
public:
    explicit ChangeField(int target) : target_(target) {}

    void Expect(std::size_t) const {}

    template <class T>
    void Field(const FieldName& name, T& value) {
        if (at_++ != target_) return;
        changed = name;
        if constexpr (IsShortString<T>) {
            value.Assign(value.Bytes() == "A" ? "B" : "A");
        } else if constexpr (std::is_floating_point_v<T>) {
            value += 0.25;
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(value + 1);
        } else {
            value[0] ^= 1;
        }
    }

    int Count() const { return at_; }
    FieldName changed{""};

private:
    int target_;
    int at_ = 0;
};

int FieldCount() {
    TIOBuffer image;
    ChangeField none(-1);
    VisitImage(image, none);
    return none.Count();
}

bool Stamp(const FieldName& name) {
    const std::string field = name.field;
    return !name.table && (field == "FileVersion" || field == "ModificationDate" || field == "ProgrammingDate" ||
                           field == "ModificationTime" || field == "ProgrammingTime");
}

// The page and label each field the window shows is listed under, in English.
const std::map<std::string, std::string> kWhere = {
    {"Language", "General, Language"},
    {"NumberingMode", "General, Mode"},
    {"QuitEnabled", "Advanced, Local Ack. possibility"},
    {"QuitCodeMode", "Advanced, Access code?"},
    {"TeleQuitEnabled", "Ack Transmitters, Acknowledgment Transmitters"},
    {"RS232Function", "General, RS232 Function"},
    {"IdPS", "Pager Settings, ID Paging"},
    {"IdZL", "Pager Settings, ID Zorvalink"},
    {"RelayContact", "Advanced, Relay function"},
    {"UserField1", "Project, Field 1"},
    {"UserField2", "Project, Field 2"},
    {"UserField3", "Project, Field 3"},
    {"NightMode", "Pager Settings, Day Night switch"},
    {"NightStart", "Pager Settings, Day Night switch, Night start"},
    {"NightEnd", "Pager Settings, Day Night switch, Night end"},
    {"RelayMode", "Advanced, Relay application"},
    {"AccompanyFunction", "Advanced, Accompany Function"},
    {"AccLowLimit", "Advanced, Accompany Low Limit"},
    {"RadioNoiseCheck", "Advanced, Radio Noise Check"},
    {"RadioNoiseRelayActivated", "Advanced, Radio Noise Relay activated"},
    {"TrackingFunc", "Advanced, Tracking Function"},
    {"AlarmManageSoftIDCode", "General, Alarm Manage. Soft with ID Code RS232"},
    {"DementiaManagement", "Advanced, Dementia management"},
    {"DementiaGateExt", "Advanced, Dementia Gates extension"},
    {"AssistAckDuration", "Advanced, Assistance Alarm after Ackn.(s)"},
    {"ExtNumbering", "General, Room Number with 4 digits"},
    {"LocalizationMode", "General, Locating mode"},
    {"NumberofEventBuffer", "General, Event Memory Size"},
    {"RepeatedAlarmTimeRed", "Advanced, Repeat time for RS232 Interface"},
    {"DailyCodeCheck", "Advanced, Daily Code check disabled"},
    {"AssistanceFireAndPriority", "Advanced, Assistance and Fire priority"},
    {"SpecialTextInGerman", "Advanced, Special Texts in German"},
    {"UniversalZorvalinkMode", "Advanced, Universal Zorvalink Mode"},
    {"UniversalZLinkConvIDCode", "Advanced, Universal ZL Conversion ID Code"},
    {"UniversalZLinkLast300IDBlk", "Advanced, Universal ZLink last 300 ID codes blocked"},
    {"RSFilterNbDCriterion", "Pager Settings, Filter Criterion"},
    {"RSFilterNbSACriterion", "Pager Settings, Spaces after Criterion"},
    {"RSFilterNbDFloor", "Pager Settings, Filter Floor"},
    {"RSFilterNbSAFloor", "Pager Settings, Spaces after Floor"},
    {"RSFilterNbDRoom", "Pager Settings, Filter Room"},
    {"RSFilterNbSARoom", "Pager Settings, Spaces after Room"},
    {"RSFilterNbDBed", "Pager Settings, Filter Bed"},
    {"RSFilterNbSABedNumber", "Pager Settings, Spaces after Bed/Number"},
    {"RSFilterPOSDisplayed", "Pager Settings, Paging POS string displayed"},
    {"ESPANbDigitsForPagingGrInfo", "Pager Settings, No. of digits for ESPA receiver"},
    {"ESPAWithMIXMode", "Pager Settings, Mix Mode ESPA 4.4.4 / Alarm Management SW"},
    {"ESPABeepCodeForHelp", "Pager Settings, Beep Code ESPA Help"},
    {"ESPABeepCodeForAssistandFire", "Pager Settings, Beep Code ESPA Assistance"},
    {"ESPABeepCodeForAcknowledgment", "Pager Settings, Beep Code ESPA Acknowledge"},
    {"DeTeWeFirstDigitSent", "Pager Settings, First Number for DeTeWe paging system"},
    {"POCSAGAddressDigitProgrammable", "Pager Settings, Address digit X POCSAG 001Xyyy"},
    {"ESPATechnicalEventsOnGrpPagerNbr", "Pager Settings, ESPA paging group for technical events"},
    {"AcknowledgeFLRO", "General, Acknowledge Floor Room"},
    {"IDCode", "Transmitters, entry %: Radio ID "},
    {"Floor", "Transmitters, entry %: Floor "},
    {"Room", "Transmitters, entry %: Room "},
    {"PagerBed", "Transmitters, entry %: Bed "},
    {"ExtNumber", "Transmitters, entry %: No "},
    {"Slaves", "Relay Units, entry %: Status "},
    {"QuitTransmitters", "Ack Transmitters, entry %: Radio ID "},
};

// What the English line begins with: the page and label, and for an entry its number.
std::string Where(const FieldName& name) {
    if (!name.table) return kWhere.at(name.field) + ": ";
    std::string where = kWhere.at(*name.field ? name.field : name.table);
    return where.replace(where.find('%'), 1, std::to_string(name.index));
}

TEST(CompareFields, EachFieldChangedAloneIsOneDifferenceUnderItsName) {
    TIOBuffer base;
    base.ResetImage(3);
    for (TransmitterRecord& t : base.Transmitters) t.PagerBed = 123;  // bed 3 of group 12: one more is one column
    const int count = FieldCount();
    ASSERT_GT(count, 2600);
    for (int n = 0; n < count; ++n) {
        TIOBuffer image = base;
        ChangeField change(n);
        VisitImage(image, change);
        const std::string name = change.changed.Text();
        SCOPED_TRACE(name);
        const auto differences = CompareImages(base, image);
        if (Stamp(change.changed)) {
            EXPECT_TRUE(differences.empty());
            continue;
        }
        ASSERT_EQ(differences.size(), 1u);
        EXPECT_EQ(differences[0].name.Text(), name);
        const bool shown = name != "Reserved" && name != "SpareFlag";
        for (const int lang : {lang::French, lang::German, lang::English}) {
            const auto lines = LabelledDifferences(differences, lang);
            EXPECT_EQ(lines.size(), shown ? 1u : 0u) << "language " << lang;
            if (lang == lang::English && shown && lines.size() == 1) {
                EXPECT_EQ(lines[0].rfind(Where(change.changed), 0), 0u) << lines[0];
            }
        }
    }
}

}  // namespace
}  // namespace wex
