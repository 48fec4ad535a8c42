#include "dialogs/Wexnight.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeEdit>

#include "widgets/ButtonRow.h"
#include "widgets/CaptionWidth.h"
#include "widgets/Named.h"
#include "widgets/Prompter.h"
#include "model/DayTime.h"
#include "model/ValueTexts.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

QTime ToQTime(double dayTime) {
    const CivilDateTime c = DecodeDateTime(dayTime);
    return QTime(c.hour, c.minute, c.second);
}

double FromQTime(const QTime& time) { return EncodeTime(time.hour(), time.minute(), time.second()); }

// A picker left at the time it was shown keeps the stored value, which may hold a fraction of a
// second that the picker does not show.
double PickedTime(const QTimeEdit* picker, double stored) {
    return picker->time() == ToQTime(stored) ? stored : FromQTime(picker->time());
}

QTimeEdit* MakePicker(QWidget* parent, const char* name, double dayTime) {
    auto* picker = Named<QTimeEdit>(name, ToQTime(dayTime), parent);
    picker->setDisplayFormat("HH:mm:ss");
    return picker;
}

}  // namespace

bool GetNightTimes(TIOBuffer& image, double from, double to) {
    if (from == to) return false;
    image.NightStart = from;
    image.NightEnd = to;
    return true;
}

QString NightPanelText(const TIOBuffer& image, int byNightIndex, int lang) {
    if (byNightIndex == 0) return QString::fromUtf8(lang::Night(lang).NotAvailable);
    return QString::fromStdString(NightWindowText(image, lang));
}

TNightForm::TNightForm(QWidget* parent, Configuration& config, int lang)
    : QDialog(parent),
      FromTimeLabel(Named<QLabel>("FromTimeLabel", QString::fromUtf8(lang::Night(lang).FromTimeLabel), this)),
      FromDateTimePicker(MakePicker(this, "FromDateTimePicker", config.image.NightStart)),
      ToTimeLabel(Named<QLabel>("ToTimeLabel", QString::fromUtf8(lang::Night(lang).ToTimeLabel), this)),
      ToDateTimePicker(MakePicker(this, "ToDateTimePicker", config.image.NightEnd)),
      NightOK(Named<QPushButton>("NightOK", QString::fromUtf8(lang::Night(lang).NightOK), this)),
      NightCancel(Named<QPushButton>("NightCancel", QString::fromUtf8(lang::Night(lang).NightCancel), this)),
      showMessage([this](const QString& text) { QMessageBox::information(this, windowTitle(), text); }),
      config_(config),
      lang_(lang) {
    setWindowTitle(QString::fromUtf8(lang::Night(lang).Caption));
    NightOK->setDefault(true);
    connect(NightOK, &QPushButton::clicked, this, &TNightForm::NightOKClick);
    connect(NightCancel, &QPushButton::clicked, this, &QDialog::reject);

    QHBoxLayout* buttons = ButtonRow(NightOK, NightCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(FromTimeLabel, 0, 0);
    layout->addWidget(FromDateTimePicker, 0, 1);
    layout->addWidget(ToTimeLabel, 1, 0);
    layout->addWidget(ToDateTimePicker, 1, 1);
    FromTimeLabel->setBuddy(FromDateTimePicker);
    ToTimeLabel->setBuddy(ToDateTimePicker);
    layout->addLayout(buttons, 2, 0, 1, 2);
    FixSizeForCaption(this);
}

void TNightForm::NightOKClick() {
    const double from = PickedTime(FromDateTimePicker, config_.image.NightStart);
    const double to = PickedTime(ToDateTimePicker, config_.image.NightEnd);
    if (from != to) {
        config_.Change(windowTitle().toStdString(), [&](TIOBuffer& image) { GetNightTimes(image, from, to); });
        accept();
        return;
    }
    QApplication::beep();
    showMessage(QString::fromUtf8(lang::Night(lang_).InvalidTimes));
}

bool AskTime(QWidget* parent, Configuration& config, int lang, Prompter& prompter) {
    TNightForm form(parent, config, lang);
    form.showMessage = [&prompter](const QString& text) { prompter.Information(kProgramTitle, text); };
    return form.exec() == QDialog::Accepted;
}

}  // namespace wex
