#include "dialogs/Wexedit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QValidator>
#include <QVBoxLayout>

#include "dialogs/EntryFields.h"
#include "dialogs/EntryHints.h"
#include "lang/Wexlang.h"
#include "lang/WexlangTransmitters.h"
#include "model/Cp1252.h"
#include "model/RadioCode.h"
#include "model/TransmitterRules.h"
#include "widgets/ButtonRow.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/Named.h"

namespace wex {
namespace {

constexpr int kTypeCount = 3;

// The extended number keeps A..Z, 0..9 and spaces, letters upper-cased, whether typed or pasted.
class ExtNumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const qsizetype caret = QString::fromStdString(ExtNumberText(input.left(pos).toStdString())).size();
        input = QString::fromStdString(ExtNumberText(input.toStdString()));
        pos = static_cast<int>(caret);
        return Acceptable;
    }
};

QSpinBox* SpinBox(const char* name, int maximum, QWidget* parent) {
    auto* box = Named<ClampingSpinBox>(name, parent);
    box->setRange(0, maximum);
    UseFieldFont(box);
    return box;
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TEditForm::TEditForm(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter, HintSink hint)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      EditGroup(Named<QGroupBox>("EditGroup", this)),
      TypLabel(FieldLabel("TypLabel", {}, EditGroup)),
      TypeTXCombo(Named<QComboBox>("TypeTXCombo", EditGroup)),
      CodeLabel(FieldLabel("CodeLabel", {}, EditGroup)),
      CodeEdit(FieldEdit("CodeEdit", EditGroup)),
      NCodeLabel(FieldLabel("NCodeLabel", {}, EditGroup)),
      NCodeEdit(FieldEdit("NCodeEdit", EditGroup)),
      FloorLabel(FieldLabel("FloorLabel", {}, EditGroup)),
      FloorEdit(SpinBox("FloorEdit", kMaxFloor, EditGroup)),
      EditNumZ(FieldEdit("EditNumZ", EditGroup)),
      RoomLabel(FieldLabel("RoomLabel", {}, EditGroup)),
      RoomEdit(SpinBox("RoomEdit", kMaxRoom, EditGroup)),
      BedLabel(FieldLabel("BedLabel", {}, EditGroup)),
      BedEdit(SpinBox("BedEdit", kMaxBed, EditGroup)),
      PagLabel(FieldLabel("PagLabel", {}, EditGroup)),
      PagerEdit(SpinBox("PagerEdit", kMaxPagingGroup, EditGroup)),
      EditOK(OkButton("EditOK", this)),
      AbanButton(AbandonButton(lang, this)),
      config_(config),
      number_(number),
      lang_(lang),
      prompter_(prompter),
      hint_(std::move(hint)),
      code_(new CodeFields(CodeEdit, NCodeEdit, lang, hint_, this)) {
    const lang::EditorTexts& texts = lang::Editors(lang);
    setWindowTitle(Text(texts.EditTransmitterCaption) + QString::number(number));
    TypLabel->setText(Text(texts.TypLabel));
    CodeLabel->setText(Text(texts.CodeLabel));
    NCodeLabel->setText(Text(texts.NCodeLabel));
    for (int type = 0; type < kTypeCount; ++type) TypeTXCombo->addItem(Text(lang::TransmitterTypeName(lang, type)));
    UseFieldFont(TypeTXCombo);
    EditNumZ->setMaxLength(kExtNumberLength);
    EditNumZ->setValidator(new ExtNumberValidator(EditNumZ));
    BuildLayout();

    ShowNumbering(config.image);
    ShowEntry(config.image.Transmitter(number));

    EditOK->setDefault(true);
    connect(TypeTXCombo, &QComboBox::activated, this, &TEditForm::TypeTXComboChange);
    connect(EditOK, &QPushButton::clicked, this, &TEditForm::EditOKClick);
    connect(AbanButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* field : std::initializer_list<QWidget*>{TypeTXCombo, EditNumZ, FloorEdit, RoomEdit, BedEdit, PagerEdit})
        field->installEventFilter(this);
    if (CodeEdit->isEnabled()) code_->SelectCode();
}

void TEditForm::BuildLayout() {
    auto* fields = new QGridLayout(EditGroup);
    fields->addWidget(TypLabel, 0, 0);
    fields->addWidget(TypeTXCombo, 0, 1);
    fields->addWidget(CodeLabel, 1, 0);
    fields->addWidget(CodeEdit, 1, 1);
    fields->addWidget(NCodeLabel, 2, 0);
    fields->addWidget(NCodeEdit, 2, 1);
    fields->addWidget(FloorLabel, 0, 2);
    fields->addWidget(FloorEdit, 0, 3);
    fields->addWidget(EditNumZ, 0, 3);  // shares the place of FloorEdit; one of them is hidden
    fields->addWidget(RoomLabel, 1, 2);
    fields->addWidget(RoomEdit, 1, 3);
    fields->addWidget(BedLabel, 2, 2);
    fields->addWidget(BedEdit, 2, 3);
    fields->addWidget(PagLabel, 3, 2);
    fields->addWidget(PagerEdit, 3, 3);
    TypLabel->setBuddy(TypeTXCombo);
    CodeLabel->setBuddy(CodeEdit);
    NCodeLabel->setBuddy(NCodeEdit);
    RoomLabel->setBuddy(RoomEdit);
    BedLabel->setBuddy(BedEdit);
    PagLabel->setBuddy(PagerEdit);
    for (QWidget* field : std::initializer_list<QWidget*>{CodeEdit, NCodeEdit}) FitCodeText(field);
    for (QWidget* field : std::initializer_list<QWidget*>{FloorEdit, EditNumZ, RoomEdit, BedEdit, PagerEdit})
        FitNumber(field);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EditGroup);
    layout->addLayout(ButtonRow(EditOK, AbanButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(TypeTXCombo, CodeEdit);
    setTabOrder(CodeEdit, NCodeEdit);
    setTabOrder(NCodeEdit, EditNumZ);
    setTabOrder(EditNumZ, FloorEdit);
    setTabOrder(FloorEdit, RoomEdit);
    setTabOrder(RoomEdit, BedEdit);
    setTabOrder(BedEdit, PagerEdit);
    setTabOrder(PagerEdit, EditOK);
    setTabOrder(EditOK, AbanButton);
}

// Floor, room and bed, or one number: an ordinary one or the four-character extended number.
void TEditForm::ShowNumbering(const TIOBuffer& image) {
    const lang::EditorTexts& texts = lang::Editors(lang_);
    PagLabel->setText(Text(texts.PagLabel));
    const bool byFloor = image.NumberingMode != 0;
    FloorLabel->setText(Text(byFloor ? texts.FloorLabel : texts.NumberLabel));
    RoomLabel->setText(byFloor ? Text(texts.RoomLabel) : QString());
    BedLabel->setText(byFloor ? Text(texts.BedLabel) : QString());
    RoomEdit->setVisible(byFloor);
    BedEdit->setVisible(byFloor);
    const bool extended = !byFloor && image.ExtNumbering == 1;
    EditNumZ->setVisible(extended);
    FloorEdit->setVisible(!extended);
    FloorLabel->setBuddy(extended ? static_cast<QWidget*>(EditNumZ) : FloorEdit);
}

// Boxes whose field is not set keep 0; a code of no known type shows as an entry without type.
void TEditForm::ShowEntry(const TransmitterRecord& entry) {
    EditNumZ->setText(QString::fromStdString(Cp1252ToUtf8(entry.ExtNumber.Bytes())));
    if (entry.Floor < kNotSet) FloorEdit->setValue(entry.Floor);
    if (entry.Room < kNotSet) RoomEdit->setValue(entry.Room);
    if (entry.PagerBed < kNotSet) {
        BedEdit->setValue(entry.PagerBed % 10);
        PagerEdit->setValue(entry.PagerBed / 10);
    }
    const std::optional<TypedCode> typed = TransmitterType(entry.IDCode);
    TypeTXCombo->setCurrentIndex(typed ? typed->type : -1);
    code_->SetType(SelectedType());
    code_->Show(typed ? std::optional<int>(typed->code) : std::nullopt);
    shown_ = Showing();
    EditOK->setEnabled(typed.has_value());
}

std::optional<int> TEditForm::SelectedType() const {
    const int index = TypeTXCombo->currentIndex();
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

// A new type discards the code typed so far; picking the same type again keeps it.
void TEditForm::TypeTXComboChange(int index) {
    if (code_->Type() == index) return;
    EditOK->setEnabled(true);
    code_->SetType(index);
    code_->Show(std::nullopt);
}

void TEditForm::EditOKClick() {
    code_->Commit();
    for (QSpinBox* box : {FloorEdit, RoomEdit, BedEdit, PagerEdit}) box->interpretText();
    const std::optional<int> code = code_->Code();
    if (Showing() == shown_) {  // as it opened: the entry keeps what the boxes cannot show
        accept();
        return;
    }
    if (!code) {
        config_.Change(windowTitle().toStdString(), [this](TIOBuffer& image) { image.Transmitter(number_).Clear(); });
        accept();
        return;
    }
    if (const int duplicate = FindDuplicateCode(config_.image, *code, number_, SelectedType())) {
        RefuseDuplicate(prompter_, lang_, duplicate);
        code_->SelectCode();
        return;  // the dialog stays as the user left it
    }
    StoreEntry(*code);
    accept();
}

TEditForm::Shown TEditForm::Showing() const {
    return {SelectedType(), code_->Code(),       FloorEdit->value(), RoomEdit->value(),
            BedEdit->value(), PagerEdit->value(), EditNumZ->text()};
}

// The values are taken from the boxes whether they are shown or not.
void TEditForm::StoreEntry(int code) {
    const int type = TypeTXCombo->currentIndex();
    const std::string extNumber = StoredExtNumber(Utf8ToCp1252(EditNumZ->text().toStdString()));
    config_.Change(windowTitle().toStdString(), [&](TIOBuffer& image) {
        TransmitterRecord& entry = image.Transmitter(number_);
        entry.IDCode = EncodeIDCode(type, code);
        entry.Floor = FloorEdit->value();
        entry.Room = RoomEdit->value();
        entry.PagerBed = PackPagerBed(BedEdit->value(), PagerEdit->value());
        entry.ExtNumber.Assign(extNumber);
    });
}

bool TEditForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && hint_) {
        if (watched == TypeTXCombo) hint_(QString());
        if (auto* box = qobject_cast<QSpinBox*>(watched))
            hint_(ValueRangeHint(lang_, box->maximum()));
    }
    if (watched == EditNumZ) {
        if (event->type() == QEvent::MouseButtonRelease && selectAllOnClick_) {
            EditNumZ->selectAll();
            selectAllOnClick_ = false;
        }
        if (event->type() == QEvent::FocusOut) selectAllOnClick_ = true;
    }
    return QDialog::eventFilter(watched, event);
}

bool EditTransmitter(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter, HintSink hint) {
    TEditForm form(parent, config, number, lang, prompter, std::move(hint));
    return form.exec() == QDialog::Accepted;
}

}  // namespace wex
