#pragma once
// The pager settings page: pager type, night deviation, RS-232 identifiers, the paging-line filter
// with its preview, and the ESPA, DeTeWe and POCSAG options.
#include "ui/ParameterPage.h"
#include "ui/ParameterRules.h"

namespace wex {

class FilterPage : public ParameterPage {
    Q_OBJECT
public:
    FilterPage(PageContext context, QWidget* parent = nullptr);

    void ApplyLanguage();
    void Display(const TIOBuffer& image);
    // Enabling by controller type, RS-232 function and numbering mode.
    void EnableControls(const TIOBuffer& image);
    void SetFilterMaxima(const rules::FilterMaxima& maxima);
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

private:
    struct BeepCode {
        QComboBox* combo;
        QLabel* label;
        ByteField field;
        int last;  // the highest number of beeps offered
    };
    std::vector<BeepCode> BeepCodes() const;
    QList<QSpinBox*> FilterSpins() const;
    QList<QSpinBox*> RoomFilterSpins() const;  // only for numbering by floor, room and bed
};

}  // namespace wex
