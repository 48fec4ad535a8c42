// Which controls of the parameter pages are enabled, for every controller type, localisation
// mode, RS-232 function code (0 to 14) and numbering mode, as the window shows an image.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

// What the enabling depends on, after the display has applied its own rules.
struct Situation {
    bool type4;
    bool localisation;
    int code;       // RS232Function
    int numbering;  // NumberingMode as shown: the codes 3, 4 and 6 number by number
};

bool In(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
bool Filter(const Situation& s) { return s.type4 && In(s.code, {5, 7, 8, 11}); }
bool Espa(const Situation& s) { return s.type4 && In(s.code, {5, 7}); }
bool Localisation(const Situation& s) { return s.type4 && s.localisation; }

struct Rule {
    const char* control;
    std::function<bool(const Situation&)> enabled;
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        // General page
        {"LangCombo", [](const Situation&) { return true; }},
        {"ModeCombo", [](const Situation&) { return true; }},
        {"ExtNumberingCombo", [](const Situation& s) { return s.type4 && s.numbering == 0; }},
        {"LocalizationModeCombo", [](const Situation& s) { return s.type4; }},
        {"NumberofEventBufferCombo", [](const Situation& s) { return s.type4; }},
        {"RS232FunctionCombo", [](const Situation&) { return true; }},
        {"PagerCombo", [](const Situation& s) { return !In(s.code, {0, 1, 2, 8}); }},
        {"AlarmManageSoftIDCodeCombo", [](const Situation& s) { return s.type4 && s.code == 2; }},
        {"AcknowledgeFLROCombo", [](const Situation& s) { return s.type4 && s.numbering == 1; }},
        // Advanced page
        {"AssistAckDurationCombo", [](const Situation& s) { return s.type4; }},
        {"TrackingFuncCombo", Localisation},
        {"DementiaManagementCombo", Localisation},
        {"DementiaGateExtCombo", Localisation},
        {"AccompanyFunctionCombo", Localisation},
        {"comboAccLowLimit", Localisation},
        {"QuitCombo", [](const Situation&) { return true; }},
        {"QuitBut", [](const Situation&) { return false; }},  // local acknowledgement is off
        {"CodeCombo", [](const Situation&) { return false; }},
        {"RelCombo", [](const Situation&) { return true; }},
        {"RelModeCombo", [](const Situation&) { return true; }},
        {"RadioNoiseCheckCombo", [](const Situation& s) { return s.type4; }},
        {"RadioNoiseRelayActivatedCombo", [](const Situation& s) { return s.type4; }},
        {"RepeatedAlarmTimeRedCombo", [](const Situation& s) { return s.type4; }},
        {"DailyCodeCheckCombo", [](const Situation& s) { return s.type4; }},
        {"AssistanceFireAndPriorityCombo", [](const Situation& s) { return s.type4; }},
        {"UniversalZorvalinkModeCombo", [](const Situation& s) { return s.type4; }},
        {"UniversalZLinkConvIDCodeCombo", [](const Situation& s) { return s.type4; }},
        {"UniversalZLinkLast300IDBlkCombo", [](const Situation& s) { return s.type4; }},
        {"SpecialTextInGermanCombo", [](const Situation& s) { return s.type4; }},
        // Pager settings page
        {"ByNightCombo", [](const Situation& s) { return In(s.code, {3, 5, 6, 7, 8, 9, 10, 13, 14}); }},
        {"IdZLEdit", [](const Situation& s) { return In(s.code, {5, 7}); }},
        {"IDPsEdit", [](const Situation& s) { return In(s.code, {5, 7}); }},
        {"RSFilterNbDCriterionSpinEdit", Filter},
        {"RSFilterNbSACriterionSpinEdit", Filter},
        {"RSFilterNbDFloorSpinEdit", [](const Situation& s) { return Filter(s) && s.numbering == 1; }},
        {"RSFilterNbSAFloorSpinEdit", [](const Situation& s) { return Filter(s) && s.numbering == 1; }},
        {"RSFilterNbDRoomSpinEdit", [](const Situation& s) { return Filter(s) && s.numbering == 1; }},
        {"RSFilterNbSARoomSpinEdit", [](const Situation& s) { return Filter(s) && s.numbering == 1; }},
        {"RSFilterNbDBedSpinEdit", [](const Situation& s) { return Filter(s) && s.numbering == 1; }},
        {"RSFilterNbSABedNumberSpinEdit", Filter},
        {"RSFilterPOSDisplayedCombo", [](const Situation& s) { return Localisation(s) && In(s.code, {5, 7, 8}); }},
        {"ESPANbDigitsForPagingGrInfoSpinEdit", Espa},
        {"ESPAWithMIXModeCombo", Espa},
        {"ESPABeepCodeForHelpCombo", Espa},
        {"ESPABeepCodeForAssistandFireCombo", Espa},
        {"ESPABeepCodeForAcknowledgmentCombo", Espa},
        {"DeTeWeFirstDigitSentSpinEdit", [](const Situation& s) { return s.type4 && s.code == 11; }},
        {"POCSAGAddressDigitProgrammableSpinEdit", [](const Situation& s) { return s.type4 && s.code == 14; }},
        {"ESPATechnicalEventsOnGrpPagerNbrCombobox", Espa},
    };
    return rules;
}

// The pager type the pager settings page names: the pager list's item while it is enabled. A
// Zorvalink 3 has no POCSAG item, so its code selects none.
std::string PagerTypeShown(const Situation& s) {
    if (In(s.code, {0, 1, 2, 8})) return "None";
    switch (s.code) {
        case 5: return "ESPA 444 (VTX 318)";
        case 11: return "DeTeWe";
        case 12: return "VOXILANE 500";
        case 14: return s.type4 ? "POCSAG" : "";
        default: return "ESPA 444 (others)";
    }
}

class ControlEnabling : public MainFormTest, public ::testing::WithParamInterface<int> {};

TEST_P(ControlEnabling, EveryControlOverLocalisationFunctionAndNumbering) {
    WriteSettings("[Config]\nTypeZL=" + QByteArray::number(GetParam()) + "\n");
    Start();
    std::vector<QWidget*> controls;
    for (const Rule& rule : Rules()) controls.push_back(Control<QWidget>(rule.control));
    auto* preview = Control<QGroupBox>("FilterPreviewLabel");
    auto* pagerType = Control<QLabel>("PagerTypeValue");
    ASSERT_TRUE(std::ranges::find(controls, nullptr) == controls.end() && preview && pagerType);

    for (const bool localisation : {false, true})
        for (int code = 0; code <= 14; ++code)
            for (const int numbering : {0, 1}) {
                Image().ResetImage(lang::English);
                Image().LocalizationMode = localisation ? 1 : 0;
                Image().RS232Function = static_cast<std::uint8_t>(code);
                Image().NumberingMode = static_cast<std::uint8_t>(numbering);
                form->DisplayConfiguration();
                const Situation s{GetParam() == 4, localisation, code, In(code, {3, 4, 6}) ? 0 : numbering};
                SCOPED_TRACE("type " + std::to_string(GetParam()) + ", localisation " + std::to_string(localisation) +
                             ", function " + std::to_string(code) + ", numbering " + std::to_string(numbering));
                for (std::size_t i = 0; i < controls.size(); ++i)
                    EXPECT_EQ(controls[i]->isEnabled(), Rules()[i].enabled(s)) << Rules()[i].control;
                EXPECT_EQ(!preview->isHidden(), Filter(s)) << "filter preview";
                EXPECT_EQ(pagerType->text().toStdString(), PagerTypeShown(s));
                EXPECT_EQ(Image().NumberingMode, s.numbering);
            }
}

INSTANTIATE_TEST_SUITE_P(ControllerTypes, ControlEnabling, ::testing::Values(3, 4));

}  // namespace
}  // namespace wex::testing
