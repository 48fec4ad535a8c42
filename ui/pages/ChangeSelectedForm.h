#pragma once
// The dialog of "Change selected...": which field to set for the selected entries, the value
// (within the field's range, as the transmitter dialog bounds it) and, for numbers that run on,
// the step from one entry to the next. It offers the fields the transmitter dialog shows in the
// image's numbering, so it is built each time it opens.
#include <QDialog>
#include <vector>

#include "model/TransmitterBulkChange.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace wex {

class ChangeSelectedForm : public QDialog {
    Q_OBJECT
public:
    ChangeSelectedForm(int lang, int entries, const TIOBuffer& image, QWidget* parent = nullptr);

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
    BulkField SelectedField() const;
    void ChangeFieldComboChange();

    std::vector<BulkField> fields_;
};

}  // namespace wex
