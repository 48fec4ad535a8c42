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

public slots:
    // Every selected line onto the clipboard, in the list's order, one a line.
    void CopySelection() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void ShowDifferencesDialog(QWidget* parent, int lang, const QString& heading, const QStringList& lines);

}  // namespace wex
