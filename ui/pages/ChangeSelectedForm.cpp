#include "ui/pages/ChangeSelectedForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "dialogs/EntryFields.h"
#include "lang/WexlangTable.h"
#include "model/TransmitterRules.h"
#include "widgets/CaptionWidth.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/Named.h"

namespace wex {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

const char* FieldName(const lang::TableTexts& t, BulkField field) {
    switch (field) {
    case BulkField::Floor: return t.FieldFloor;
    case BulkField::Room: return t.FieldRoom;
    case BulkField::Bed: return t.FieldBed;
    case BulkField::PagingGroup: return t.FieldPagingGroup;
    case BulkField::RunningRoom: return t.FieldRunningRoom;
    case BulkField::RunningNumber: return t.FieldRunningNumber;
    }
    return "";
}

// A number in the floor field is named as the transmitter dialog names it.
QString ItemText(const lang::TableTexts& t, BulkField field, bool numbered) {
    return Text(field == BulkField::Floor && numbered ? t.FieldNumber : FieldName(t, field));
}

}  // namespace

ChangeSelectedForm::ChangeSelectedForm(int lang, int entries, const TIOBuffer& image, QWidget* parent)
    : QDialog(parent),
      ChangeFieldLabel(Named<QLabel>("ChangeFieldLabel", this)),
      ChangeFieldCombo(Named<QComboBox>("ChangeFieldCombo", this)),
      ChangeValueLabel(Named<QLabel>("ChangeValueLabel", this)),
      ChangeValueEdit(Named<ClampingSpinBox>("ChangeValueEdit", this)),
      ChangeStepLabel(Named<QLabel>("ChangeStepLabel", this)),
      ChangeStepEdit(Named<ClampingSpinBox>("ChangeStepEdit", this)),
      ChangeOK(OkButton("ChangeOK", this)),
      AbanButton(AbandonButton(lang, this)),
      fields_(OfferedFields(image)) {
    setObjectName("ChangeSelectedForm");
    const lang::TableTexts& t = lang::Table(lang);
    setWindowTitle(Text(t.ChangeTitle) + QString(" (%1)").arg(entries));
    ChangeFieldLabel->setText(Text(t.ChangeField));
    ChangeValueLabel->setText(Text(t.ChangeValue));
    ChangeStepLabel->setText(Text(t.ChangeStepLabel));
    const bool numbered = image.NumberingMode == 0;
    for (const BulkField field : fields_) ChangeFieldCombo->addItem(ItemText(t, field, numbered));
    ChangeFieldLabel->setBuddy(ChangeFieldCombo);
    ChangeValueLabel->setBuddy(ChangeValueEdit);
    ChangeStepLabel->setBuddy(ChangeStepEdit);
    ChangeStepEdit->setRange(-kMaxRoom, kMaxRoom);
    ChangeStepEdit->setValue(1);

    auto* form = new QFormLayout;
    form->addRow(ChangeFieldLabel, ChangeFieldCombo);
    form->addRow(ChangeValueLabel, ChangeValueEdit);
    form->addRow(ChangeStepLabel, ChangeStepEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ChangeOK);
    buttons->addWidget(AbanButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    ChangeOK->setDefault(true);

    connect(ChangeFieldCombo, &QComboBox::currentIndexChanged, this, &ChangeSelectedForm::ChangeFieldComboChange);
    connect(ChangeOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbanButton, &QPushButton::clicked, this, &QDialog::reject);
    ChangeFieldComboChange();
    setMinimumWidth(std::max(minimumSizeHint().width(), CaptionMinimumWidth(this)));
}

BulkField ChangeSelectedForm::SelectedField() const {
    return fields_.at(static_cast<std::size_t>(std::max(ChangeFieldCombo->currentIndex(), 0)));
}

// The value keeps within the field's range; only running numbers have a step.
void ChangeSelectedForm::ChangeFieldComboChange() {
    const BulkField field = SelectedField();
    ChangeValueEdit->setRange(0, HighestValue(field));
    ChangeStepEdit->setEnabled(IsRunning(field));
    ChangeStepLabel->setEnabled(ChangeStepEdit->isEnabled());
}

BulkChange ChangeSelectedForm::Change() const {
    const BulkField field = SelectedField();
    return {field, ChangeValueEdit->value(), IsRunning(field) ? ChangeStepEdit->value() : 0};
}

}  // namespace wex
