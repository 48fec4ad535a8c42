#pragma once
// The list of differences found by comparing the configuration with a file or with the controller.
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace wex {

class TDiffForm : public QDialog {
    Q_OBJECT
public:
    TDiffForm(QWidget* parent, int lang, const QString& heading, const QStringList& lines);

    QLabel* DiffLabel;
    QListWidget* DiffList;
    QPushButton* DiffOK;
};

void ShowDifferencesDialog(QWidget* parent, int lang, const QString& heading, const QStringList& lines);

}  // namespace wex
