#pragma once
// The open and save dialogs of the configuration files and of the transmitter CSV files.
#include <QString>
#include <QWidget>
#include <optional>

#include "widgets/Prompter.h"

class QFileDialog;

namespace wex {

// An invisible form that owns the file dialogs, so each keeps its state between uses. A dialog is
// built when first asked for: the four of them take longer to build than the whole main window.
class TFileIOForm : public QWidget {
    Q_OBJECT
public:
    explicit TFileIOForm(QWidget* parent = nullptr);

    // Both start in `lastOpenSavePath`, or in the program's folder when it is empty.
    // The chosen full path with the system's separators, or nothing when cancelled.
    std::optional<QString> RunOpenDialog(int lang, const QString& lastOpenSavePath);
    std::optional<QString> RunSaveDialog(int lang, const QString& lastOpenSavePath);
    // The file to compare with (the open dialog under its own title), the two CSV dialogs and the
    // controller backups.
    std::optional<QString> RunOtherDialog(Prompter::OtherFile kind, int lang, const QString& lastOpenSavePath);

    QFileDialog* FileOpenDialog();
    QFileDialog* FileSaveDialog();
    QFileDialog* CsvOpenDialog();
    QFileDialog* CsvSaveDialog();
    QFileDialog* BackupOpenDialog();

private:
    QFileDialog* fileOpenDialog_ = nullptr;
    QFileDialog* fileSaveDialog_ = nullptr;
    QFileDialog* csvOpenDialog_ = nullptr;
    QFileDialog* csvSaveDialog_ = nullptr;
    QFileDialog* backupOpenDialog_ = nullptr;
};

}  // namespace wex
