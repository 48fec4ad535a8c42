#pragma once
// The about box: program version and the maker's address.
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace wex {

// A version text as four decimal numbers joined by points; missing or non-numeric parts are 0.
QString FourPartVersion(const QString& version);

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // The version shown is the application version the program set at start.
    TAboutForm(QWidget* parent, int lang);

    QLabel* SoftwareVersionLabel;
    QLabel* SoftwareVersion;
    QLabel* WebSiteLabel;
    QFrame* AddressPanel;  // the maker's address around WebSiteLabel
    QPushButton* OkButton;
};

void ShowAbout(QWidget* parent, int lang);

}  // namespace wex
