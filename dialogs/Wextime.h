#pragma once
// The clock dialog: PC and controller clocks side by side before the controller's clock is set.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

namespace wex {

class TTimeForm : public QDialog {
    Q_OBJECT
public:
    TTimeForm(QWidget* parent, int lang);  // both clocks start empty

    // Called on each status datagram while the dialog is open.
    void ShowClocks(const QString& pc, const QString& zl);

    QGroupBox* TimeBox;
    QLabel* PCLabel;
    QLabel* PCTime;
    QLabel* ZLinkLabel;
    QLabel* ZLinkTime;
    QPushButton* TimeOK;
    QPushButton* AbanButton;
};

}  // namespace wex
