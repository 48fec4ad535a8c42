#pragma once
// The pager settings page: pager type, night deviation, RS-232 identifiers, the paging-line filter
// with its preview, and the ESPA, DeTeWe and POCSAG options.
#include "ui/pages/ParameterPage.h"

namespace wex {

class FilterPage : public ParameterPage {
    Q_OBJECT
public:
    FilterPage(PageContext context, QWidget* parent = nullptr);

    void ApplyLanguage() override;
    // The values, the pager type, the night window and the filter preview.
    void Display(const TIOBuffer& image) override;
    // The preview is shown only while the filter applies.
    void EnableControls(const TIOBuffer& image) override;
    // The night window, or "not available" while the night deviation is off.
    void ShowNightTimes();

    QLabel* PagerType2;
    QLabel* PagerTypeValue;
    QLabel* ByNightLabel;
    QComboBox* ByNightCombo;
    QLabel* NightTimePanel;
    QLabel* IdZlLabel;
    QSpinBox* IdZLEdit;
    QLabel* IdPSLabel;
    QSpinBox* IDPsEdit;
    QLabel* RSFilterNbDCriterionLabel;
    QSpinBox* RSFilterNbDCriterionSpinEdit;
    QLabel* RSFilterNbSACriterionLabel;
    QSpinBox* RSFilterNbSACriterionSpinEdit;
    QLabel* RSFilterNbDFloorLabel;
    QSpinBox* RSFilterNbDFloorSpinEdit;
    QLabel* RSFilterNbSAFloorLabel;
    QSpinBox* RSFilterNbSAFloorSpinEdit;
    QLabel* RSFilterNbDRoomLabel;
    QSpinBox* RSFilterNbDRoomSpinEdit;
    QLabel* RSFilterNbSARoomLabel;
    QSpinBox* RSFilterNbSARoomSpinEdit;
    QLabel* RSFilterNbDBedLabel;
    QSpinBox* RSFilterNbDBedSpinEdit;
    QLabel* RSFilterNbSABedNumberLabel;
    QSpinBox* RSFilterNbSABedNumberSpinEdit;
    QLabel* RSFilterPOSDisplayedLabel;
    QComboBox* RSFilterPOSDisplayedCombo;
    QLabel* ESPANbDigitsForPagingGrInfoLabel;
    QSpinBox* ESPANbDigitsForPagingGrInfoSpinEdit;
    QLabel* ESPAWithMIXModeLabel;
    QComboBox* ESPAWithMIXModeCombo;
    QLabel* ESPABeepCodeForHelpLabel;
    QComboBox* ESPABeepCodeForHelpCombo;
    QLabel* ESPABeepCodeForAssistandFireLabel;
    QComboBox* ESPABeepCodeForAssistandFireCombo;
    QLabel* ESPABeepCodeForAcknowledgmentLabel;
    QComboBox* ESPABeepCodeForAcknowledgmentCombo;
    QLabel* DeTeWeFirstDigitSentLabel;
    QSpinBox* DeTeWeFirstDigitSentSpinEdit;
    QLabel* POCSAGAddressDigitProgrammableLabel;
    QSpinBox* POCSAGAddressDigitProgrammableSpinEdit;
    QLabel* ESPATechnicalEventsOnGrpPagerNbrLabel;
    QComboBox* ESPATechnicalEventsOnGrpPagerNbrCombobox;
    QGroupBox* FilterPreviewLabel;
    QLabel* FilterPreviewValueLabel;

public slots:
    // Opens the night-time dialog while the night deviation is on.
    void NightTimePanelClick();
};

}  // namespace wex
