// What each control of the parameter pages shows for a stored value at the edges of its list or
// range and just past them, and that showing it leaves the image as it was (but for the language
// a controller type cannot show, which becomes English).
#include <QComboBox>
#include <QSpinBox>

#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

using Field = std::uint8_t TIOBuffer::*;

struct ShownCase {
    const char* control;
    Field field;
    int stored;
    const char* shown;  // the list's text, or the spin box's value
    int kept;           // the field after the display
};

class ShownValues : public MainFormTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShownValues, EveryControlAtTheEdgesOfItsValues) {
    const bool type4 = GetParam() == 4;
    const std::vector<ShownCase> cases = {
        {"LangCombo", &TIOBuffer::Language, 0, "Français", 0},
        {"LangCombo", &TIOBuffer::Language, 3, type4 ? "English USA" : "English", 3},
        {"LangCombo", &TIOBuffer::Language, 5, "Svensk", 5},
        {"LangCombo", &TIOBuffer::Language, 6, type4 ? "English UK" : "English", type4 ? 6 : 3},
        {"LangCombo", &TIOBuffer::Language, 7, type4 ? "English USA" : "English", 3},
        {"LangCombo", &TIOBuffer::Language, 255, type4 ? "English USA" : "English", 3},
        {"ModeCombo", &TIOBuffer::NumberingMode, 0, "By Number", 0},
        {"ModeCombo", &TIOBuffer::NumberingMode, 1, "By Floor/Room/Bed", 1},
        {"NumberofEventBufferCombo", &TIOBuffer::NumberofEventBuffer, 0, "18", 0},
        {"NumberofEventBufferCombo", &TIOBuffer::NumberofEventBuffer, 1, "100", 1},
        {"AssistAckDurationCombo", &TIOBuffer::AssistAckDuration, 0, "0", 0},
        {"AssistAckDurationCombo", &TIOBuffer::AssistAckDuration, 4, "0", 4},
        {"AssistAckDurationCombo", &TIOBuffer::AssistAckDuration, 5, "5", 5},
        {"AssistAckDurationCombo", &TIOBuffer::AssistAckDuration, 29, "25", 29},
        {"AssistAckDurationCombo", &TIOBuffer::AssistAckDuration, 30, "30", 30},
        {"comboAccLowLimit", &TIOBuffer::AccLowLimit, 230, "231", 230},
        {"comboAccLowLimit", &TIOBuffer::AccLowLimit, 231, "231", 231},
        {"comboAccLowLimit", &TIOBuffer::AccLowLimit, 232, "232", 232},
        {"comboAccLowLimit", &TIOBuffer::AccLowLimit, 250, "250", 250},
        {"comboAccLowLimit", &TIOBuffer::AccLowLimit, 251, "231", 251},
        {"comboAccLowLimit", &TIOBuffer::AccLowLimit, 0, "231", 0},
        {"RelCombo", &TIOBuffer::RelayContact, 0, "On", 0},
        {"RelCombo", &TIOBuffer::RelayContact, 1, "On/Off", 1},
        {"RelModeCombo", &TIOBuffer::RelayMode, 0, "General", 0},
        {"RelModeCombo", &TIOBuffer::RelayMode, 2, "Assistance", 2},
        {"RepeatedAlarmTimeRedCombo", &TIOBuffer::RepeatedAlarmTimeRed, 0, "3min.", 0},
        {"RepeatedAlarmTimeRedCombo", &TIOBuffer::RepeatedAlarmTimeRed, 1, "1min.", 1},
        {"QuitCombo", &TIOBuffer::QuitEnabled, 0, "No", 0},
        {"QuitCombo", &TIOBuffer::QuitEnabled, 1, "Yes", 1},
        {"TrackingFuncCombo", &TIOBuffer::TrackingFunc, 1, "Yes", 1},
        {"ESPABeepCodeForHelpCombo", &TIOBuffer::ESPABeepCodeForHelp, 0, "0", 0},
        {"ESPABeepCodeForHelpCombo", &TIOBuffer::ESPABeepCodeForHelp, 9, "9", 9},
        {"ESPABeepCodeForHelpCombo", &TIOBuffer::ESPABeepCodeForHelp, 10, "Disabled", 10},
        {"ESPABeepCodeForHelpCombo", &TIOBuffer::ESPABeepCodeForHelp, 99, "Disabled", 99},
        {"ESPABeepCodeForHelpCombo", &TIOBuffer::ESPABeepCodeForHelp, 255, "Disabled", 255},
        {"ESPABeepCodeForAssistandFireCombo", &TIOBuffer::ESPABeepCodeForAssistandFire, 9, "9", 9},
        {"ESPABeepCodeForAssistandFireCombo", &TIOBuffer::ESPABeepCodeForAssistandFire, 10, "Disabled", 10},
        {"ESPABeepCodeForAcknowledgmentCombo", &TIOBuffer::ESPABeepCodeForAcknowledgment, 0, "0", 0},
        {"ESPABeepCodeForAcknowledgmentCombo", &TIOBuffer::ESPABeepCodeForAcknowledgment, 10, "10", 10},
        {"ESPABeepCodeForAcknowledgmentCombo", &TIOBuffer::ESPABeepCodeForAcknowledgment, 11, "Disabled", 11},
        {"ESPABeepCodeForAcknowledgmentCombo", &TIOBuffer::ESPABeepCodeForAcknowledgment, 99, "Disabled", 99},
        {"ESPATechnicalEventsOnGrpPagerNbrCombobox", &TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 0, "Off", 0},
        {"ESPATechnicalEventsOnGrpPagerNbrCombobox", &TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 1, "1", 1},
        {"ESPATechnicalEventsOnGrpPagerNbrCombobox", &TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 24, "24", 24},
        {"IdZLEdit", &TIOBuffer::IdZL, 0, "0", 0},
        {"IdZLEdit", &TIOBuffer::IdZL, 9, "9", 9},
        {"IDPsEdit", &TIOBuffer::IdPS, 0, "0", 0},
        {"RSFilterNbDCriterionSpinEdit", &TIOBuffer::RSFilterNbDCriterion, 0, "0", 0},
        {"RSFilterNbDCriterionSpinEdit", &TIOBuffer::RSFilterNbDCriterion, 11, "11", 11},
        {"RSFilterNbSACriterionSpinEdit", &TIOBuffer::RSFilterNbSACriterion, 9, "9", 9},
        {"RSFilterNbDFloorSpinEdit", &TIOBuffer::RSFilterNbDFloor, 3, "3", 3},
        {"RSFilterNbSAFloorSpinEdit", &TIOBuffer::RSFilterNbSAFloor, 3, "3", 3},
        {"RSFilterNbDRoomSpinEdit", &TIOBuffer::RSFilterNbDRoom, 3, "3", 3},
        {"RSFilterNbSARoomSpinEdit", &TIOBuffer::RSFilterNbSARoom, 1, "1", 1},
        {"RSFilterNbSARoomSpinEdit", &TIOBuffer::RSFilterNbSARoom, 2, "1", 1},
        {"RSFilterNbDBedSpinEdit", &TIOBuffer::RSFilterNbDBed, 3, "3", 3},
        {"RSFilterNbSABedNumberSpinEdit", &TIOBuffer::RSFilterNbSABedNumber, 9, "9", 9},
        {"ESPANbDigitsForPagingGrInfoSpinEdit", &TIOBuffer::ESPANbDigitsForPagingGrInfo, 2, "2", 2},
        {"ESPANbDigitsForPagingGrInfoSpinEdit", &TIOBuffer::ESPANbDigitsForPagingGrInfo, 4, "4", 4},
        {"DeTeWeFirstDigitSentSpinEdit", &TIOBuffer::DeTeWeFirstDigitSent, 1, "1", 1},
        {"DeTeWeFirstDigitSentSpinEdit", &TIOBuffer::DeTeWeFirstDigitSent, 9, "9", 9},
        {"POCSAGAddressDigitProgrammableSpinEdit", &TIOBuffer::POCSAGAddressDigitProgrammable, 4, "4", 4},
        {"POCSAGAddressDigitProgrammableSpinEdit", &TIOBuffer::POCSAGAddressDigitProgrammable, 9, "9", 9},
    };
    WriteSettings("[Config]\nTypeZL=" + QByteArray::number(GetParam()) + "\n");
    Start();
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " storing " + std::to_string(c.stored));
        Image().ResetImage(lang::English);
        Image().*c.field = static_cast<std::uint8_t>(c.stored);
        form->DisplayConfiguration();
        QWidget* control = Control<QWidget>(c.control);
        const auto* combo = qobject_cast<QComboBox*>(control);
        const QString shown = combo ? combo->currentText() : QString::number(qobject_cast<QSpinBox*>(control)->value());
        EXPECT_EQ(shown.toStdString(), c.shown);
        EXPECT_EQ(Image().*c.field, c.kept);
    }
}

INSTANTIATE_TEST_SUITE_P(ControllerTypes, ShownValues, ::testing::Values(3, 4));

}  // namespace
}  // namespace wex::testing
