#include "dialogs/CodeFields.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>

#include "dialogs/EntryHints.h"
#include "lang/WexlangTransmitters.h"
#include "model/RadioCode.h"
#include "model/TransmitterRules.h"
#include "widgets/Prompter.h"

namespace wex {
namespace {

constexpr int kCodeDigits = 4;
const QColor kGrey(192, 192, 192);

QString CodeNumber(std::optional<int> code) { return code ? QString::number(*code) : QString(); }

// Focus that moves to another window (a message box, the menu) does not leave the field.
bool LeavesField(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

CodeFields::CodeFields(QLineEdit* codeEdit, QLineEdit* nCodeEdit, int lang, HintSink hint, QObject* parent)
    : QObject(parent), codeEdit_(codeEdit), nCodeEdit_(nCodeEdit), lang_(lang), hint_(std::move(hint)) {
    codeEdit_->setMaxLength(kCodeDigits);
    nCodeEdit_->setMaxLength(kCodeTextLength);
    normalPalette_ = nCodeEdit_->palette();
    codeEdit_->installEventFilter(this);
    nCodeEdit_->installEventFilter(this);
}

void CodeFields::SetType(std::optional<int> type) {
    type_ = type;
    codeEdit_->setEnabled(type.has_value());
    nCodeEdit_->setEnabled(HasSwitchText(type));
    QPalette palette = normalPalette_;
    if (type == kTypeR27) palette.setColor(QPalette::Base, kGrey);
    nCodeEdit_->setPalette(palette);
}

void CodeFields::Show(std::optional<int> code) {
    code_ = code;
    codeEdit_->setText(CodeNumber(code));
    nCodeEdit_->setText(code && HasSwitchText(type_) ? QString::fromStdString(CodeToText(*code)) : QString());
}

void CodeFields::SelectCode() {
    codeEdit_->setFocus(Qt::OtherFocusReason);
    codeEdit_->selectAll();
}

void CodeFields::Commit() {
    LeaveIfEdited(codeEdit_);
    LeaveIfEdited(nCodeEdit_);
}

// A field left unedited keeps the code: the switch text of code 0 is empty, and reading that empty
// text back would drop the code of an entry the user only tabbed through.
void CodeFields::LeaveIfEdited(QLineEdit* field) {
    if (!field->isModified()) return;
    if (field == codeEdit_) CodeEditExit();
    if (field == nCodeEdit_) NCodeEditExit();
}

void CodeFields::CodeEditExit() { Show(DecimalCode(codeEdit_->text().toStdString(), type_)); }

// An empty code text leaves the decimal code empty too; any other is shown in its normal form.
void CodeFields::NCodeEditExit() { Show(SwitchTextCode(nCodeEdit_->text().toStdString())); }

bool CodeFields::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && hint_)
        hint_(watched == codeEdit_ ? CodeRangeHint(lang_, type_) : CodeTextHint(lang_));
    // A field being destroyed loses its focus too, when it is no longer a line edit.
    if (event->type() == QEvent::FocusOut && LeavesField(static_cast<QFocusEvent*>(event)))
        if (auto* field = qobject_cast<QLineEdit*>(watched)) LeaveIfEdited(field);
    return QObject::eventFilter(watched, event);
}

void RefuseDuplicate(Prompter& prompter, int lang, int duplicate) {
    prompter.Warning(kProgramTitle, QString::fromStdString(lang::DuplicateCodeMessage(lang, duplicate)));
}

}  // namespace wex
