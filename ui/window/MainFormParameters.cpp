// The General, Advanced and pager settings pages as the window shows them: values first, then what
// is enabled, from the broad rule of the controller type to the narrower rules of localisation and
// RS-232 function; the same after every change a user makes on them.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "lang/Wexlang.h"
#include "ui/AdvancedPage.h"
#include "ui/FilterPage.h"
#include "ui/GeneralPage.h"
#include "ui/ParameterRules.h"
#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::ShowParameterValues() {
    const TIOBuffer& image = config_.image;
    // The spin edits take a value only within their bounds.
    RefreshFilterBoundaries();
    GeneralSheet->Display(image);
    AdvancedSheet->Display(image);
    FilterSheet->Display(image);
}

void TMainForm::EnableParameterControls() {
    const TIOBuffer& image = config_.image;
    GeneralSheet->EnableControls(image);
    AdvancedSheet->EnableControls(image);
    FilterSheet->EnableControls(image);
    UpdateLocalizationMode();
    RS232CombosChanged();
    UpdateFilterPreview();
}

void TMainForm::ParametersChanged() {
    ShowParameterValues();
    EnableParameterControls();
}

// The image has had its share already (ApplyDisplayRules): numbering by number for the older
// codes 3, 4 and 6, no night deviation where the function has none.
void TMainForm::RS232CombosChanged() {
    const TIOBuffer& image = config_.image;
    const int code = image.RS232Function;
    ShowIndex(GeneralSheet->ModeCombo, image.NumberingMode);
    FilterSheet->ByNightCombo->setEnabled(rules::NightSwitchable(code));
    ShowIndex(FilterSheet->ByNightCombo, image.NightMode);
    FilterSheet->ShowNightTimes();
    FilterSheet->IdZLEdit->setEnabled(rules::HasIdentifiers(code));
    FilterSheet->IDPsEdit->setEnabled(rules::HasIdentifiers(code));
    GeneralSheet->AlarmManageSoftIDCodeCombo->setEnabled(settings_.TypeZL == 4 && code == 2);
    const QComboBox* pager = GeneralSheet->PagerCombo;
    FilterSheet->PagerTypeValue->setText(pager->isEnabled() ? pager->currentText()
                                                            : QString::fromUtf8(lang::Main(Lang()).RS232None));
}

void TMainForm::UpdateLocalizationMode() {
    const TIOBuffer& image = config_.image;
    ShowIndex(GeneralSheet->LocalizationModeCombo, image.LocalizationMode);
    const bool localizing = image.LocalizationMode == 1 && GeneralSheet->LocalizationModeCombo->isEnabled();
    AdvancedSheet->EnableLocalization(localizing);
    FilterSheet->RSFilterPOSDisplayedCombo->setEnabled(localizing && rules::ShowsPosition(image.RS232Function));
}

// The fields above a lowered bound have been lowered with it (ApplyDisplayRules).
void TMainForm::RefreshFilterBoundaries() { FilterSheet->SetFilterMaxima(rules::FilterBoundaries(config_.image)); }

void TMainForm::UpdateFilterPreview() {
    FilterSheet->FilterPreviewValueLabel->setText(QString::fromStdString(rules::FilterPreview(config_.image)));
}

}  // namespace wex
