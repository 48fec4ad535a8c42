#include "dialogs/Wexeditq.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/EntryFields.h"
#include "lang/Wexlang.h"
#include "model/RadioCode.h"
#include "widgets/ButtonRow.h"
#include "widgets/Named.h"

namespace wex {
namespace {

std::int16_t& Entry(TIOBuffer& image, int number) { return image.QuitTransmitters.at(static_cast<std::size_t>(number - 1)); }

}  // namespace

TQuitForm::TQuitForm(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter, HintSink hint)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      QuitGroup(Named<QGroupBox>("QuitGroup", this)),
      CodeLabel(FieldLabel("CodeLabel", QString::fromUtf8(lang::Editors(lang).CodeLabel), QuitGroup)),
      CodeEdit(FieldEdit("CodeEdit", QuitGroup)),
      NCodeLabel(FieldLabel("NCodeLabel", QString::fromUtf8(lang::Editors(lang).NCodeLabel), QuitGroup)),
      NCodeEdit(FieldEdit("NCodeEdit", QuitGroup)),
      QuitOK(OkButton("QuitOK", this)),
      AbanButton(AbandonButton(lang, this)),
      config_(config),
      number_(number),
      lang_(lang),
      prompter_(prompter),
      code_(new CodeFields(CodeEdit, NCodeEdit, lang, std::move(hint), this)) {
    setWindowTitle(QString::fromUtf8(lang::Editors(lang).EditQuittanceCaption) + QString::number(number));
    auto* fields = new QGridLayout(QuitGroup);
    fields->addWidget(CodeLabel, 0, 0);
    fields->addWidget(CodeEdit, 0, 1);
    fields->addWidget(NCodeLabel, 1, 0);
    fields->addWidget(NCodeEdit, 1, 1);
    CodeLabel->setBuddy(CodeEdit);
    NCodeLabel->setBuddy(NCodeEdit);
    FitCodeText(CodeEdit);
    FitCodeText(NCodeEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(QuitGroup);
    layout->addLayout(ButtonRow(QuitOK, AbanButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(CodeEdit, NCodeEdit);
    setTabOrder(NCodeEdit, QuitOK);
    setTabOrder(QuitOK, AbanButton);

    // Acknowledgement transmitters hold bare eight-switch codes: the K52/K54 range and notation.
    code_->SetType(kTypeK52);
    const int stored = static_cast<std::uint16_t>(Entry(config.image, number));
    code_->Show(stored == 0xFFFF ? std::nullopt : std::optional<int>(stored));
    code_->SelectCode();

    QuitOK->setDefault(true);
    connect(QuitOK, &QPushButton::clicked, this, &TQuitForm::QuitOKClick);
    connect(AbanButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TQuitForm::QuitOKClick() {
    code_->Commit();
    const std::optional<int> code = code_->Code();
    // Type none: the code clashes with K52/K54 transmitters and the other acknowledgement transmitters.
    if (code) {
        if (const int duplicate = FindDuplicateCode(config_.image, *code, kTransmitterCount + number_, std::nullopt)) {
            RefuseDuplicate(prompter_, lang_, duplicate);
            code_->SelectCode();
            return;  // the dialog stays as the user left it
        }
    }
    config_.Change(windowTitle().toStdString(), [&](TIOBuffer& image) {
        Entry(image, number_) = code ? static_cast<std::int16_t>(*code) : kEmptyCode;
    });
    accept();
}

bool EditQuitTransmitter(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter,
                         HintSink hint) {
    TQuitForm form(parent, config, number, lang, prompter, std::move(hint));
    return form.exec() == QDialog::Accepted;
}

}  // namespace wex
