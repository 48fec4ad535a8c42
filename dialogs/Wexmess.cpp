#include "dialogs/Wexmess.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ButtonRow.h"
#include "widgets/CaptionWidth.h"
#include "widgets/Named.h"

namespace wex {
namespace {

constexpr int kTextLength = 49;
constexpr int kButtonLength = 10;

}  // namespace

TMessForm::TMessForm(QWidget* parent, const QString& caption, const QString& message, const QString& okCaption,
                     const QString& cancelCaption)
    : QDialog(parent),
      MessLabel(Named<QLabel>("MessLabel", message.left(kTextLength), this)),
      Bevel1(Named<QFrame>("Bevel1", this)),
      MessOK(Named<QPushButton>("MessOK", okCaption.left(kButtonLength), this)),
      MessAban(Named<QPushButton>("MessAban", cancelCaption.left(kButtonLength), this)) {
    setWindowTitle(caption.left(kTextLength));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    MessOK->setDefault(true);
    connect(MessOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(MessAban, &QPushButton::clicked, this, &QDialog::reject);

    QHBoxLayout* buttons = ButtonRow(MessOK, MessAban);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MessLabel);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    FixSizeForCaption(this);
}

bool AskConfirm(QWidget* parent, const QString& caption, const QString& message, const QString& okCaption,
                bool beep, const QString& cancelCaption) {
    TMessForm form(parent, caption, message, okCaption, cancelCaption);
    if (beep) QApplication::beep();
    return form.exec() == QDialog::Accepted;
}

}  // namespace wex
