#pragma once
// The yes/no message dialog behind every confirmation of the program.
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace wex {

class TMessForm : public QDialog {
    Q_OBJECT
public:
    // Caption and message are cut to 49 characters, the button captions to 10.
    TMessForm(QWidget* parent, const QString& caption, const QString& message, const QString& okCaption,
              const QString& cancelCaption);

    QLabel* MessLabel;
    QFrame* Bevel1;
    QPushButton* MessOK;
    QPushButton* MessAban;
};

// True when MessOK closed the dialog; the information beep sounds first when `beep` is set.
bool AskConfirm(QWidget* parent, const QString& caption, const QString& message, const QString& okCaption,
                bool beep, const QString& cancelCaption);

}  // namespace wex
