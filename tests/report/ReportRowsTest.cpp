// Every row of the general data on page 1 at every value of its field, and every state of a relay
// unit on page 2: what the report prints for each, read from the page as the reader sees it (the
// value is the text to the right of the row's label, on its line).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "lang/Wexlang.h"
#include "report/Wexprint.h"

namespace wex::report {
namespace {

std::vector<Text> PageTexts(const Report& report, std::size_t page) {
    std::vector<Text> texts;
    for (const Operation& op : report.pages.at(page - 1))
        if (const auto* text = std::get_if<Text>(&op)) texts.push_back(*text);
    return texts;
}

// The value of the row labelled `label` on page `page`: "" when the row has none, nullopt when
// the page has no such row. On page 1 the acknowledgement transmitters stand from x 143 on.
std::optional<std::string> RowValue(const Report& report, std::size_t page, const std::string& label) {
    const double columnEnd = page == 1 ? 143 : 1000;
    const std::vector<Text> texts = PageTexts(report, page);
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text == label; });
    if (found == texts.end()) return std::nullopt;
    std::optional<Text> value;
    for (const Text& t : texts)
        if (t.y == found->y && t.x > found->x && t.x < columnEnd && (!value || t.x < value->x)) value = t;
    return value ? value->text : "";
}

// The texts printed on page `page` at height y from x on, left to right.
std::vector<std::string> LineFrom(const Report& report, std::size_t page, double y, double x = 0) {
    std::vector<Text> line;
    for (const Text& t : PageTexts(report, page))
        if (!t.text.empty() && t.y == y && t.x >= x) line.push_back(t);
    std::sort(line.begin(), line.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
    std::vector<std::string> texts;
    for (const Text& t : line) texts.push_back(t.text);
    return texts;
}
// The switch setting of a code ("H3L12"), which the report adds after the code where a line has
// room for it, is left out of the lines compared: the columns compared are the entry's fields.
std::vector<std::string> WithoutSwitches(std::vector<std::string> line) {
    static const std::regex switches("(H[1-8]+)?(L[1-8]+)?");
    std::erase_if(line, [](const std::string& text) { return !text.empty() && std::regex_match(text, switches); });
    return line;
}
// The first line of the transmitter list.
std::vector<std::string> FirstListLine(const Report& report) { return WithoutSwitches(LineFrom(report, 3, 44)); }
// Acknowledgement transmitter i on page 1: its number and code, from x 143 on.
std::vector<std::string> AckLine(const Report& report, int i) {
    return WithoutSwitches(LineFrom(report, 1, 66 + 4 * i, 143));
}

Report Print(const TIOBuffer& image, int lang, int typeZL = 4) {
    ProgramSettings settings;
    settings.Lang = lang;
    settings.TypeZL = typeZL;
    ReportContext context;
    context.now = {46015, 0.5};
    return BuildReport(image, settings, context);
}

struct RowCase {
    std::string label;  // English
    std::function<void(TIOBuffer&)> set;
    std::string printed;
};

using Byte = std::uint8_t TIOBuffer::*;

std::function<void(TIOBuffer&)> Set(Byte field, int value) {
    return [field, value](TIOBuffer& image) { image.*field = static_cast<std::uint8_t>(value); };
}

// A yes/no row prints Yes for 1 and No for any other value.
void AddYesNo(std::vector<RowCase>& rows, const char* label, Byte field) {
    rows.push_back({label, Set(field, 0), "No"});
    rows.push_back({label, Set(field, 1), "Yes"});
    rows.push_back({label, Set(field, 2), "No"});
    rows.push_back({label, Set(field, 255), "No"});
}

void AddDecimal(std::vector<RowCase>& rows, const char* label, Byte field, std::initializer_list<int> values) {
    for (const int value : values) rows.push_back({label, Set(field, value), std::to_string(value)});
}

std::vector<RowCase> GeneralRowCases() {
    std::vector<RowCase> rows = {
        {"Mode:", Set(&TIOBuffer::NumberingMode, 0), "By Number"},
        {"Mode:", Set(&TIOBuffer::NumberingMode, 1), "By Floor/Room/Bed"},
        {"Mode:", Set(&TIOBuffer::NumberingMode, 2), "By Number"},
        {"Event Memory Size:", Set(&TIOBuffer::NumberofEventBuffer, 0), "18"},
        {"Event Memory Size:", Set(&TIOBuffer::NumberofEventBuffer, 1), "100"},
        {"Event Memory Size:", Set(&TIOBuffer::NumberofEventBuffer, 2), "100"},
        {"Day Night switch:", Set(&TIOBuffer::NightMode, 0), "No"},
        {"Day Night switch:", Set(&TIOBuffer::NightMode, 1), "from 18:00:00 to 06:00:00"},
        {"Day Night switch:", Set(&TIOBuffer::NightMode, 2), "from 18:00:00 to 06:00:00"},
        {"Local Ack. possibility:", [](TIOBuffer& b) { b.QuitEnabled = 0; b.QuitCodeMode = 1; }, "No"},
        {"Local Ack. possibility:", [](TIOBuffer& b) { b.QuitEnabled = 1; b.QuitCodeMode = 0; }, "Without access code"},
        {"Local Ack. possibility:", [](TIOBuffer& b) { b.QuitEnabled = 1; b.QuitCodeMode = 1; }, "With access code"},
        {"Local Ack. possibility:", [](TIOBuffer& b) { b.QuitEnabled = 1; b.QuitCodeMode = 2; }, "Without access code"},
        {"Local Ack. possibility:", [](TIOBuffer& b) { b.QuitEnabled = 2; b.QuitCodeMode = 1; }, "No"},
        {"Repeat time for RS232 Interface:", Set(&TIOBuffer::RepeatedAlarmTimeRed, 0), "3min."},
        {"Repeat time for RS232 Interface:", Set(&TIOBuffer::RepeatedAlarmTimeRed, 1), "1min."},
        {"Repeat time for RS232 Interface:", Set(&TIOBuffer::RepeatedAlarmTimeRed, 2), "1min."},
        {"ESPA paging group for technical events:", Set(&TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 0), "No"},
        {"ESPA paging group for technical events:", Set(&TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 1), "1"},
        {"ESPA paging group for technical events:", Set(&TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 24), "24"},
    };
    const char* functions[] = {"Inactive",          "Printer",           "Alarm Management Software",
                               "MEP (VTX 318)",     "L40-Tr",            "ESPA 444 (VTX 318)",
                               "MEP (other)",       "ESPA 444 (others)", "DECT",
                               "ALPHA 2",           "Line Protocole",    "DeTeWe",
                               "VOXILANE 500",      "DP6000",            "POCSAG"};
    for (int code = 0; code <= 14; ++code) rows.push_back({"RS232:", Set(&TIOBuffer::RS232Function, code), functions[code]});
    rows.push_back({"RS232:", Set(&TIOBuffer::RS232Function, 15), ""});
    rows.push_back({"RS232:", Set(&TIOBuffer::RS232Function, 255), ""});
    const char* languages[] = {"Français", "Deutsch", "Italiano", "English", "Nederlands", "Svensk", "UK"};
    for (int code = 0; code <= 6; ++code) rows.push_back({"Language:", Set(&TIOBuffer::Language, code), languages[code]});
    rows.push_back({"Language:", Set(&TIOBuffer::Language, 7), ""});
    const char* modes[] = {"General", "Fire", "Assistance"};
    for (int mode = 0; mode <= 2; ++mode) {
        rows.push_back({"Relay function:", [mode](TIOBuffer& b) { b.RelayMode = static_cast<std::uint8_t>(mode); b.RelayContact = 0; },
                        std::string(modes[mode]) + " - On"});
        for (const int contact : {1, 2})
            rows.push_back({"Relay function:",
                            [mode, contact](TIOBuffer& b) {
                                b.RelayMode = static_cast<std::uint8_t>(mode);
                                b.RelayContact = static_cast<std::uint8_t>(contact);
                            },
                            std::string(modes[mode]) + " - On/Off"});
    }
    rows.push_back({"Relay function:", [](TIOBuffer& b) { b.RelayMode = 3; b.RelayContact = 1; }, ""});
    for (const char* label : {"Beep Code ESPA Help:", "Beep Code ESPA Assistance:", "Beep Code ESPA Acknowledge:"}) {
        const std::string name = label;
        const Byte field = name == "Beep Code ESPA Help:"         ? &TIOBuffer::ESPABeepCodeForHelp
                           : name == "Beep Code ESPA Assistance:" ? &TIOBuffer::ESPABeepCodeForAssistandFire
                                                                  : &TIOBuffer::ESPABeepCodeForAcknowledgment;
        rows.push_back({label, Set(field, 99), "Disabled"});
        AddDecimal(rows, label, field, {0, 9, 10, 98, 100});
    }
    AddYesNo(rows, "Room Number with 4 digits:", &TIOBuffer::ExtNumbering);
    AddYesNo(rows, "Locating mode:", &TIOBuffer::LocalizationMode);
    AddYesNo(rows, "Ackn. transmitters:", &TIOBuffer::TeleQuitEnabled);
    AddYesNo(rows, "Tracking Function:", &TIOBuffer::TrackingFunc);
    AddYesNo(rows, "Dementia management:", &TIOBuffer::DementiaManagement);
    AddYesNo(rows, "Dementia Gates extension:", &TIOBuffer::DementiaGateExt);
    AddYesNo(rows, "Accompany Function:", &TIOBuffer::AccompanyFunction);
    AddYesNo(rows, "Radio Noise Check:", &TIOBuffer::RadioNoiseCheck);
    AddYesNo(rows, "Radio Noise Relay activated:", &TIOBuffer::RadioNoiseRelayActivated);
    AddYesNo(rows, "Daily Code check disabled:", &TIOBuffer::DailyCodeCheck);
    AddYesNo(rows, "Assistance and Fire priority:", &TIOBuffer::AssistanceFireAndPriority);
    AddYesNo(rows, "Universal Zorvalink Mode:", &TIOBuffer::UniversalZorvalinkMode);
    AddYesNo(rows, "Universal ZL Conversion ID Code:", &TIOBuffer::UniversalZLinkConvIDCode);
    AddYesNo(rows, "Special Texts in German:", &TIOBuffer::SpecialTextInGerman);
    AddYesNo(rows, "Alarm Manage. Soft with ID Code RS232:", &TIOBuffer::AlarmManageSoftIDCode);
    AddYesNo(rows, "Paging POS string displayed:", &TIOBuffer::RSFilterPOSDisplayed);
    AddYesNo(rows, "Mix Mode ESPA 4.4.4 / Alarm Management SW:", &TIOBuffer::ESPAWithMIXMode);
    AddYesNo(rows, "Acknowledge Floor Room:", &TIOBuffer::AcknowledgeFLRO);
    AddDecimal(rows, "ID Zorvalink:", &TIOBuffer::IdZL, {0, 1, 9});
    AddDecimal(rows, "ID Paging:", &TIOBuffer::IdPS, {0, 2, 9});
    AddDecimal(rows, "Assistance Alarm after Ackn.(s):", &TIOBuffer::AssistAckDuration, {0, 5, 30});
    AddDecimal(rows, "Accompany Low Limit:", &TIOBuffer::AccLowLimit, {231, 250});
    AddDecimal(rows, "Filter Criterion:", &TIOBuffer::RSFilterNbDCriterion, {0, 11});
    AddDecimal(rows, "Spaces after Criterion:", &TIOBuffer::RSFilterNbSACriterion, {0, 9});
    AddDecimal(rows, "Filter Floor:", &TIOBuffer::RSFilterNbDFloor, {0, 3});
    AddDecimal(rows, "Spaces after Floor:", &TIOBuffer::RSFilterNbSAFloor, {0, 3});
    AddDecimal(rows, "Filter Room:", &TIOBuffer::RSFilterNbDRoom, {0, 3});
    AddDecimal(rows, "Spaces after Room:", &TIOBuffer::RSFilterNbSARoom, {0, 2});
    AddDecimal(rows, "Filter Bed:", &TIOBuffer::RSFilterNbDBed, {0, 3});
    AddDecimal(rows, "Spaces after Bed/Number:", &TIOBuffer::RSFilterNbSABedNumber, {0, 9});
    AddDecimal(rows, "No. of digits for ESPA receiver:", &TIOBuffer::ESPANbDigitsForPagingGrInfo, {2, 4});
    AddDecimal(rows, "First Number for DeTeWe paging system:", &TIOBuffer::DeTeWeFirstDigitSent, {1, 9});
    AddDecimal(rows, "Address digit X POCSAG 001Xyyy:", &TIOBuffer::POCSAGAddressDigitProgrammable, {4, 9});
    return rows;
}

TEST(ReportRows, EveryGeneralRowPrintsEachValueOfItsField) {
    for (const RowCase& row : GeneralRowCases()) {
        TIOBuffer image;
        image.ResetImage(lang::English);
        row.set(image);
        SCOPED_TRACE(row.label + " printing " + row.printed);
        EXPECT_EQ(RowValue(Print(image, lang::English), 1, row.label), row.printed);
    }
}

// The values that follow the language, in the two others.
TEST(ReportRows, ValuesInFrenchAndGerman) {
    const struct {
        const char *french, *german;  // labels
        std::function<void(TIOBuffer&)> set;
        const char *inFrench, *inGerman;
    } rows[] = {
        {"Mode:", "Modus:", Set(&TIOBuffer::NumberingMode, 0), "Par numéro", "Nummer"},
        {"Mode:", "Modus:", Set(&TIOBuffer::NumberingMode, 1), "Par étage / chambre / lit", "Stockwerk / Zimmer / Bett"},
        {"Mode localisation:", "Lokalisierung:", Set(&TIOBuffer::LocalizationMode, 1), "Oui", "Ja"},
        {"Mode localisation:", "Lokalisierung:", Set(&TIOBuffer::LocalizationMode, 0), "Non", "Nein"},
        {"Déviation nocturne:", "Umleitung bei Nacht:", Set(&TIOBuffer::NightMode, 0), "Non", "Nein"},
        {"Déviation nocturne:", "Umleitung bei Nacht:", Set(&TIOBuffer::NightMode, 1), "de 18:00:00 à 06:00:00",
         "von 18:00:00 bis 06:00:00"},
        {"RS232:", "RS232:", Set(&TIOBuffer::RS232Function, 0), "Inactif", "Inaktiv"},
        {"RS232:", "RS232:", Set(&TIOBuffer::RS232Function, 1), "Imprimante", "Drucker"},
        {"RS232:", "RS232:", Set(&TIOBuffer::RS232Function, 6), "MEP (autres)", "MEP (andere)"},
        {"RS232:", "RS232:", Set(&TIOBuffer::RS232Function, 7), "ESPA 444 (autres)", "ESPA 444 (andere)"},
        {"Acquittement local:", "Lokale Quittierung:", [](TIOBuffer& b) { b.QuitEnabled = 1; b.QuitCodeMode = 1; },
         "Avec code d'accès", "Mit Zugriffscode"},
        {"Acquittement local:", "Lokale Quittierung:", [](TIOBuffer& b) { b.QuitEnabled = 1; b.QuitCodeMode = 0; },
         "Sans code d'accès", "Ohne Zugriffscode"},
        {"Comportement relais:", "Relais Funktion:", [](TIOBuffer& b) { b.RelayMode = 1; b.RelayContact = 1; },
         "Feu - On/Off", "Feuer - On/Off"},
        {"Comportement relais:", "Relais Funktion:", [](TIOBuffer& b) { b.RelayMode = 2; b.RelayContact = 0; },
         "Assistance - On", "Assistenz - On"},
        {"Comportement relais:", "Relais Funktion:", [](TIOBuffer& b) { b.RelayMode = 0; b.RelayContact = 0; },
         "Général - On", "Allgemein - On"},
        {"Nb beeps pour alarme en ESPA:", "Beep Code ESPA Hilfe: ", Set(&TIOBuffer::ESPABeepCodeForHelp, 99), "Désact.",
         "Deaktiviert"},
        {"Groupe ESPA pour événements techniques:", "ESPA Gruppe für technische Ereignisse:",
         Set(&TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 0), "Non", "Nein"},
    };
    for (const auto& row : rows) {
        TIOBuffer image;
        image.ResetImage(lang::English);
        row.set(image);
        SCOPED_TRACE(std::string(row.french) + " " + row.inFrench);
        EXPECT_EQ(RowValue(Print(image, lang::French), 1, row.french), row.inFrench);
        EXPECT_EQ(RowValue(Print(image, lang::German), 1, row.german), row.inGerman);
    }
}

// Rows from "Assistance Alarm after Ackn.(s):" to "Acknowledge Floor Room:" belong to a Zorvalink 4.
TEST(ReportRows, TheZorvalinkFourRowsOnlyForThatType) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    std::vector<std::string> labels;
    for (const RowCase& row : GeneralRowCases())
        if (labels.empty() || labels.back() != row.label) labels.push_back(row.label);
    const std::vector<std::string> everyType = {"Mode:",          "Room Number with 4 digits:", "Locating mode:",
                                                "Event Memory Size:", "RS232:",             "Day Night switch:",
                                                "ID Zorvalink:",  "ID Paging:",               "Local Ack. possibility:",
                                                "Ackn. transmitters:", "Language:",         "Relay function:"};
    for (const int typeZL : {3, 4}) {
        const Report report = Print(image, lang::English, typeZL);
        for (const std::string& label : labels) {
            const bool shown = typeZL == 4 || std::ranges::find(everyType, label) != everyType.end();
            EXPECT_EQ(RowValue(report, 1, label).has_value(), shown) << label << " type " << typeZL;
        }
    }
}

// The state of relay unit j in every language, at each value of its byte.
TEST(ReportRows, EveryRelayUnitStateInEveryLanguage) {
    const struct {
        int state;
        const char *french, *german, *english;
    } states[] = {
        {1, "actif", "aktiv", "active"},       {3, "inactif", "inaktiv", "inactive"},
        {255, "Inexistant", "Unbekannt", "Non-existent"}, {0, "---", "---", "---"},
        {2, "---", "---", "---"},              {4, "---", "---", "---"},
        {254, "---", "---", "---"},
    };
    for (const auto& s : states) {
        TIOBuffer image;
        image.ResetImage(lang::English);
        image.Slaves.fill(static_cast<std::uint8_t>(s.state));
        for (const int unit : {1, 16, 17, 32}) {
            SCOPED_TRACE("unit " + std::to_string(unit) + " state " + std::to_string(s.state));
            const std::string name = std::to_string(unit) + " (" + "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"[unit - 1] + ")";
            EXPECT_EQ(RowValue(Print(image, lang::French), 2, name), s.french);
            EXPECT_EQ(RowValue(Print(image, lang::German), 2, name), s.german);
            EXPECT_EQ(RowValue(Print(image, lang::English), 2, name), s.english);
        }
    }
}

// One transmitter in entry 1, its line at every edge of its fields, in each numbering: its number,
// type and code (with its switch setting), then floor, room, bed and paging group, or its number (the floor
// or, with four-character numbers, the extended number) and paging group. Unset fields print nothing.
TEST(ReportRows, EveryTransmitterLineAtTheEdgesOfItsFields) {
    using Line = std::vector<std::string>;
    const struct {
        int numbering, extNumbering;
        int idCode, floor, room, pagerBed;
        const char* extNumber;
        Line printed;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, "    ", {"1", "K52/K54", "0", "0", "0", "0", "0"}},
        {1, 0, 6560, 254, 254, 249, "    ", {"1", "K52/K54", "6560", "H12345678", "254", "254", "9", "24"}},
        {1, 0, 6561, 255, 255, 255, "    ", {"1", "Fire", "0"}},
        {1, 0, 13121, 1, 255, 10, "    ", {"1", "Fire", "6560", "H12345678", "1", "0", "1"}},
        {1, 0, 13122, 255, 2, 9, "    ", {"1", "R27", "0", "2", "9", "0"}},
        {1, 0, 17217, 3, 4, 255, "    ", {"1", "R27", "4095", "3", "4"}},
        {1, 0, 17218, 3, 4, 5, "    ", {"1", "???", "???", "3", "4", "5", "0"}},
        {1, 1, 5, 7, 8, 12, "AB12", {"1", "K52/K54", "5", "H1L2", "7", "8", "2", "1"}},
        {0, 0, 5, 7, 8, 12, "AB12", {"1", "K52/K54", "5", "H1L2", "7", "1"}},
        {0, 0, 5, 255, 8, 255, "AB12", {"1", "K52/K54", "5", "H1L2"}},
        {0, 0, 5, 254, 0, 249, "AB12", {"1", "K52/K54", "5", "H1L2", "254", "24"}},
        {0, 0, 5, 0, 0, 0, "AB12", {"1", "K52/K54", "5", "H1L2", "0", "0"}},
        {0, 1, 5, 7, 8, 12, "0042", {"1", "K52/K54", "5", "H1L2", "0042", "1"}},
        {0, 1, 5, 7, 8, 255, "00A1", {"1", "K52/K54", "5", "H1L2", "00A1"}},
        {0, 1, 5, 255, 255, 0, "    ", {"1", "K52/K54", "5", "H1L2", "    ", "0"}},
        {0, 2, 5, 7, 8, 12, "0042", {"1", "K52/K54", "5", "H1L2", "7", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("numbering " + std::to_string(c.numbering) + ", extended " + std::to_string(c.extNumbering) +
                     ", entry " + std::to_string(c.idCode) + " " + std::to_string(c.floor) + "/" +
                     std::to_string(c.room) + "/" + std::to_string(c.pagerBed));
        TIOBuffer image;
        image.ResetImage(lang::English);
        image.NumberingMode = static_cast<std::uint8_t>(c.numbering);
        image.ExtNumbering = static_cast<std::uint8_t>(c.extNumbering);
        TransmitterRecord& entry = image.Transmitter(1);
        entry.IDCode = static_cast<std::int16_t>(c.idCode);
        entry.Floor = c.floor;
        entry.Room = c.room;
        entry.PagerBed = c.pagerBed;
        entry.ExtNumber.Assign(c.extNumber);
        EXPECT_EQ(FirstListLine(Print(image, lang::English)), WithoutSwitches(c.printed));
    }
    TIOBuffer fire;
    fire.ResetImage(lang::English);
    fire.NumberingMode = 1;
    fire.Transmitter(1).IDCode = 6561 + 4;
    EXPECT_EQ(FirstListLine(Print(fire, lang::French)), (Line{"1", "Feu", "4"}));
    EXPECT_EQ(FirstListLine(Print(fire, lang::German)), (Line{"1", "Feuer", "4"}));
}

// As many rows as the controller takes (5 or 32); a code only while acknowledgement transmitters
// are switched on (TeleQuitEnabled 1) and the entry is used.
TEST(ReportRows, EveryAcknowledgementRowAtTheEndsOfTheTable) {
    using Line = std::vector<std::string>;
    const struct {
        int entries, teleQuit, entry, code;
        Line printed;
    } cases[] = {
        {32, 1, 1, 0, {"1", "0"}},          {32, 1, 1, 1, {"1", "1", "L1"}},
        {32, 1, 32, 6560, {"32", "6560", "H12345678"}}, {32, 1, 31, -1, {"31", "---"}},
        {32, 0, 1, 22, {"1", "---"}},       {32, 2, 32, 22, {"32", "---"}},
        {5, 1, 5, 22, {"5", "22", "H3L12"}}, {5, 1, 6, 22, {}},
        {5, 1, 32, 22, {}},                 {32, 1, 6, 22, {"6", "22", "H3L12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entries " + std::to_string(c.entries) + ", switched " + std::to_string(c.teleQuit) + ", entry " +
                     std::to_string(c.entry) + " code " + std::to_string(c.code));
        TIOBuffer image;
        image.ResetImage(lang::English);
        image.TeleQuitEnabled = static_cast<std::uint8_t>(c.teleQuit);
        image.QuitTransmitters[static_cast<std::size_t>(c.entry - 1)] = static_cast<std::int16_t>(c.code);
        ProgramSettings settings;
        ReportContext context;
        context.ackTransmitters = c.entries;
        EXPECT_EQ(AckLine(BuildReport(image, settings, context), c.entry), WithoutSwitches(c.printed));
    }
}

}  // namespace
}  // namespace wex::report
