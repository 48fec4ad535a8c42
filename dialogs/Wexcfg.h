#pragma once
// The settings dialog: the report's header lines, the interface language, the date format, the
// controller type and the number of transmitters. The settings change only on confirmation.
#include <QDialog>

#include "model/Settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wex {

class TCfgForm : public QDialog {
    Q_OBJECT
public:
    // Captioned in the settings' current language and showing their values.
    TCfgForm(QWidget* parent, ProgramSettings& settings);

    QGroupBox* GroupUtilisa;
    QLineEdit* Utilisat1;
    QLineEdit* Utilisat2;
    QLineEdit* Utilisat3;
    QGroupBox* GroupLang;
    QRadioButton* FRLang;
    QRadioButton* DELang;
    QRadioButton* ENLang;
    QGroupBox* GroupAutre;
    QCheckBox* DateUSCheck;
    QLabel* TypeN;
    QComboBox* ZLTypeComboBox;
    QLabel* NbrOfTxLabel;
    QComboBox* NbrTxCombo;
    QPushButton* CfgOK;
    QPushButton* AbanButton;

public slots:
    void ZLTypeComboBoxChange(int index);  // a Zorvalink 4 always has 500 transmitters
    void CfgOKClick();                      // stores the dialog's values, then closes

private:
    QRadioButton* LangButton(const char* name, const char* caption, int lang);

    ProgramSettings& settings_;
    bool datUS_;  // the working copies, stored on confirmation
    int lang_;
};

// True when the user confirmed; the caller then re-captions the window in the chosen language.
bool EditSettings(QWidget* parent, ProgramSettings& settings);

}  // namespace wex
