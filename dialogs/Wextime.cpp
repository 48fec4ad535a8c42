#include "dialogs/Wextime.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ButtonRow.h"
#include "widgets/CaptionWidth.h"
#include "widgets/Named.h"
#include "lang/Wexlang.h"

namespace wex {

TTimeForm::TTimeForm(QWidget* parent, int lang)
    : QDialog(parent),
      TimeBox(Named<QGroupBox>("TimeBox", this)),
      PCLabel(Named<QLabel>("PCLabel", QString::fromUtf8(lang::Clock(lang).PCLabel), TimeBox)),
      PCTime(Named<QLabel>("PCTime", TimeBox)),
      ZLinkLabel(Named<QLabel>("ZLinkLabel", QString::fromUtf8(lang::Clock(lang).ZLinkLabel), TimeBox)),
      ZLinkTime(Named<QLabel>("ZLinkTime", TimeBox)),
      TimeOK(Named<QPushButton>("TimeOK", "OK", this)),
      AbanButton(Named<QPushButton>("AbanButton", QString::fromUtf8(lang::Clock(lang).AbanButton), this)) {
    setWindowTitle(QString::fromUtf8(lang::Clock(lang).Caption));
    TimeOK->setDefault(true);
    connect(TimeOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbanButton, &QPushButton::clicked, this, &QDialog::reject);

    // The clocks arrive once the dialog is shown; each keeps room for a whole date and time.
    for (QLabel* clock : {PCTime, ZLinkTime})
        clock->setMinimumWidth(clock->fontMetrics().horizontalAdvance("00/00/0000 00:00:00"));
    auto* clocks = new QGridLayout(TimeBox);
    clocks->addWidget(PCLabel, 0, 0);
    clocks->addWidget(PCTime, 0, 1);
    clocks->addWidget(ZLinkLabel, 1, 0);
    clocks->addWidget(ZLinkTime, 1, 1);
    PCLabel->setBuddy(PCTime);  // a screen reader names each clock by its label
    ZLinkLabel->setBuddy(ZLinkTime);
    QHBoxLayout* buttons = ButtonRow(TimeOK, AbanButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TimeBox);
    layout->addLayout(buttons);
    FixSizeForCaption(this);
}

void TTimeForm::ShowClocks(const QString& pc, const QString& zl) {
    PCTime->setText(pc);
    ZLinkTime->setText(zl);
}

}  // namespace wex
