#pragma once
// The dialog of "Change selected...": which field to set for the selected entries, the value
// (within the field's range, as the transmitter dialog bounds it) and, for room numbers that run
// on, the step from one entry to the next.
#include <QDialog>

#include "model/TransmitterBulkChange.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace wex {

class ChangeSelectedForm : public QDialog {
    Q_OBJECT
public:
    ChangeSelectedForm(int lang, int entries, QWidget* parent = nullptr);

    // The change as the fields show it now.
    BulkChange Change() const;

    QLabel* ChangeFieldLabel;
    QComboBox* ChangeFieldCombo;
    QLabel* ChangeValueLabel;
    QSpinBox* ChangeValueEdit;
    QLabel* ChangeStepLabel;
    QSpinBox* ChangeStepEdit;
    QPushButton* ChangeOK;
    QPushButton* AbanButton;

private:
    void ChangeFieldComboChange(int index);
};

}  // namespace wex
