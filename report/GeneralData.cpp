// Page 1 of the report: the header lines, the project notes, one row per setting, the two stamps
// and the acknowledgement transmitters.
#include <array>
#include <utility>
#include <vector>

#include "lang/Wexlang.h"
#include "model/Cp1252.h"
#include "model/ParameterRules.h"
#include "model/ValueTexts.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

struct Row {
    const char* label;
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

void PrintHeaderLines(PageWriter& page, const ProgramSettings& settings) {
    const double ys[] = {13, 19, 24};
    for (std::size_t i = 0; i < settings.Str.size(); ++i) {
        page.SetFont(settings.FntN[i], settings.FntS[i]);
        page.Write(25, ys[i], settings.Str[i]);
    }
}

void PrintNotes(PageWriter& page, const TIOBuffer& image) {
    page.SetFont(kArial, 9);
    page.Write(28, 46, Cp1252ToUtf8(image.UserField1.Bytes()));
    page.Write(28, 50, Cp1252ToUtf8(image.UserField2.Bytes()));
    page.Write(28, 54, Cp1252ToUtf8(image.UserField3.Bytes()));
}

void PrintRows(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings) {
    std::vector<Row> rows = GeneralRows(image, settings.Lang);
    if (settings.TypeZL == 4) {
        std::vector<Row> advanced = AdvancedRows(image, settings.Lang);
        rows.insert(rows.end(), std::make_move_iterator(advanced.begin()), std::make_move_iterator(advanced.end()));
    }
    double y = 70;
    for (Row& row : rows) {
        page.Write(28, y, row.label);
        page.Write(98, y, std::move(row.value));
        y += 4;
    }
}

void PrintStamps(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings) {
    const lang::ReportTexts& t = lang::Report(settings.Lang);
    page.Write(128, 220, t.ModificationDate);
    page.Write(158, 220, StampText(image.ModificationDate, image.ModificationTime, settings.DatUS));
    page.Write(128, 224, t.ProgrammingDate);
    page.Write(158, 224, StampText(image.ProgrammingDate, image.ProgrammingTime, settings.DatUS));
}

void PrintAckTransmitters(PageWriter& page, const TIOBuffer& image, int entries) {
    page.SetFont(kCourierNew, 9);
    for (int i = 1; i <= std::min(entries, kQuitTransmitterCount); ++i) {
        const std::int16_t code = image.QuitTransmitters[static_cast<std::size_t>(i - 1)];
        const double y = 66 + 4 * i;
        page.Write(143, y, std::to_string(i));
        page.Write(151, y, code == kEmptyCode || image.TeleQuitEnabled != 1 ? "---" : std::to_string(code));
    }
}

}  // namespace

void PrintGeneralData(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings, int ackTransmitters) {
    PrintHeaderLines(page, settings);
    PrintNotes(page, image);
    PrintRows(page, image, settings);
    PrintStamps(page, image, settings);
    PrintAckTransmitters(page, image, ackTransmitters);
}

}  // namespace wex::report
