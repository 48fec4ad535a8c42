// The General, Advanced and pager settings pages: each control writes its field the moment the user
// changes it and shows it back from the image; the rules between the controls; the pages only show
// what a file holds; every caption fits in every language.
#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <cstdint>
#include <functional>

#include "dialogs/Wexnight.h"
#include "lang/Wexlang.h"
#include "model/DayTime.h"
#include "tests/qt/MainFormFixture.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/FilterPage.h"
#include "ui/pages/GeneralPage.h"

namespace wex::testing {
namespace {

using Field = std::uint8_t TIOBuffer::*;

class ParameterPagesTest : public MainFormTest {
protected:
    void Start(const QByteArray& config = {}) {
        if (!config.isEmpty()) WriteSettings("[Config]\n" + config);
        MainFormTest::Start();
        form->Model().SetListener([this](const ConfigChange& change) { captions.push_back(change.caption); });
    }
    QComboBox* Combo(const char* name) { return Control<QComboBox>(name); }
    QSpinBox* Spin(const char* name) { return Control<QSpinBox>(name); }
    // What a user's choice from the list sends; only an enabled list offers one.
    static void Choose(QComboBox* combo, int index) {
        EXPECT_TRUE(combo->isEnabled()) << combo->objectName().toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void Redisplay(const std::function<void(TIOBuffer&)>& edit) {
        edit(Image());
        form->DisplayConfiguration();
    }

    std::vector<std::string> captions;
    const lang::MainTexts& english = lang::Main(lang::English);
};

// A control, the image around it (what enables it), a user's input and the field it must write.
struct ControlCase {
    const char* control;
    const char* label;
    int input;  // item index or spin value
    Field field;
    int stored;
    int function = 7;  // ESPA 444 (others): the filter and the ESPA options apply
    int numbering = 1;
};
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.control << " " << c.input; }

class EveryControl : public ParameterPagesTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(EveryControl, WritesItsFieldAtOnceUnderItsLabelAndShowsItBack) {
    const ControlCase& c = GetParam();
    Start();
    Redisplay([&](TIOBuffer& image) {
        image.RS232Function = static_cast<std::uint8_t>(c.function);
        image.NumberingMode = static_cast<std::uint8_t>(c.numbering);
    });
    QWidget* control = Control<QWidget>(c.control);
    ASSERT_TRUE(control->isEnabled());
    if (auto* combo = qobject_cast<QComboBox*>(control))
        Choose(combo, c.input);
    else
        qobject_cast<QSpinBox*>(control)->setValue(c.input);
    EXPECT_EQ(Image().*c.field, c.stored);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0] + ":", Control<QLabel>(c.label)->text().trimmed().toStdString());

    // Shown back from an image that arrives with the value, after one without it.
    const auto shown = [control] {
        auto* combo = qobject_cast<QComboBox*>(control);
        return combo ? combo->currentIndex() : qobject_cast<QSpinBox*>(control)->value();
    };
    const TIOBuffer written = Image();
    Redisplay([](TIOBuffer& image) { image.ResetImage(lang::English); });
    EXPECT_NE(shown(), c.input);
    Redisplay([&](TIOBuffer& image) { image = written; });
    EXPECT_EQ(shown(), c.input);
}

INSTANTIATE_TEST_SUITE_P(
    General, EveryControl,
    ::testing::Values(ControlCase{"LangCombo", "LangLabel", 6, &TIOBuffer::Language, 6},
                      ControlCase{"ModeCombo", "ModeLabel", 1, &TIOBuffer::NumberingMode, 1, 7, 0},
                      ControlCase{"ExtNumberingCombo", "ExtNumberingLabel", 0, &TIOBuffer::ExtNumbering, 0, 7, 0},
                      ControlCase{"LocalizationModeCombo", "LocalizationModeLabel", 0, &TIOBuffer::LocalizationMode, 0},
                      ControlCase{"NumberofEventBufferCombo", "NumberofEventBufferLabel", 0,
                                  &TIOBuffer::NumberofEventBuffer, 0},
                      ControlCase{"RS232FunctionCombo", "RS232FunctionLabel", 1, &TIOBuffer::RS232Function, 1},
                      ControlCase{"RS232FunctionCombo", "RS232FunctionLabel", 2, &TIOBuffer::RS232Function, 2},
                      ControlCase{"RS232FunctionCombo", "RS232FunctionLabel", 3, &TIOBuffer::RS232Function, 8},
                      ControlCase{"PagerCombo", "PagerTypeLabel", 1, &TIOBuffer::RS232Function, 5},
                      ControlCase{"PagerCombo", "PagerTypeLabel", 2, &TIOBuffer::RS232Function, 12},
                      ControlCase{"PagerCombo", "PagerTypeLabel", 4, &TIOBuffer::RS232Function, 14},
                      ControlCase{"AlarmManageSoftIDCodeCombo", "AlarmManageSoftIDCodeLabel", 1,
                                  &TIOBuffer::AlarmManageSoftIDCode, 1, 2},
                      ControlCase{"AcknowledgeFLROCombo", "AcknowledgeFLROLabel", 1, &TIOBuffer::AcknowledgeFLRO, 1}));

INSTANTIATE_TEST_SUITE_P(
    Advanced, EveryControl,
    ::testing::Values(
        ControlCase{"AssistAckDurationCombo", "AssistAckDurationLabel", 3, &TIOBuffer::AssistAckDuration, 15},
        ControlCase{"QuitCombo", "QuiLabel", 1, &TIOBuffer::QuitEnabled, 1},
        ControlCase{"RelCombo", "RelLabel", 1, &TIOBuffer::RelayContact, 1},
        ControlCase{"RelModeCombo", "RelayApplicationLabel", 2, &TIOBuffer::RelayMode, 2},
        ControlCase{"TrackingFuncCombo", "TrackingFuncLabel", 1, &TIOBuffer::TrackingFunc, 1},
        ControlCase{"DementiaManagementCombo", "DementiaManagementLabel", 1, &TIOBuffer::DementiaManagement, 1},
        ControlCase{"DementiaGateExtCombo", "DementiaGateExtLabel", 1, &TIOBuffer::DementiaGateExt, 1},
        ControlCase{"AccompanyFunctionCombo", "AccompanyFunctionLabel", 1, &TIOBuffer::AccompanyFunction, 1},
        ControlCase{"comboAccLowLimit", "AccLowLimitLabel", 5, &TIOBuffer::AccLowLimit, 236},
        ControlCase{"RadioNoiseCheckCombo", "RadioNoiseCheckLabel", 0, &TIOBuffer::RadioNoiseCheck, 0},
        ControlCase{"RadioNoiseRelayActivatedCombo", "RadioNoiseRelayActivatedLabel", 1,
                    &TIOBuffer::RadioNoiseRelayActivated, 1},
        ControlCase{"RepeatedAlarmTimeRedCombo", "RepeatedAlarmTimeRedLabel", 1, &TIOBuffer::RepeatedAlarmTimeRed, 1},
        ControlCase{"DailyCodeCheckCombo", "DailyCodeCheckLabel", 1, &TIOBuffer::DailyCodeCheck, 1},
        ControlCase{"AssistanceFireAndPriorityCombo", "AssistanceFireAndPriorityLabel", 1,
                    &TIOBuffer::AssistanceFireAndPriority, 1},
        ControlCase{"UniversalZorvalinkModeCombo", "UniversalZorvalinkModeLabel", 1,
                    &TIOBuffer::UniversalZorvalinkMode, 1},
        ControlCase{"UniversalZLinkConvIDCodeCombo", "UniversalZLinkConvIDCodeLabel", 1,
                    &TIOBuffer::UniversalZLinkConvIDCode, 1},
        ControlCase{"UniversalZLinkLast300IDBlkCombo", "UniversalZLinkLast300IDBlkLabel", 1,
                    &TIOBuffer::UniversalZLinkLast300IDBlk, 1},
        ControlCase{"SpecialTextInGermanCombo", "SpecialTextInGermanLabel", 1, &TIOBuffer::SpecialTextInGerman, 1}));

INSTANTIATE_TEST_SUITE_P(
    PagerSettings, EveryControl,
    ::testing::Values(
        ControlCase{"ByNightCombo", "ByNightLabel", 1, &TIOBuffer::NightMode, 1},
        ControlCase{"IdZLEdit", "IdZlLabel", 5, &TIOBuffer::IdZL, 5},
        ControlCase{"IDPsEdit", "IdPSLabel", 6, &TIOBuffer::IdPS, 6},
        ControlCase{"RSFilterNbDCriterionSpinEdit", "RSFilterNbDCriterionLabel", 11, &TIOBuffer::RSFilterNbDCriterion,
                    11},
        ControlCase{"RSFilterNbSACriterionSpinEdit", "RSFilterNbSACriterionLabel", 9,
                    &TIOBuffer::RSFilterNbSACriterion, 9},
        ControlCase{"RSFilterNbDFloorSpinEdit", "RSFilterNbDFloorLabel", 2, &TIOBuffer::RSFilterNbDFloor, 2},
        ControlCase{"RSFilterNbSAFloorSpinEdit", "RSFilterNbSAFloorLabel", 1, &TIOBuffer::RSFilterNbSAFloor, 1},
        ControlCase{"RSFilterNbDRoomSpinEdit", "RSFilterNbDRoomLabel", 1, &TIOBuffer::RSFilterNbDRoom, 1},
        ControlCase{"RSFilterNbSARoomSpinEdit", "RSFilterNbSARoomLabel", 0, &TIOBuffer::RSFilterNbSARoom, 0},
        ControlCase{"RSFilterNbDBedSpinEdit", "RSFilterNbDBedLabel", 2, &TIOBuffer::RSFilterNbDBed, 2},
        ControlCase{"RSFilterNbSABedNumberSpinEdit", "RSFilterNbSABedNumberLabel", 4,
                    &TIOBuffer::RSFilterNbSABedNumber, 4, 11, 0},
        ControlCase{"RSFilterPOSDisplayedCombo", "RSFilterPOSDisplayedLabel", 0, &TIOBuffer::RSFilterPOSDisplayed, 0,
                    8},
        ControlCase{"ESPANbDigitsForPagingGrInfoSpinEdit", "ESPANbDigitsForPagingGrInfoLabel", 4,
                    &TIOBuffer::ESPANbDigitsForPagingGrInfo, 4, 5},
        ControlCase{"ESPAWithMIXModeCombo", "ESPAWithMIXModeLabel", 1, &TIOBuffer::ESPAWithMIXMode, 1},
        ControlCase{"ESPABeepCodeForHelpCombo", "ESPABeepCodeForHelpLabel", 3, &TIOBuffer::ESPABeepCodeForHelp, 3},
        ControlCase{"ESPABeepCodeForHelpCombo", "ESPABeepCodeForHelpLabel", 10, &TIOBuffer::ESPABeepCodeForHelp, 99},
        ControlCase{"ESPABeepCodeForAssistandFireCombo", "ESPABeepCodeForAssistandFireLabel", 10,
                    &TIOBuffer::ESPABeepCodeForAssistandFire, 99},
        ControlCase{"ESPABeepCodeForAcknowledgmentCombo", "ESPABeepCodeForAcknowledgmentLabel", 10,
                    &TIOBuffer::ESPABeepCodeForAcknowledgment, 10},
        ControlCase{"ESPABeepCodeForAcknowledgmentCombo", "ESPABeepCodeForAcknowledgmentLabel", 11,
                    &TIOBuffer::ESPABeepCodeForAcknowledgment, 99},
        ControlCase{"DeTeWeFirstDigitSentSpinEdit", "DeTeWeFirstDigitSentLabel", 7, &TIOBuffer::DeTeWeFirstDigitSent, 7,
                    11},
        ControlCase{"POCSAGAddressDigitProgrammableSpinEdit", "POCSAGAddressDigitProgrammableLabel", 9,
                    &TIOBuffer::POCSAGAddressDigitProgrammable, 9, 14},
        ControlCase{"ESPATechnicalEventsOnGrpPagerNbrCombobox", "ESPATechnicalEventsOnGrpPagerNbrLabel", 24,
                    &TIOBuffer::ESPATechnicalEventsOnGrpPagerNbr, 24}));

TEST_F(ParameterPagesTest, PagerThenDeTeWeEndsTheNightDeviationAndTheIdentifiers) {
    Start();
    GeneralPage& general = *form->GeneralSheet();
    FilterPage& pager = *form->FilterSheet();
    EXPECT_FALSE(general.PagerCombo->isEnabled());
    EXPECT_EQ(pager.PagerTypeValue->text(), "None");

    Choose(general.RS232FunctionCombo, 4);
    EXPECT_EQ(Image().RS232Function, 7);
    EXPECT_TRUE(general.PagerCombo->isEnabled());
    EXPECT_EQ(general.PagerCombo->currentText(), "ESPA 444 (others)");
    EXPECT_EQ(pager.PagerTypeValue->text(), "ESPA 444 (others)");
    Choose(pager.ByNightCombo, 1);
    EXPECT_EQ(pager.NightTimePanel->text(), "from 18:00:00 to 06:00:00");
    EXPECT_TRUE(pager.IdZLEdit->isEnabled());

    Choose(general.PagerCombo, 3);
    EXPECT_EQ(Image().RS232Function, 11);
    EXPECT_EQ(Image().NightMode, 0);
    EXPECT_FALSE(pager.ByNightCombo->isEnabled());
    EXPECT_EQ(pager.ByNightCombo->currentIndex(), 0);
    EXPECT_EQ(pager.NightTimePanel->text(), "not available");
    EXPECT_FALSE(pager.IdZLEdit->isEnabled());
    EXPECT_FALSE(pager.IDPsEdit->isEnabled());
    EXPECT_TRUE(pager.DeTeWeFirstDigitSentSpinEdit->isEnabled());
    EXPECT_FALSE(pager.ESPAWithMIXModeCombo->isEnabled());
    EXPECT_EQ(pager.PagerTypeValue->text(), "DeTeWe");
    // The night deviation ended as part of the step that chose DeTeWe.
    EXPECT_EQ(captions, (std::vector<std::string>{"RS232 Function", "Day Night switch", "Pager type"}));
}

TEST_F(ParameterPagesTest, AnOlderCodeShowsAsPagerAndNumbersByNumber) {
    Start();
    Redisplay([](TIOBuffer& image) {
        image.RS232Function = 4;
        image.NumberingMode = 1;
        image.NightMode = 1;
    });
    EXPECT_EQ(form->GeneralSheet()->RS232FunctionCombo->currentIndex(), 4);
    EXPECT_TRUE(form->GeneralSheet()->PagerCombo->isEnabled());
    EXPECT_EQ(form->GeneralSheet()->PagerCombo->currentText(), "ESPA 444 (others)");
    EXPECT_EQ(Image().NumberingMode, 0);
    EXPECT_EQ(form->GeneralSheet()->ModeCombo->currentIndex(), 0);
    EXPECT_EQ(Image().NightMode, 0);
    EXPECT_EQ(Image().RS232Function, 4);  // shown, not rewritten
}

TEST_F(ParameterPagesTest, LocalisationWithDectNarrowsTheRoomFilter) {
    Start();
    Redisplay([](TIOBuffer& image) {
        image.RS232Function = 8;
        image.LocalizationMode = 1;
        image.NumberingMode = 1;
        image.RSFilterNbSAFloor = 3;
        image.RSFilterNbDBed = 3;
    });
    FilterPage& pager = *form->FilterSheet();
    EXPECT_EQ(Image().RSFilterNbSAFloor, 1);
    EXPECT_EQ(Image().RSFilterNbDBed, 1);
    EXPECT_EQ(pager.RSFilterNbSAFloorSpinEdit->maximum(), 1);
    EXPECT_EQ(pager.RSFilterNbSAFloorSpinEdit->value(), 1);
    ASSERT_EQ(pager.RSFilterNbSARoomSpinEdit->maximum(), 2);
    pager.RSFilterNbSARoomSpinEdit->setValue(2);
    EXPECT_EQ(Image().RSFilterNbSARoom, 2);
    EXPECT_TRUE(pager.RSFilterPOSDisplayedCombo->isEnabled());

    // Without localisation the bounds widen again for floor and bed, and narrow for the room.
    Choose(form->GeneralSheet()->LocalizationModeCombo, 0);
    EXPECT_EQ(Image().RSFilterNbSARoom, 1);
    EXPECT_EQ(pager.RSFilterNbSARoomSpinEdit->maximum(), 1);
    EXPECT_EQ(pager.RSFilterNbSAFloorSpinEdit->maximum(), 3);
    EXPECT_EQ(pager.RSFilterNbDBedSpinEdit->maximum(), 3);
    EXPECT_FALSE(pager.RSFilterPOSDisplayedCombo->isEnabled());
    EXPECT_FALSE(form->AdvancedSheet()->TrackingFuncCombo->isEnabled());
}

struct IdentifierCase {
    int zl, ps;   // before
    int chosen;   // typed into IdZLEdit
    int stored;
};
void PrintTo(const IdentifierCase& c, std::ostream* os) {
    *os << c.zl << "->" << c.chosen << " beside " << c.ps;
}

class IdentifierPair : public ParameterPagesTest, public ::testing::WithParamInterface<IdentifierCase> {};

TEST_P(IdentifierPair, TheControllerIdentifierStepsPastThePagingOne) {
    const IdentifierCase& c = GetParam();
    Start();
    Redisplay([&](TIOBuffer& image) {
        image.RS232Function = 7;
        image.IdZL = static_cast<std::uint8_t>(c.zl);
        image.IdPS = static_cast<std::uint8_t>(c.ps);
    });
    form->FilterSheet()->IdZLEdit->setValue(c.chosen);
    EXPECT_EQ(Image().IdZL, c.stored);
    EXPECT_EQ(form->FilterSheet()->IdZLEdit->value(), c.stored);
    EXPECT_EQ(Image().IdPS, c.ps);
}

INSTANTIATE_TEST_SUITE_P(Steps, IdentifierPair,
                         ::testing::Values(IdentifierCase{1, 2, 2, 3},  // up, one further up
                                           IdentifierCase{3, 2, 2, 1},  // down, one further down
                                           IdentifierCase{8, 9, 9, 8},  // up at the top: back
                                           IdentifierCase{1, 0, 0, 1},  // down at the bottom: back
                                           IdentifierCase{1, 2, 5, 5}));

TEST_F(ParameterPagesTest, BeepCodesAboveTheirListShowTheDisabledItem) {
    Start();
    FilterPage& pager = *form->FilterSheet();
    const std::vector<QComboBox*> beeps{pager.ESPABeepCodeForHelpCombo, pager.ESPABeepCodeForAssistandFireCombo,
                                        pager.ESPABeepCodeForAcknowledgmentCombo};
    Redisplay([](TIOBuffer& image) {
        image.ESPABeepCodeForHelp = image.ESPABeepCodeForAssistandFire = image.ESPABeepCodeForAcknowledgment = 99;
    });
    for (QComboBox* combo : beeps) EXPECT_EQ(combo->currentText(), "Disabled") << combo->objectName().toStdString();
    Redisplay([](TIOBuffer& image) {
        image.ESPABeepCodeForHelp = image.ESPABeepCodeForAssistandFire = image.ESPABeepCodeForAcknowledgment = 10;
    });
    EXPECT_EQ(beeps[0]->currentText(), "Disabled");
    EXPECT_EQ(beeps[1]->currentText(), "Disabled");
    EXPECT_EQ(beeps[2]->currentText(), "10");
    EXPECT_EQ(Image().ESPABeepCodeForHelp, 10);  // shown, not rewritten
}

TEST_F(ParameterPagesTest, TypeThreeDisablesEveryTypeFourControlAndOffersNoPocsag) {
    Start("TypeZL=3\n");
    Redisplay([](TIOBuffer& image) {
        image.RS232Function = 7;
        image.NumberingMode = 1;
        image.LocalizationMode = 1;
    });
    for (const char* name :
         {"ExtNumberingCombo", "LocalizationModeCombo", "NumberofEventBufferCombo", "AlarmManageSoftIDCodeCombo",
          "AcknowledgeFLROCombo", "AssistAckDurationCombo", "TrackingFuncCombo", "DementiaManagementCombo",
          "DementiaGateExtCombo", "AccompanyFunctionCombo", "comboAccLowLimit", "RadioNoiseCheckCombo",
          "RadioNoiseRelayActivatedCombo", "RepeatedAlarmTimeRedCombo", "DailyCodeCheckCombo",
          "AssistanceFireAndPriorityCombo", "UniversalZorvalinkModeCombo", "UniversalZLinkConvIDCodeCombo",
          "UniversalZLinkLast300IDBlkCombo", "SpecialTextInGermanCombo", "RSFilterNbDCriterionSpinEdit",
          "RSFilterNbSACriterionSpinEdit", "RSFilterNbDFloorSpinEdit", "RSFilterNbSAFloorSpinEdit",
          "RSFilterNbDRoomSpinEdit", "RSFilterNbSARoomSpinEdit", "RSFilterNbDBedSpinEdit",
          "RSFilterNbSABedNumberSpinEdit", "RSFilterPOSDisplayedCombo", "ESPANbDigitsForPagingGrInfoSpinEdit",
          "ESPAWithMIXModeCombo", "ESPABeepCodeForHelpCombo", "ESPABeepCodeForAssistandFireCombo",
          "ESPABeepCodeForAcknowledgmentCombo", "DeTeWeFirstDigitSentSpinEdit",
          "POCSAGAddressDigitProgrammableSpinEdit", "ESPATechnicalEventsOnGrpPagerNbrCombobox"}) {
        QWidget* control = Control<QWidget>(name);
        EXPECT_FALSE(control->isEnabled()) << name;
        EXPECT_EQ(control->isHidden(), std::string(name) == "UniversalZLinkLast300IDBlkCombo") << name;
    }
    EXPECT_EQ(form->GeneralSheet()->PagerCombo->count(), 4);
    EXPECT_EQ(form->GeneralSheet()->PagerCombo->findText("POCSAG"), -1);
    EXPECT_EQ(form->GeneralSheet()->LangCombo->count(), 6);
    EXPECT_TRUE(form->FilterSheet()->IdZLEdit->isEnabled());  // not a type-4 control
    EXPECT_TRUE(form->FilterSheet()->ByNightCombo->isEnabled());

    form->Settings().TypeZL = 4;
    form->ApplyLanguage();
    form->DisplayConfiguration();
    EXPECT_EQ(form->GeneralSheet()->PagerCombo->count(), 5);
    EXPECT_TRUE(form->FilterSheet()->ESPAWithMIXModeCombo->isEnabled());
}

TEST_F(ParameterPagesTest, StoredValuesNoItemMatchesShowByTheirRule) {
    Start("TypeZL=3\n");
    Redisplay([](TIOBuffer& image) {
        image.Language = 6;  // English UK exists on a Zorvalink 4 only
        image.AccLowLimit = 200;
        image.AssistAckDuration = 7;
    });
    EXPECT_EQ(Image().Language, 3);
    EXPECT_EQ(form->GeneralSheet()->LangCombo->currentText(), "English");
    EXPECT_EQ(form->AdvancedSheet()->comboAccLowLimit->currentText(), "231");
    EXPECT_EQ(Image().AccLowLimit, 200);
    EXPECT_EQ(form->AdvancedSheet()->AssistAckDurationCombo->currentText(), "5");
    EXPECT_EQ(Image().AssistAckDuration, 7);
}

TEST_F(ParameterPagesTest, FilterPreviewShowsOnePagingLine) {
    Start();
    Redisplay([](TIOBuffer& image) {
        image.RS232Function = 7;
        image.NumberingMode = 1;
        image.LocalizationMode = 0;
        image.RSFilterNbDCriterion = 7;
        image.RSFilterNbSACriterion = 1;
        image.RSFilterNbDFloor = 3;
        image.RSFilterNbSAFloor = 0;
        image.RSFilterNbDRoom = 3;
        image.RSFilterNbSARoom = 1;
        image.RSFilterNbDBed = 2;
        image.RSFilterNbSABedNumber = 0;
    });
    FilterPage& pager = *form->FilterSheet();
    EXPECT_EQ(pager.FilterPreviewValueLabel->text(), "CRITERI.fffrrr.bb");
    EXPECT_FALSE(pager.FilterPreviewLabel->isHidden());

    pager.RSFilterNbDCriterionSpinEdit->setValue(11);
    pager.RSFilterNbSABedNumberSpinEdit->setValue(2);
    EXPECT_EQ(pager.FilterPreviewValueLabel->text(), "CRITERION__.fffrrr.bb..");
    Choose(form->GeneralSheet()->LocalizationModeCombo, 1);
    EXPECT_EQ(pager.FilterPreviewValueLabel->text(), "CRITERION__.fffrrr.bb..POS_xyz");
    Choose(pager.RSFilterPOSDisplayedCombo, 0);
    EXPECT_EQ(pager.FilterPreviewValueLabel->text(), "CRITERION__.fffrrr.bb..xyz");
    Choose(form->GeneralSheet()->ModeCombo, 0);
    EXPECT_EQ(pager.FilterPreviewValueLabel->text(), "CRITERION__.nnnn..xyz");
    Choose(form->GeneralSheet()->ExtNumberingCombo, 0);
    EXPECT_EQ(pager.FilterPreviewValueLabel->text(), "CRITERION__.nnn..xyz");

    Choose(form->GeneralSheet()->RS232FunctionCombo, 1);  // printer: no filter
    EXPECT_TRUE(pager.FilterPreviewLabel->isHidden());
}

TEST_F(ParameterPagesTest, TheAccessCodeUnlocksTheCodeChoiceForOneChange) {
    Start();
    AdvancedPage& advanced = *form->AdvancedSheet();
    const QColor locked = advanced.CodeCombo->palette().color(QPalette::Button);
    EXPECT_FALSE(advanced.QuitBut->isEnabled());
    EXPECT_FALSE(advanced.CodeCombo->isEnabled());

    Choose(advanced.QuitCombo, 1);
    EXPECT_TRUE(advanced.QuitBut->isEnabled());
    EXPECT_FALSE(advanced.CodeCombo->isEnabled());
    EXPECT_NE(advanced.CodeCombo->palette().color(QPalette::Button), locked);
    EXPECT_EQ(locked, QColor(192, 192, 192));

    prompter.answers = {false};
    advanced.QuitBut->click();
    EXPECT_FALSE(advanced.CodeCombo->isEnabled());
    prompter.answers = {true};
    advanced.QuitBut->click();
    ASSERT_TRUE(advanced.CodeCombo->isEnabled());
    Choose(advanced.CodeCombo, 1);
    EXPECT_EQ(Image().QuitCodeMode, 1);
    EXPECT_FALSE(advanced.CodeCombo->isEnabled());

    prompter.answers = {true};
    advanced.QuitBut->click();
    Choose(advanced.QuitCombo, 0);
    EXPECT_FALSE(advanced.CodeCombo->isEnabled());
    EXPECT_FALSE(advanced.QuitBut->isEnabled());
    EXPECT_EQ(advanced.CodeCombo->palette().color(QPalette::Button), locked);
    EXPECT_EQ(advanced.CodeCombo->currentIndex(), 1);  // the stored mode stays
    EXPECT_EQ(prompter.Kinds(), QStringList({"accesscode", "accesscode", "accesscode"}));
}

TEST_F(ParameterPagesTest, TheNightPanelOpensTheNightTimesOnlyWhileTheDeviationIsOn) {
    Start();
    FilterPage& pager = *form->FilterSheet();
    Redisplay([](TIOBuffer& image) { image.RS232Function = 7; });
    const auto click = [&] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), pager.NightTimePanel->mapToGlobal(QPointF(3, 3)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pager.NightTimePanel, &release);
    };
    {
        QObject guard;
        qttest::CloseUnaskedModal(&guard, nullptr);
        click();  // the deviation is off: nothing opens
    }
    EXPECT_EQ(pager.NightTimePanel->text(), "not available");

    Choose(pager.ByNightCombo, 1);
    qttest::WhenModal<TNightForm>([&](TNightForm& dialog) {
        // Equal times are refused in a box the window's prompter shows; the dialog stays open.
        dialog.ToDateTimePicker->setTime(dialog.FromDateTimePicker->time());
        dialog.NightOK->click();
        ASSERT_EQ(prompter.Kinds(), QStringList({"information"}));
        EXPECT_EQ(prompter.asked[0].message, QString::fromUtf8(lang::Night(lang::English).InvalidTimes));
        EXPECT_TRUE(dialog.isVisible());
        dialog.FromDateTimePicker->setTime(QTime(22, 0, 0));
        dialog.ToDateTimePicker->setTime(QTime(5, 30, 0));
        dialog.NightOK->click();
    });
    click();
    EXPECT_EQ(Image().NightStart, EncodeTime(22, 0, 0));
    EXPECT_EQ(Image().NightEnd, EncodeTime(5, 30, 0));
    EXPECT_EQ(pager.NightTimePanel->text(), "from 22:00:00 to 05:30:00");
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[1], lang::Night(lang::English).Caption);
}

// Texts of the current language on every list, and the selections still those of the image.
struct LanguageCase {
    const char* control;
    const char* french;
};

TEST_F(ParameterPagesTest, ALanguageChangeRefillsTheListsAndKeepsTheSelections) {
    Start();
    Redisplay([](TIOBuffer& image) {
        image.RS232Function = 5;
        image.NumberingMode = 1;
        image.NightMode = 1;
        image.RelayMode = 1;
        image.QuitCodeMode = 1;
        image.ESPABeepCodeForHelp = 99;
        image.ESPATechnicalEventsOnGrpPagerNbr = 0;
        image.AcknowledgeFLRO = 1;
    });
    form->Settings().Lang = lang::French;
    form->ApplyLanguage();
    form->DisplayConfiguration();
    const LanguageCase cases[] = {
        {"ModeCombo", "Par étage / chambre / lit"},
        {"RS232FunctionCombo", "Pager"},
        {"PagerCombo", "ESPA 444 (VTX 318)"},
        {"ByNightCombo", "Oui"},
        {"AcknowledgeFLROCombo", "Oui"},
        {"RelModeCombo", "Feu"},
        {"CodeCombo", "Avec code d'accès"},
        {"ESPABeepCodeForHelpCombo", "Désact."},
        {"ESPATechnicalEventsOnGrpPagerNbrCombobox", "Désactivé"},
        {"ExtNumberingCombo", "Oui"},
    };
    for (const LanguageCase& c : cases) EXPECT_EQ(Combo(c.control)->currentText(), QString::fromUtf8(c.french)) << c.control;
    EXPECT_EQ(form->FilterSheet()->PagerTypeValue->text(), "ESPA 444 (VTX 318)");
    EXPECT_EQ(form->FilterSheet()->NightTimePanel->text(), QString::fromUtf8("de 18:00:00 à 06:00:00"));
    EXPECT_EQ(form->FilterSheet()->RSFilterNbDCriterionLabel->text(), QString::fromUtf8("Filtre critère:"));
    EXPECT_TRUE(captions.empty());  // a language change is no change of the configuration
}

// Opening a file and saving it again gives it back byte for byte, but for the modification stamp,
// with values the controls cannot show or that disabled controls hold.
TEST_F(ParameterPagesTest, OpenThenSaveKeepsTheFileButItsStamp) {
    TIOBuffer original;
    original.ResetImage(lang::English);
    original.FileVersion.Assign("V5.1");
    original.RS232Function = 11;  // DeTeWe: the ESPA options and identifiers disabled
    original.NumberingMode = 1;
    original.LocalizationMode = 0;
    original.IdZL = 4;
    original.IdPS = 4;
    original.Language = 5;
    original.AccLowLimit = 200;
    original.AssistAckDuration = 7;
    original.ESPABeepCodeForHelp = 42;
    original.ESPAWithMIXMode = 1;
    original.ESPATechnicalEventsOnGrpPagerNbr = 30;
    original.POCSAGAddressDigitProgrammable = 8;
    original.QuitEnabled = 1;
    original.QuitCodeMode = 1;
    original.UniversalZLinkLast300IDBlk = 1;
    original.ExtNumbering = 0;
    original.RSFilterNbSACriterion = 12;  // beyond its spin edit
    original.SpareFlag = 0;
    original.NightStart = EncodeTime(21, 15, 0);
    original.ModificationDate = EncodeDate(2024, 5, 6);
    const QString source = FilePath("site.wex"), copy = FilePath("copy.wex");
    WriteFile(source, Record(original));

    Start();
    prompter.fileNames = {source};
    form->OpenFile->trigger();
    for (int page = 0; page < 3; ++page) form->MainTabs->setCurrentIndex(page);
    EXPECT_FALSE(form->Model().IsModified());
    prompter.fileNames = {copy};
    form->SaveFileAs->trigger();

    TIOBuffer saved = ReadRecord(copy);
    EXPECT_NE(saved.ModificationDate, original.ModificationDate);
    saved.ModificationDate = original.ModificationDate;
    saved.ModificationTime = original.ModificationTime;
    EXPECT_EQ(Record(saved), Record(original));
    EXPECT_TRUE(captions.empty());
}

TEST_F(ParameterPagesTest, TheTabKeyGoesDownOneColumnThenTheOther) {
    Start();
    const std::pair<const char*, const char*> next[] = {
        {"LangCombo", "ModeCombo"},
        {"ExtNumberingCombo", "AcknowledgeFLROCombo"},
        {"QuitCombo", "QuitBut"},
        {"QuitBut", "CodeCombo"},
        {"CodeCombo", "RelCombo"},
        {"AssistanceFireAndPriorityCombo", "TrackingFuncCombo"},
        {"ByNightCombo", "NightTimePanel"},  // the panel opens the night times, like a button
        {"NightTimePanel", "IdZLEdit"},
        {"POCSAGAddressDigitProgrammableSpinEdit", "RSFilterNbDCriterionSpinEdit"},
    };
    // The next widget the tab key stops at: not a part of the control itself, nor a label.
    const auto tabStop = [](QWidget* from) {
        QWidget* stop = from->nextInFocusChain();
        while (stop != from && (!(stop->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(stop) || stop->isHidden()))
            stop = stop->nextInFocusChain();
        return stop;
    };
    for (const auto& [from, to] : next)
        EXPECT_EQ(tabStop(Control<QWidget>(from))->objectName().toStdString(), to) << from;
}

// Every label and list of the three pages in full view, in every language, at the program's font.
class PagesFit : public ParameterPagesTest, public ::testing::WithParamInterface<int> {
protected:
    PagesFit() : font_(QApplication::font()) { QApplication::setFont(QFont("Arial", 9)); }
    ~PagesFit() override { QApplication::setFont(font_); }

private:
    QFont font_;
};

TEST_P(PagesFit, NothingIsCutOff) {
    WriteSettings("[Config]\nLang=" + QByteArray::number(GetParam()) + "\n");
    Start();
    Redisplay([](TIOBuffer& image) {
        image.RS232Function = 5;  // every control of the pager settings page in view
        image.NightMode = 1;
    });
    form->show();
    for (int index = 0; index < 3; ++index) {
        form->MainTabs->setCurrentIndex(index);
        QWidget* page = form->Page(index);
        QCoreApplication::processEvents();
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !(qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget)))
                continue;
            const std::string name = widget->objectName().toStdString();
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << name;
            EXPECT_TRUE(page->rect().contains(QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()))) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PagesFit, ::testing::Values(lang::French, lang::German, lang::English));

}  // namespace
}  // namespace wex::testing
