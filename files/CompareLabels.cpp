// Each field is named by the page it is edited on and the label beside its control; values read as
// the controls and grids show them (a code with its type, a time as hh:nn:ss, a bed apart from its
// paging group). Fields no control shows are left out.
#include "files/CompareLabels.h"

#include <cstdlib>
#include <string_view>

#include "lang/Wexlang.h"
#include "lang/WexlangCompare.h"
#include "lang/WexlangFill.h"
#include "lang/WexlangTransmitters.h"
#include "model/DayTime.h"
#include "model/RadioCode.h"

namespace wex {
namespace {

using Text = const char* lang::MainTexts::*;

struct Labelled {
    std::string_view field;
    Text page;
    Text label;
};

using M = lang::MainTexts;
constexpr Labelled kFields[] = {
    {"Language", &M::PageGeneral, &M::LangLabel},
    {"NumberingMode", &M::PageGeneral, &M::ModeLabel},
    {"ExtNumbering", &M::PageGeneral, &M::ExtNumberingLabel},
    {"LocalizationMode", &M::PageGeneral, &M::LocalizationModeLabel},
    {"NumberofEventBuffer", &M::PageGeneral, &M::NumberofEventBufferLabel},
    {"RS232Function", &M::PageGeneral, &M::RS232FunctionLabel},
    {"AlarmManageSoftIDCode", &M::PageGeneral, &M::AlarmManageSoftIDCodeLabel},
    {"AcknowledgeFLRO", &M::PageGeneral, &M::AcknowledgeFLROLabel},
    {"AssistAckDuration", &M::PageAdvanced, &M::AssistAckDurationLabel},
    {"TrackingFunc", &M::PageAdvanced, &M::TrackingFuncLabel},
    {"DementiaManagement", &M::PageAdvanced, &M::DementiaManagementLabel},
    {"DementiaGateExt", &M::PageAdvanced, &M::DementiaGateExtLabel},
    {"AccompanyFunction", &M::PageAdvanced, &M::AccompanyFunctionLabel},
    {"AccLowLimit", &M::PageAdvanced, &M::AccLowLimitLabel},
    {"QuitEnabled", &M::PageAdvanced, &M::QuiLabel},
    {"QuitCodeMode", &M::PageAdvanced, &M::PwdGroup},
    {"RelayContact", &M::PageAdvanced, &M::RelLabel},
    {"RelayMode", &M::PageAdvanced, &M::RelayApplicationLabel},
    {"RadioNoiseCheck", &M::PageAdvanced, &M::RadioNoiseCheckLabel},
    {"RadioNoiseRelayActivated", &M::PageAdvanced, &M::RadioNoiseRelayActivatedLabel},
    {"RepeatedAlarmTimeRed", &M::PageAdvanced, &M::RepeatedAlarmTimeRedLabel},
    {"DailyCodeCheck", &M::PageAdvanced, &M::DailyCodeCheckLabel},
    {"AssistanceFireAndPriority", &M::PageAdvanced, &M::AssistanceFireAndPriorityLabel},
    {"UniversalZorvalinkMode", &M::PageAdvanced, &M::UniversalZorvalinkModeLabel},
    {"UniversalZLinkConvIDCode", &M::PageAdvanced, &M::UniversalZLinkConvIDCodeLabel},
    {"UniversalZLinkLast300IDBlk", &M::PageAdvanced, &M::UniversalZLinkLast300IDBlkLabel},
    {"SpecialTextInGerman", &M::PageAdvanced, &M::SpecialTextInGermanLabel},
    {"NightMode", &M::PagePagerSettings, &M::ByNightLabel},
    {"NightStart", &M::PagePagerSettings, &M::ByNightLabel},
    {"NightEnd", &M::PagePagerSettings, &M::ByNightLabel},
    {"IdZL", &M::PagePagerSettings, &M::IdZlLabel},
    {"IdPS", &M::PagePagerSettings, &M::IdPSLabel},
    {"RSFilterNbDCriterion", &M::PagePagerSettings, &M::RSFilterNbDCriterionLabel},
    {"RSFilterNbSACriterion", &M::PagePagerSettings, &M::RSFilterNbSACriterionLabel},
    {"RSFilterNbDFloor", &M::PagePagerSettings, &M::RSFilterNbDFloorLabel},
    {"RSFilterNbSAFloor", &M::PagePagerSettings, &M::RSFilterNbSAFloorLabel},
    {"RSFilterNbDRoom", &M::PagePagerSettings, &M::RSFilterNbDRoomLabel},
    {"RSFilterNbSARoom", &M::PagePagerSettings, &M::RSFilterNbSARoomLabel},
    {"RSFilterNbDBed", &M::PagePagerSettings, &M::RSFilterNbDBedLabel},
    {"RSFilterNbSABedNumber", &M::PagePagerSettings, &M::RSFilterNbSABedNumberLabel},
    {"RSFilterPOSDisplayed", &M::PagePagerSettings, &M::RSFilterPOSDisplayedLabel},
    {"ESPANbDigitsForPagingGrInfo", &M::PagePagerSettings, &M::ESPANbDigitsForPagingGrInfoLabel},
    {"ESPAWithMIXMode", &M::PagePagerSettings, &M::ESPAWithMIXModeLabel},
    {"ESPABeepCodeForHelp", &M::PagePagerSettings, &M::ESPABeepCodeForHelpLabel},
    {"ESPABeepCodeForAssistandFire", &M::PagePagerSettings, &M::ESPABeepCodeForAssistandFireLabel},
    {"ESPABeepCodeForAcknowledgment", &M::PagePagerSettings, &M::ESPABeepCodeForAcknowledgmentLabel},
    {"DeTeWeFirstDigitSent", &M::PagePagerSettings, &M::DeTeWeFirstDigitSentLabel},
    {"POCSAGAddressDigitProgrammable", &M::PagePagerSettings, &M::POCSAGAddressDigitProgrammableLabel},
    {"ESPATechnicalEventsOnGrpPagerNbr", &M::PagePagerSettings, &M::ESPATechnicalEventsOnGrpPagerNbrLabel},
    {"TeleQuitEnabled", &M::PageAckTransmitters, &M::AckByAckTxLabel},
};

// A caption as a name: without its mnemonic, surrounding blanks and closing colon.
std::string Plain(std::string_view caption) {
    std::string text;
    for (const char c : caption)
        if (c != '&') text += c;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(" :") - first + 1);
    return text;
}

long long Number(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

class Labeller {
public:
    explicit Labeller(int lang) : lang_(lang), main_(lang::Main(lang)), compare_(lang::Compare(lang)) {}

    void Add(const FieldDifference& d) {
        const std::string_view field = d.name.field;
        if (!d.name.table) return AddScalar(d, field);
        const std::string_view table = d.name.table;
        const std::string entry = Entry(table == "Transmitters" ? main_.PageTransmitters
                                        : table == "Slaves"     ? main_.PageRelayUnits
                                                                : main_.PageAckTransmitters,
                                        d.name.index);
        if (table == "Slaves") return EntryLine(entry, main_.SlaveStatusHeader, Slave(d.a), Slave(d.b));
        if (table == "QuitTransmitters") return EntryLine(entry, main_.HeaderRadioId, Code(d.a), Code(d.b));
        AddTransmitterField(entry, field, d);
    }

    std::vector<std::string> lines;

private:
    void AddScalar(const FieldDifference& d, std::string_view field) {
        const std::string notes = Plain(main_.NoteButton);
        const lang::NotesTexts& n = lang::Notes(lang_);
        if (field == "UserField1") return Line(notes + ", " + Plain(n.UserLabel1), d.a, d.b);
        if (field == "UserField2") return Line(notes + ", " + Plain(n.UserLabel2), d.a, d.b);
        if (field == "UserField3") return Line(notes + ", " + Plain(n.UserLabel3), d.a, d.b);
        const bool start = field == "NightStart", time = start || field == "NightEnd";
        for (const Labelled& f : kFields) {
            if (f.field != field) continue;
            std::string where = Plain(main_.*f.page) + ", " + Plain(main_.*f.label);
            if (!time) return Line(where, d.a, d.b);
            const lang::NightTexts& night = lang::Night(lang_);
            where += ", " + Plain(start ? night.FromTimeLabel : night.ToTimeLabel);
            return Line(where, FormatTimeHMS(std::strtod(d.a.c_str(), nullptr)),
                        FormatTimeHMS(std::strtod(d.b.c_str(), nullptr)));
        }
        // Reserved and SpareFlag: no control shows them, so the user sees no difference there.
    }

    // The bed and the paging group are one field in the image but two columns in the grid.
    void AddTransmitterField(const std::string& entry, std::string_view field, const FieldDifference& d) {
        if (field == "IDCode") return EntryLine(entry, main_.HeaderRadioId, TypedCode(d.a), TypedCode(d.b));
        if (field == "Floor") return EntryLine(entry, main_.HeaderFloor, Value(d.a), Value(d.b));
        if (field == "Room") return EntryLine(entry, main_.HeaderRoom, Value(d.a), Value(d.b));
        if (field == "ExtNumber") return EntryLine(entry, main_.HeaderNumber, d.a, d.b);
        const long long a = Number(d.a), b = Number(d.b);
        const bool aSet = a != kNotSet, bSet = b != kNotSet;
        const auto part = [&](bool set, long long v, bool bed) {
            return set ? std::to_string(bed ? v % 10 : v / 10) : std::string(compare_.NotSet);
        };
        if (part(aSet, a, true) != part(bSet, b, true))
            EntryLine(entry, main_.HeaderBed, part(aSet, a, true), part(bSet, b, true));
        if (part(aSet, a, false) != part(bSet, b, false))
            EntryLine(entry, main_.HeaderPagingGroup, part(aSet, a, false), part(bSet, b, false));
    }

    std::string Entry(const char* page, int index) const {
        return lang::Filled(compare_.Entry, {Plain(page), std::to_string(index)});
    }
    std::string Value(const std::string& text) const { return Number(text) == kNotSet ? compare_.NotSet : text; }
    std::string Code(const std::string& text) const { return Number(text) == kEmptyCode ? compare_.NotSet : text; }
    std::string TypedCode(const std::string& text) const {
        const auto idCode = static_cast<std::int16_t>(Number(text));
        if (idCode == kEmptyCode) return compare_.NotSet;
        // A value of no type reads as in the grid; "not set" would hide the difference.
        const auto typed = TransmitterType(idCode);
        if (!typed) return "???";
        return std::string(lang::TransmitterTypeName(lang_, typed->type)) + " " + std::to_string(typed->code);
    }
    std::string Slave(const std::string& text) const {
        switch (Number(text)) {
        case 1: return main_.SlaveActive;
        case 3: return main_.SlaveInactive;
        case 255: return compare_.NotSet;
        default: return text;
        }
    }
    // "Page, label: a -> b"
    void Line(const std::string& where, const std::string& a, const std::string& b) {
        lines.push_back(where + ": " + a + " -> " + b);
    }
    // "Page, entry k: label a -> b"
    void EntryLine(const std::string& entry, const char* label, const std::string& a, const std::string& b) {
        lines.push_back(entry + Plain(label) + " " + a + " -> " + b);
    }

    int lang_;
    const lang::MainTexts& main_;
    const lang::CompareTexts& compare_;
};

}  // namespace

std::vector<std::string> LabelledDifferences(const std::vector<FieldDifference>& differences, int lang) {
    Labeller labeller(lang);
    for (const FieldDifference& d : differences) labeller.Add(d);
    return labeller.lines;
}

}  // namespace wex
