#pragma once
// Wexeditq: the dialog that sets, changes or clears the code of one acknowledgement transmitter.
#include <QDialog>

#include "dialogs/CodeFields.h"
#include "model/Configuration.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wex {

class TQuitForm : public QDialog {
    Q_OBJECT
public:
    // Edits QuitTransmitters[number] (1..32) of `config`.
    TQuitForm(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter, HintSink hint);

    QGroupBox* QuitGroup;
    QLabel* CodeLabel;
    QLineEdit* CodeEdit;
    QLabel* NCodeLabel;
    QLineEdit* NCodeEdit;
    QPushButton* QuitOK;
    QPushButton* AbanButton;

public slots:
    // Stores the code, clears the entry when none is given, or refuses a code in use and stays open.
    void QuitOKClick();

private:
    Configuration& config_;
    int number_;
    int lang_;
    Prompter& prompter_;
    CodeFields* code_;
};

// Shows the dialog for QuitTransmitters[number] until it is closed; true when closed with OK.
bool EditQuitTransmitter(QWidget* parent, Configuration& config, int number, int lang, Prompter& prompter,
                         HintSink hint);

}  // namespace wex
