#include "ui/pages/ChangeSelectedForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "dialogs/EntryFields.h"
#include "lang/WexlangTable.h"
#include "model/TransmitterRules.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/Named.h"

namespace wex {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The fields in the order of the list, with the highest value each takes.
struct FieldItem {
    BulkField field;
    const char* lang::TableTexts::*name;
    int highest;
};
constexpr FieldItem kFields[] = {
    {BulkField::Floor, &lang::TableTexts::FieldFloor, kMaxFloor},
    {BulkField::Room, &lang::TableTexts::FieldRoom, kMaxRoom},
    {BulkField::Bed, &lang::TableTexts::FieldBed, kMaxBed},
    {BulkField::PagingGroup, &lang::TableTexts::FieldPagingGroup, kMaxPagingGroup},
    {BulkField::RunningRoom, &lang::TableTexts::FieldRunningRoom, kMaxRoom},
};

}  // namespace

ChangeSelectedForm::ChangeSelectedForm(int lang, int entries, QWidget* parent)
    : QDialog(parent),
      ChangeFieldLabel(Named<QLabel>("ChangeFieldLabel", this)),
      ChangeFieldCombo(Named<QComboBox>("ChangeFieldCombo", this)),
      ChangeValueLabel(Named<QLabel>("ChangeValueLabel", this)),
      ChangeValueEdit(Named<ClampingSpinBox>("ChangeValueEdit", this)),
      ChangeStepLabel(Named<QLabel>("ChangeStepLabel", this)),
      ChangeStepEdit(Named<ClampingSpinBox>("ChangeStepEdit", this)),
      ChangeOK(OkButton("ChangeOK", this)),
      AbanButton(AbandonButton(lang, this)) {
    setObjectName("ChangeSelectedForm");
    const lang::TableTexts& t = lang::Table(lang);
    setWindowTitle(Text(t.ChangeTitle) + QString(" (%1)").arg(entries));
    ChangeFieldLabel->setText(Text(t.ChangeField));
    ChangeValueLabel->setText(Text(t.ChangeValue));
    ChangeStepLabel->setText(Text(t.ChangeStepLabel));
    for (const FieldItem& item : kFields) ChangeFieldCombo->addItem(Text(t.*item.name));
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
    ChangeFieldComboChange(0);
}

// The value keeps within the field's range; only running numbers have a step.
void ChangeSelectedForm::ChangeFieldComboChange(int index) {
    const FieldItem& item = kFields[std::max(index, 0)];
    ChangeValueEdit->setRange(0, item.highest);
    ChangeStepEdit->setEnabled(item.field == BulkField::RunningRoom);
    ChangeStepLabel->setEnabled(ChangeStepEdit->isEnabled());
}

BulkChange ChangeSelectedForm::Change() const {
    const FieldItem& item = kFields[std::max(ChangeFieldCombo->currentIndex(), 0)];
    return {item.field, ChangeValueEdit->value(), item.field == BulkField::RunningRoom ? ChangeStepEdit->value() : 0};
}

}  // namespace wex
