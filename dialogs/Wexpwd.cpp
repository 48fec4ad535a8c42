#include "dialogs/Wexpwd.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/Named.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

constexpr int kCodeLength = 10;

}  // namespace

TPwdForm::TPwdForm(QWidget* parent, int lang)
    : QDialog(parent),
      PwdGroup(Named<QGroupBox>("PwdGroup", QString::fromUtf8(lang::Main(lang).PwdGroup), this)),
      PwdEdit(Named<QLineEdit>("PwdEdit", PwdGroup)),
      PwdOK(Named<QPushButton>("PwdOK", "OK", this)) {
    setWindowTitle(PwdGroup->title());
    PwdEdit->setMaxLength(kCodeLength);
    PwdEdit->setEchoMode(QLineEdit::Password);
    PwdEdit->setStyleSheet("lineedit-password-character: 42");  // '*' whatever the style's own mask
    PwdOK->setDefault(true);
    connect(PwdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* groupLayout = new QVBoxLayout(PwdGroup);
    groupLayout->addWidget(PwdEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PwdGroup);
    layout->addWidget(PwdOK, 0, Qt::AlignHCenter);
}

bool TPwdForm::CodeAccepted(const QString& accessCode) const {
    return result() == QDialog::Accepted && PwdEdit->text() == accessCode;
}

bool AskAccessCode(QWidget* parent, int lang, const QString& accessCode) {
    TPwdForm form(parent, lang);
    QApplication::beep();
    form.exec();
    return form.CodeAccepted(accessCode);
}

}  // namespace wex
