#pragma once
// The night-time window: when the controller's night deviation starts and ends.
#include <QDialog>
#include <QString>
#include <functional>

#include "model/Configuration.h"

class QLabel;
class QPushButton;
class QTimeEdit;

namespace wex {

class Prompter;

// Stores both times when they differ; returns whether they were stored.
bool GetNightTimes(TIOBuffer& image, double from, double to);

// The NightTimePanel text: "not available" while ByNightCombo is at index 0, else the window.
QString NightPanelText(const TIOBuffer& image, int byNightIndex, int lang);

class TNightForm : public QDialog {
    Q_OBJECT
public:
    TNightForm(QWidget* parent, Configuration& config, int lang);

    QLabel* FromTimeLabel;
    QTimeEdit* FromDateTimePicker;
    QLabel* ToTimeLabel;
    QTimeEdit* ToDateTimePicker;
    QPushButton* NightOK;
    QPushButton* NightCancel;

    // Raises the refusal of equal times; a plain message box unless replaced.
    std::function<void(const QString&)> showMessage;

public slots:
    void NightOKClick();  // stores both times as one change, or refuses equal times

private:
    Configuration& config_;
    int lang_;
};

// True when new times were stored; the refusal of equal times is shown by `prompter`.
bool AskTime(QWidget* parent, Configuration& config, int lang, Prompter& prompter);

}  // namespace wex
