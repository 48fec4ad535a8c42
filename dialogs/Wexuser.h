#pragma once
// The project notes: three free lines kept in the image.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "model/Configuration.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wex {

class TUserForm : public QDialog {
    Q_OBJECT
public:
    // Entering a field writes its length hint through `setMessPanel`.
    TUserForm(QWidget* parent, Configuration& config, int lang, std::function<void(const QString&)> setMessPanel);

    QGroupBox* UserGroup;
    QLabel* UserLabel1;
    QLabel* UserLabel2;
    QLabel* UserLabel3;
    QLineEdit* UserEdit1;
    QLineEdit* UserEdit2;
    QLineEdit* UserEdit3;
    QPushButton* UserOK;
    QPushButton* AbanButton;

public slots:
    void UserOKClick();  // stores the three fields as one change, then closes

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, 3> Edits() const { return {UserEdit1, UserEdit2, UserEdit3}; }

    Configuration& config_;
    QString hint_;
    std::function<void(const QString&)> setMessPanel_;
};

// True when OK stored the fields; Cancel leaves them as they were.
bool EditNotes(QWidget* parent, Configuration& config, int lang, std::function<void(const QString&)> setMessPanel);

}  // namespace wex
