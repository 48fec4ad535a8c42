// Each field is named by the page it is edited on and the label beside its control; values read as
// the controls and grids show them (a code with its type, a night time as hh:nn, a bed apart from its
// paging group, a list's value as its item). Fields no control shows are left out.
#include "files/CompareLabels.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "lang/Wexlang.h"
#include "lang/WexlangCompare.h"
#include "lang/WexlangFill.h"
#include "lang/WexlangTransmitters.h"
#include "model/DayTime.h"
#include "model/ParameterRules.h"
#include "model/RadioCode.h"

namespace wex {
namespace {

using Text = const char* lang::MainTexts::*;
using M = lang::MainTexts;

// How a control shows a stored value: the item of a list, or the number itself. A value no item
// stands for shows as the number, so that the difference stays visible.
using ShowValue = std::string (*)(long long value, const M& t);

std::string Item(long long value, std::initializer_list<const char*> items) {
    if (value < 0 || static_cast<std::size_t>(value) >= items.size()) return std::to_string(value);
    return items.begin()[value];
}
std::string AsNumber(long long value, const M&) { return std::to_string(value); }
std::string NoYes(long long value, const M& t) { return Item(value, {t.No, t.Yes}); }
std::string NumberingMode(long long value, const M& t) { return Item(value, {t.ModeByNumber, t.ModeByFloorRoomBed}); }
std::string AccessCode(long long value, const M& t) { return Item(value, {t.WithoutAccessCode, t.WithAccessCode}); }
std::string RelayMode(long long value, const M& t) {
    return Item(value, {t.RelayModeGeneral, t.RelayModeFire, t.RelayModeAssistance});
}
std::string RelayContact(long long value, const M&) { return Item(value, {"On", "On/Off"}); }
std::string RepeatedAlarmTime(long long value, const M&) { return Item(value, {"3min.", "1min."}); }
std::string EventBuffer(long long value, const M&) { return Item(value, {"18", "100"}); }
std::string TechnicalEvents(long long value, const M& t) { return value == 0 ? t.TechnicalEventsOff : std::to_string(value); }
// The beep-code lists offer 0 up to their last code, then "off", which every higher value shows.
std::string BeepCode(long long value, const M& t, int last) {
    return rules::BeepCodeIndex(static_cast<int>(value), last) > last ? t.BeepCodeDisabled : std::to_string(value);
}
std::string HelpBeepCode(long long value, const M& t) { return BeepCode(value, t, rules::kHelpBeepsLast); }
std::string AckBeepCode(long long value, const M& t) { return BeepCode(value, t, rules::kAckBeepsLast); }

// The function as its list shows it, and for a pager the type as the pager list shows it. A code
// the two lists do not store themselves (one of the older functions) adds its number.
std::string RS232Function(long long value, const M& t) {
    const int code = static_cast<int>(value), function = rules::FunctionIndex(code);
    std::string text = Item(function, {t.RS232None, t.RS232Printer, t.RS232AlarmManagement, t.RS232Dect, t.RS232Pager});
    const bool pager = function == rules::kPagerFunction;
    const int pagerType = rules::PagerIndex(code);
    if (pager) {
        text += ", " + Item(pagerType, {t.FunctionEspaOther, t.FunctionEspaVtx318, t.FunctionVoxilane500, t.FunctionDeTeWe,
                                        t.FunctionPocsag});
    }
    const int stored = pager ? rules::PagerCode(pagerType) : rules::FunctionCode(function);
    return stored == code ? text : text + " (" + std::to_string(code) + ")";
}

struct Labelled {
    std::string_view field;
    Text page;
    Text label;
    ShowValue show = AsNumber;
};

constexpr Labelled kFields[] = {
    {"Language", &M::PageGeneral, &M::LangLabel},
    {"NumberingMode", &M::PageGeneral, &M::ModeLabel, NumberingMode},
    {"ExtNumbering", &M::PageGeneral, &M::ExtNumberingLabel, NoYes},
    {"LocalizationMode", &M::PageGeneral, &M::LocalizationModeLabel, NoYes},
    {"NumberofEventBuffer", &M::PageGeneral, &M::NumberofEventBufferLabel, EventBuffer},
    {"RS232Function", &M::PageGeneral, &M::RS232FunctionLabel, RS232Function},
    {"AlarmManageSoftIDCode", &M::PageGeneral, &M::AlarmManageSoftIDCodeLabel, NoYes},
    {"AcknowledgeFLRO", &M::PageGeneral, &M::AcknowledgeFLROLabel, NoYes},
    {"AssistAckDuration", &M::PageAdvanced, &M::AssistAckDurationLabel},
    {"TrackingFunc", &M::PageAdvanced, &M::TrackingFuncLabel, NoYes},
    {"DementiaManagement", &M::PageAdvanced, &M::DementiaManagementLabel, NoYes},
    {"DementiaGateExt", &M::PageAdvanced, &M::DementiaGateExtLabel, NoYes},
    {"AccompanyFunction", &M::PageAdvanced, &M::AccompanyFunctionLabel, NoYes},
    {"AccLowLimit", &M::PageAdvanced, &M::AccLowLimitLabel},
    {"QuitEnabled", &M::PageAdvanced, &M::QuiLabel, NoYes},
    {"QuitCodeMode", &M::PageAdvanced, &M::PwdGroup, AccessCode},
    {"RelayContact", &M::PageAdvanced, &M::RelLabel, RelayContact},
    {"RelayMode", &M::PageAdvanced, &M::RelayApplicationLabel, RelayMode},
    {"RadioNoiseCheck", &M::PageAdvanced, &M::RadioNoiseCheckLabel, NoYes},
    {"RadioNoiseRelayActivated", &M::PageAdvanced, &M::RadioNoiseRelayActivatedLabel, NoYes},
    {"RepeatedAlarmTimeRed", &M::PageAdvanced, &M::RepeatedAlarmTimeRedLabel, RepeatedAlarmTime},
    {"DailyCodeCheck", &M::PageAdvanced, &M::DailyCodeCheckLabel, NoYes},
    {"AssistanceFireAndPriority", &M::PageAdvanced, &M::AssistanceFireAndPriorityLabel, NoYes},
    {"UniversalZorvalinkMode", &M::PageAdvanced, &M::UniversalZorvalinkModeLabel, NoYes},
    {"UniversalZLinkConvIDCode", &M::PageAdvanced, &M::UniversalZLinkConvIDCodeLabel, NoYes},
    {"UniversalZLinkLast300IDBlk", &M::PageAdvanced, &M::UniversalZLinkLast300IDBlkLabel, NoYes},
    {"SpecialTextInGerman", &M::PageAdvanced, &M::SpecialTextInGermanLabel, NoYes},
    {"NightMode", &M::PagePagerSettings, &M::ByNightLabel, NoYes},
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
    {"RSFilterPOSDisplayed", &M::PagePagerSettings, &M::RSFilterPOSDisplayedLabel, NoYes},
    {"ESPANbDigitsForPagingGrInfo", &M::PagePagerSettings, &M::ESPANbDigitsForPagingGrInfoLabel},
    {"ESPAWithMIXMode", &M::PagePagerSettings, &M::ESPAWithMIXModeLabel, NoYes},
    {"ESPABeepCodeForHelp", &M::PagePagerSettings, &M::ESPABeepCodeForHelpLabel, HelpBeepCode},
    {"ESPABeepCodeForAssistandFire", &M::PagePagerSettings, &M::ESPABeepCodeForAssistandFireLabel, HelpBeepCode},
    {"ESPABeepCodeForAcknowledgment", &M::PagePagerSettings, &M::ESPABeepCodeForAcknowledgmentLabel, AckBeepCode},
    {"DeTeWeFirstDigitSent", &M::PagePagerSettings, &M::DeTeWeFirstDigitSentLabel},
    {"POCSAGAddressDigitProgrammable", &M::PagePagerSettings, &M::POCSAGAddressDigitProgrammableLabel},
    {"ESPATechnicalEventsOnGrpPagerNbr", &M::PagePagerSettings, &M::ESPATechnicalEventsOnGrpPagerNbrLabel,
     TechnicalEvents},
    {"TeleQuitEnabled", &M::PageAckTransmitters, &M::AckByAckTxLabel, NoYes},
};

const Labelled* Find(std::string_view field) {
    for (const Labelled& f : kFields) {
        if (f.field == field) return &f;
    }
    return nullptr;
}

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

// The values of the table grids, as their cells show them.
class CellTexts {
public:
    explicit CellTexts(int lang) : lang_(lang), main_(lang::Main(lang)), compare_(lang::Compare(lang)) {}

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
    // The bed and the paging group are one field in the image but two columns in the grid.
    std::string Bed(const std::string& text) const { return PagerBedPart(text, true); }
    std::string PagingGroup(const std::string& text) const { return PagerBedPart(text, false); }

    const M& Main() const { return main_; }
    const lang::CompareTexts& Compare() const { return compare_; }

private:
    std::string PagerBedPart(const std::string& text, bool bed) const {
        const long long v = Number(text);
        return v == kNotSet ? std::string(compare_.NotSet) : std::to_string(bed ? v % 10 : v / 10);
    }

    int lang_;
    const M& main_;
    const lang::CompareTexts& compare_;
};

// As the night dialog shows it, hh:nn; seconds only where a file holds some, so that two times a
// few seconds apart do not read as the same.
std::string NightTime(double time) {
    const std::string full = FormatTimeHMS(time);
    return full.ends_with(":00") ? FormatTimeHM(time) : full;
}

std::string TransmitterValue(const CellTexts& cells, std::string_view field, const std::string& value) {
    if (field == "IDCode") return cells.TypedCode(value);
    if (field == "Floor" || field == "Room") return cells.Value(value);
    if (field == "PagerBed") {
        return Plain(cells.Main().HeaderBed) + " " + cells.Bed(value) + ", " + Plain(cells.Main().HeaderPagingGroup) +
               " " + cells.PagingGroup(value);
    }
    return value;
}

std::string ValueAsShown(const CellTexts& cells, const FieldName& name, const std::string& value) {
    const std::string_view field = name.field;
    if (name.table) {
        const std::string_view table = name.table;
        if (table == "Slaves") return cells.Slave(value);
        if (table == "QuitTransmitters") return cells.Code(value);
        return TransmitterValue(cells, field, value);
    }
    if (field == "NightStart" || field == "NightEnd") return NightTime(std::strtod(value.c_str(), nullptr));
    if (const Labelled* f = Find(field)) return f->show(Number(value), cells.Main());
    return value;
}

class Labeller {
public:
    explicit Labeller(int lang) : lang_(lang), cells_(lang), main_(cells_.Main()) {}

    void Add(const FieldDifference& d) {
        const std::string_view field = d.name.field;
        if (!d.name.table) return AddScalar(d, field);
        const std::string_view table = d.name.table;
        const std::string entry = Entry(table == "Transmitters" ? main_.PageTransmitters
                                        : table == "Slaves"     ? main_.PageRelayUnits
                                                                : main_.PageAckTransmitters,
                                        d.name.index);
        if (table == "Slaves") return EntryLine(entry, main_.SlaveStatusHeader, d);
        if (table == "QuitTransmitters") return EntryLine(entry, main_.HeaderRadioId, d);
        AddTransmitterField(entry, field, d);
    }

    std::vector<std::string> lines;

private:
    void AddScalar(const FieldDifference& d, std::string_view field) {
        const std::string notes = Plain(main_.NoteButton);
        const lang::NotesTexts& n = lang::Notes(lang_);
        if (field == "UserField1") return Line(notes + ", " + Plain(n.UserLabel1), d);
        if (field == "UserField2") return Line(notes + ", " + Plain(n.UserLabel2), d);
        if (field == "UserField3") return Line(notes + ", " + Plain(n.UserLabel3), d);
        const Labelled* f = Find(field);
        // Reserved and SpareFlag: no control shows them, so the user sees no difference there.
        if (!f) return;
        std::string where = Plain(main_.*f->page) + ", " + Plain(main_.*f->label);
        const bool start = field == "NightStart";
        if (start || field == "NightEnd") {
            const lang::NightTexts& night = lang::Night(lang_);
            where += ", " + Plain(start ? night.FromTimeLabel : night.ToTimeLabel);
        }
        Line(where, d);
    }

    void AddTransmitterField(const std::string& entry, std::string_view field, const FieldDifference& d) {
        if (field == "IDCode") return EntryLine(entry, main_.HeaderRadioId, d);
        if (field == "Floor") return EntryLine(entry, main_.HeaderFloor, d);
        if (field == "Room") return EntryLine(entry, main_.HeaderRoom, d);
        if (field == "ExtNumber") return EntryLine(entry, main_.HeaderNumber, d);
        const std::string bedA = cells_.Bed(d.a), bedB = cells_.Bed(d.b);
        if (bedA != bedB) EntryLine(entry, main_.HeaderBed, bedA, bedB);
        const std::string groupA = cells_.PagingGroup(d.a), groupB = cells_.PagingGroup(d.b);
        if (groupA != groupB) EntryLine(entry, main_.HeaderPagingGroup, groupA, groupB);
    }

    std::string Entry(const char* page, int index) const {
        return lang::Filled(cells_.Compare().Entry, {Plain(page), std::to_string(index)});
    }
    // "Page, label: a -> b"
    void Line(const std::string& where, const FieldDifference& d) {
        lines.push_back(where + ": " + ValueAsShown(cells_, d.name, d.a) + " -> " + ValueAsShown(cells_, d.name, d.b));
    }
    // "Page, entry k: label a -> b"
    void EntryLine(const std::string& entry, const char* label, const FieldDifference& d) {
        EntryLine(entry, label, ValueAsShown(cells_, d.name, d.a), ValueAsShown(cells_, d.name, d.b));
    }
    void EntryLine(const std::string& entry, const char* label, const std::string& a, const std::string& b) {
        lines.push_back(entry + Plain(label) + " " + a + " -> " + b);
    }

    int lang_;
    CellTexts cells_;
    const M& main_;
};

}  // namespace

std::string ShownValue(const FieldName& name, const std::string& value, int lang) {
    return ValueAsShown(CellTexts(lang), name, value);
}

std::vector<std::string> LabelledDifferences(const std::vector<FieldDifference>& differences, int lang) {
    Labeller labeller(lang);
    for (const FieldDifference& d : differences) labeller.Add(d);
    return labeller.lines;
}

}  // namespace wex
