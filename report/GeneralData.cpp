// Page 1 of the report: the header lines, the project notes, one row per setting, the controller
// and the two stamps, and the acknowledgement transmitters.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "lang/Wexlang.h"
#include "lang/WexlangPrint.h"
#include "model/Cp1252.h"
#include "model/ParameterRules.h"
#include "model/RadioCode.h"
#include "model/ValueTexts.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

struct Row {
    std::string label;
    std::string value;
};

class RowTexts {
public:
    RowTexts(const TIOBuffer& image, int lang) : image_(image), lang_(lang), t_(lang::Main(lang)) {}

    std::string YesNo(std::uint8_t value) const { return value == 1 ? t_.Yes : t_.No; }
    static std::string Decimal(int value) { return std::to_string(value); }
    std::string BeepCode(std::uint8_t value) const {
        return value == rules::kBeepCodeDisabled ? std::string(t_.BeepCodeDisabled) : Decimal(value);
    }

    std::string Mode() const { return image_.NumberingMode == 1 ? t_.ModeByFloorRoomBed : t_.ModeByNumber; }
    std::string EventMemory() const { return image_.NumberofEventBuffer != 0 ? "100" : "18"; }
    std::string Night() const { return image_.NightMode != 0 ? NightWindowText(image_, lang_) : t_.No; }
    std::string LocalAck() const {
        if (image_.QuitEnabled != 1) return t_.No;
        return image_.QuitCodeMode == 1 ? t_.WithAccessCode : t_.WithoutAccessCode;
    }

    // The names of the function codes 0 to 14; other codes print nothing.
    std::string RS232Function() const {
        const std::array<const char*, 15> names{
            t_.FunctionInactive,  t_.FunctionPrinter,      t_.FunctionAlarmManagement, t_.FunctionMepVtx318,
            t_.FunctionL40Tr,     t_.FunctionEspaVtx318,   t_.FunctionMepOther,        t_.FunctionEspaOther,
            t_.FunctionDect,      t_.FunctionAlpha2,       t_.FunctionLineProtocol,    t_.FunctionDeTeWe,
            t_.FunctionVoxilane500, t_.FunctionDp6000,     t_.FunctionPocsag};
        return image_.RS232Function < names.size() ? names[image_.RS232Function] : "";
    }

    // The controller's display language; other values print nothing.
    std::string Language() const {
        const std::array<const char*, 7> names{"Français", "Deutsch", "Italiano", "English", "Nederlands", "Svensk", "UK"};
        return image_.Language < names.size() ? names[image_.Language] : "";
    }

    std::string Relay() const {
        const std::array<const char*, 3> modes{t_.RelayModeGeneral, t_.RelayModeFire, t_.RelayModeAssistance};
        if (image_.RelayMode >= modes.size()) return "";
        return std::string(modes[image_.RelayMode]) + " - " + (image_.RelayContact != 0 ? "On/Off" : "On");
    }

private:
    const TIOBuffer& image_;
    int lang_;
    const lang::MainTexts& t_;
};

std::vector<Row> GeneralRows(const TIOBuffer& im, int lang) {
    const lang::MainTexts& t = lang::Main(lang);
    const RowTexts v(im, lang);
    return {
        {t.ModeLabel, v.Mode()},
        {t.ExtNumberingLabel, v.YesNo(im.ExtNumbering)},
        {t.LocalizationModeLabel, v.YesNo(im.LocalizationMode)},
        {t.NumberofEventBufferLabel, v.EventMemory()},
        {lang::Report(lang).RS232Label, v.RS232Function()},
        {t.ByNightLabel, v.Night()},
        {t.IdZlLabel, v.Decimal(im.IdZL)},
        {t.IdPSLabel, v.Decimal(im.IdPS)},
        {t.QuiLabel, v.LocalAck()},
        {t.QuitLabel, v.YesNo(im.TeleQuitEnabled)},
        {t.LangLabel, v.Language()},
        {t.RelLabel, v.Relay()},
    };
}

// The rows only a Zorvalink 4 has.
std::vector<Row> AdvancedRows(const TIOBuffer& im, int lang) {
    const lang::MainTexts& t = lang::Main(lang);
    const RowTexts v(im, lang);
    return {
        {t.AssistAckDurationLabel, v.Decimal(im.AssistAckDuration)},
        {t.TrackingFuncLabel, v.YesNo(im.TrackingFunc)},
        {t.DementiaManagementLabel, v.YesNo(im.DementiaManagement)},
        {t.DementiaGateExtLabel, v.YesNo(im.DementiaGateExt)},
        {t.AccompanyFunctionLabel, v.YesNo(im.AccompanyFunction)},
        {t.AccLowLimitLabel, v.Decimal(im.AccLowLimit)},
        {t.RadioNoiseCheckLabel, v.YesNo(im.RadioNoiseCheck)},
        {t.RadioNoiseRelayActivatedLabel, v.YesNo(im.RadioNoiseRelayActivated)},
        {t.RepeatedAlarmTimeRedLabel, im.RepeatedAlarmTimeRed != 0 ? "1min." : "3min."},
        {t.DailyCodeCheckLabel, v.YesNo(im.DailyCodeCheck)},
        {t.AssistanceFireAndPriorityLabel, v.YesNo(im.AssistanceFireAndPriority)},
        {t.UniversalZorvalinkModeLabel, v.YesNo(im.UniversalZorvalinkMode)},
        {t.UniversalZLinkConvIDCodeLabel, v.YesNo(im.UniversalZLinkConvIDCode)},
        {t.SpecialTextInGermanLabel, v.YesNo(im.SpecialTextInGerman)},
        {t.AlarmManageSoftIDCodeLabel, v.YesNo(im.AlarmManageSoftIDCode)},
        {t.RSFilterNbDCriterionLabel, v.Decimal(im.RSFilterNbDCriterion)},
        {t.RSFilterNbSACriterionLabel, v.Decimal(im.RSFilterNbSACriterion)},
        {t.RSFilterNbDFloorLabel, v.Decimal(im.RSFilterNbDFloor)},
        {t.RSFilterNbSAFloorLabel, v.Decimal(im.RSFilterNbSAFloor)},
        {t.RSFilterNbDRoomLabel, v.Decimal(im.RSFilterNbDRoom)},
        {t.RSFilterNbSARoomLabel, v.Decimal(im.RSFilterNbSARoom)},
        {t.RSFilterNbDBedLabel, v.Decimal(im.RSFilterNbDBed)},
        {t.RSFilterNbSABedNumberLabel, v.Decimal(im.RSFilterNbSABedNumber)},
        {t.RSFilterPOSDisplayedLabel, v.YesNo(im.RSFilterPOSDisplayed)},
        {t.ESPANbDigitsForPagingGrInfoLabel, v.Decimal(im.ESPANbDigitsForPagingGrInfo)},
        {t.ESPAWithMIXModeLabel, v.YesNo(im.ESPAWithMIXMode)},
        {t.ESPABeepCodeForHelpLabel, v.BeepCode(im.ESPABeepCodeForHelp)},
        {t.ESPABeepCodeForAssistandFireLabel, v.BeepCode(im.ESPABeepCodeForAssistandFire)},
        {t.ESPABeepCodeForAcknowledgmentLabel, v.BeepCode(im.ESPABeepCodeForAcknowledgment)},
        {t.DeTeWeFirstDigitSentLabel, v.Decimal(im.DeTeWeFirstDigitSent)},
        {t.POCSAGAddressDigitProgrammableLabel, v.Decimal(im.POCSAGAddressDigitProgrammable)},
        {t.ESPATechnicalEventsOnGrpPagerNbrLabel,
         im.ESPATechnicalEventsOnGrpPagerNbr == 0 ? t.No : v.Decimal(im.ESPATechnicalEventsOnGrpPagerNbr)},
        {t.AcknowledgeFLROLabel, v.YesNo(im.AcknowledgeFLRO)},
    };
}

// Each line in its own font, shrunk where it is wider than its room or taller than its band.
void PrintHeaderLines(PageWriter& page, const ProgramSettings& settings) {
    // The last band ends a millimetre above the rule at 31, whose pen is 0.3 mm: descenders clear it.
    const double tops[] = {13, 19, 24, 30};
    for (std::size_t i = 0; i < settings.Str.size(); ++i) {
        const double band = tops[i + 1] - tops[i];
        page.SetFont(settings.FntN[i], settings.FntS[i]);
        page.SetSize(FittedPoints(page.Metrics(), page.CurrentFont(), settings.Str[i], kRightEdge, band));
        page.WriteFitted(25, tops[i], settings.Str[i], page.RoomEnd(25, tops[i]) - 25, band);
    }
}

void PrintNotes(PageWriter& page, const TIOBuffer& image, int lang) {
    const std::string notes[] = {Cp1252ToUtf8(image.UserField1.Bytes()), Cp1252ToUtf8(image.UserField2.Bytes()),
                                 Cp1252ToUtf8(image.UserField3.Bytes())};
    if (std::ranges::all_of(notes, &std::string::empty)) return;
    page.SetFont(kArial, 9);
    const char* label = lang::Print(lang).NotesLabel;
    const double x = 28 + page.Width(label) + kGap;
    page.Write(28, 46, label);
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        const double y = 46 + kRowPitch * static_cast<double>(i);
        page.WriteFitted(x, y, notes[i], page.RoomEnd(x, y) - x, page.Height());
    }
}

// Number, code and switch notation of each entry the controller takes, under their headings.
void PrintAckTransmitters(PageWriter& page, const TIOBuffer& image, int lang, int entries) {
    const lang::ReportTexts& t = lang::Report(lang);
    constexpr double kNotationX = 161;
    page.SetFont(kArial, 9);
    page.Write(143, 66, t.Pos);
    page.Write(151, 66, t.Code);
    page.Write(kNotationX, 66, lang::Print(lang).SwitchCode);
    page.SetFont(kCourierNew, 9);
    for (int i = 1; i <= std::min(entries, kQuitTransmitterCount); ++i) {
        const std::int16_t code = image.QuitTransmitters[static_cast<std::size_t>(i - 1)];
        const bool shown = code != kEmptyCode && image.TeleQuitEnabled == 1;
        const double y = 66 + 4 * i;
        page.Write(143, y, std::to_string(i));
        page.Write(151, y, shown ? std::to_string(code) : "---");
        if (shown) page.Write(kNotationX, y, CodeToText(code));
    }
}

// The controller the report is for, its values lined up after the longest label, then the two
// stamps at the rows they have always had.
void PrintController(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings,
                     const ReportContext& context) {
    const lang::ReportTexts& t = lang::Report(settings.Lang);
    const lang::PrintTexts& p = lang::Print(settings.Lang);
    const Row controller[] = {
        {p.ControllerType, ControllerTypeText(settings.TypeZL)},
        {p.Firmware, context.firmware.empty() ? std::string(p.FirmwareUnknown) : context.firmware},
        {p.WexVersion, context.wexVersion},
        {p.ConfiguredTransmitters, std::to_string(settings.TXs)},
        {p.ConfiguredRelayUnits, std::to_string(ShownRelayUnits(settings.Slaves))},
    };
    const Row stamps[] = {
        {t.ModificationDate, StampText(image.ModificationDate, image.ModificationTime, settings.DatUS)},
        {t.ProgrammingDate, StampText(image.ProgrammingDate, image.ProgrammingTime, settings.DatUS)},
    };
    page.SetFont(kArial, 9);
    double valueX = 158;
    for (const Row& row : controller) valueX = std::max(valueX, 128 + page.Width(row.label) + kGap);
    double y = 200;
    for (const Row& row : controller) y += kRowPitch * page.WriteRow(128, valueX, y, row.label, row.value);
    for (const Row& row : stamps) y += kRowPitch * page.WriteRow(128, 158, y, row.label, row.value);
}

void PrintRows(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings) {
    std::vector<Row> rows = GeneralRows(image, settings.Lang);
    if (settings.TypeZL == 4) {
        std::vector<Row> advanced = AdvancedRows(image, settings.Lang);
        rows.insert(rows.end(), std::make_move_iterator(advanced.begin()), std::make_move_iterator(advanced.end()));
    }
    page.SetFont(kArial, 9);
    double y = 70;
    for (Row& row : rows) y += kRowPitch * page.WriteRow(28, 98, y, row.label, std::move(row.value));
}

}  // namespace

void PrintGeneralData(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings,
                      const ReportContext& context) {
    PrintHeaderLines(page, settings);
    PrintNotes(page, image, settings.Lang);
    PrintAckTransmitters(page, image, settings.Lang, context.ackTransmitters);
    PrintController(page, image, settings, context);
    // Last, so that each value knows what stands right of it.
    PrintRows(page, image, settings);
}

}  // namespace wex::report
