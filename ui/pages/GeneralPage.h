#pragma once
// The General page: controller language, numbering mode, four-digit rooms, localisation, event
// memory, RS-232 function and pager type, alarm-management identifiers, floor/room acknowledgement.
#include "ui/pages/ParameterPage.h"

namespace wex {

class GeneralPage : public ParameterPage {
    Q_OBJECT
public:
    GeneralPage(PageContext context, QWidget* parent = nullptr);

    // Every value from the image, the controller languages of the configured type included.
    void Display(const TIOBuffer& image) override;

    QLabel* LangLabel;
    QComboBox* LangCombo;
    QLabel* ModeLabel;
    QComboBox* ModeCombo;
    QLabel* ExtNumberingLabel;
    QComboBox* ExtNumberingCombo;
    QLabel* LocalizationModeLabel;
    QComboBox* LocalizationModeCombo;
    QLabel* NumberofEventBufferLabel;
    QComboBox* NumberofEventBufferCombo;
    QLabel* RS232FunctionLabel;
    QComboBox* RS232FunctionCombo;
    QLabel* PagerTypeLabel;
    QComboBox* PagerCombo;
    QLabel* AlarmManageSoftIDCodeLabel;
    QComboBox* AlarmManageSoftIDCodeCombo;
    QLabel* AcknowledgeFLROLabel;
    QComboBox* AcknowledgeFLROCombo;
};

}  // namespace wex
