#pragma once
// The access-code prompt that unlocks the choice of local acknowledgement with access code.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace wex {

class TPwdForm : public QDialog {
    Q_OBJECT
public:
    TPwdForm(QWidget* parent, int lang);

    // True when PwdOK closed the dialog and the typed text is the code, in full and in the same case.
    bool CodeAccepted(const QString& accessCode) const;

    QGroupBox* PwdGroup;
    QLineEdit* PwdEdit;
    QPushButton* PwdOK;
};

// Opens with an empty field and the information beep.
bool AskAccessCode(QWidget* parent, int lang, const QString& accessCode);

}  // namespace wex
