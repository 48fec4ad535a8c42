#include "files/qt/FileIOForm.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QTreeView>

#include "lang/Wexlang.h"
#include "lang/WexlangBackup.h"
#include "lang/WexlangCsv.h"
#include "widgets/Named.h"

namespace wex {
namespace {

const QString kWexFilter = "Zorvalink 4 (*.wex)";
const QString kZlmFilter = "Zorvalink MainUnit ZL3 (*.zlm)";

// Non-native so that the program behaves, and can be tested, alike on every platform. The
// overwrite question is the program's own, asked by the caller. Qt's dialog has no "open as
// read-only" box, so there is nothing to hide.
QFileDialog* MakeDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode, const char* suffix) {
    auto* dialog = Named<QFileDialog>(name, parent);
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    return dialog;
}

// The dialogs' owner is hidden, so Qt would place them over it, in the screen's corner: centre
// them over the window in use instead, or on the screen when none is. A dialog that was never
// shown has no frame yet; it will get one like the window's.
void CentreOverActiveWindow(QFileDialog* dialog) {
    const QWidget* active = QApplication::activeWindow();
    QRect frame = dialog->frameGeometry();
    if (!active) {
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    } else {
        const QRect inner = active->geometry(), outer = active->frameGeometry();
        if (frame == dialog->geometry())
            frame += QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                              outer.bottom() - inner.bottom());
        frame.moveCenter(outer.center());
    }
    dialog->move(frame.topLeft());
}

std::optional<QString> Run(QFileDialog* dialog, const QString& title, const QString& lastOpenSavePath) {
    dialog->setWindowTitle(title);
    dialog->setDirectory(lastOpenSavePath.isEmpty() ? QCoreApplication::applicationDirPath() : lastOpenSavePath);
    CentreOverActiveWindow(dialog);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    // Qt's dialog answers with '/'; the path is stored and shown as the system writes it
    // (C:\Configs\site1.wex on Windows), like the paths already in users' settings.
    return QDir::toNativeSeparators(dialog->selectedFiles().first());
}

std::optional<QString> Run(QFileDialog* dialog, const char* title, const QString& lastOpenSavePath) {
    return Run(dialog, QString::fromUtf8(title), lastOpenSavePath);
}

// A menu command's caption as a dialog's title: without its mnemonic and its dots.
QString CommandTitle(const char* caption) {
    QString title = QString::fromUtf8(caption).remove('&');
    if (title.endsWith("...")) title.chop(3);
    return title;
}

constexpr int kModifiedColumn = 3;  // the file list's "Date Modified"

// The CSV filter speaks the language of the moment.
QFileDialog* CsvDialog(QFileDialog* dialog, const lang::CsvTexts& csv) {
    dialog->setNameFilters({QString::fromUtf8(csv.FileFilter)});
    return dialog;
}

}  // namespace

TFileIOForm::TFileIOForm(QWidget* parent) : QWidget(parent) { hide(); }

QFileDialog* TFileIOForm::FileOpenDialog() {
    if (!fileOpenDialog_) {
        fileOpenDialog_ = MakeDialog(this, "FileOpenDialog", QFileDialog::AcceptOpen, "zl4");
        fileOpenDialog_->setNameFilters({kWexFilter, kZlmFilter});
    }
    return fileOpenDialog_;
}

QFileDialog* TFileIOForm::FileSaveDialog() {
    if (!fileSaveDialog_) {
        fileSaveDialog_ = MakeDialog(this, "FileSaveDialog", QFileDialog::AcceptSave, "wex");
        fileSaveDialog_->setNameFilters({kWexFilter});
    }
    return fileSaveDialog_;
}

QFileDialog* TFileIOForm::CsvOpenDialog() {
    if (!csvOpenDialog_) csvOpenDialog_ = MakeDialog(this, "CsvOpenDialog", QFileDialog::AcceptOpen, "csv");
    return csvOpenDialog_;
}

QFileDialog* TFileIOForm::CsvSaveDialog() {
    if (!csvSaveDialog_) csvSaveDialog_ = MakeDialog(this, "CsvSaveDialog", QFileDialog::AcceptSave, "csv");
    return csvSaveDialog_;
}

// The newest backup heads the list: it is sorted on the files' dates, newest first.
QFileDialog* TFileIOForm::BackupOpenDialog() {
    if (!backupOpenDialog_) {
        backupOpenDialog_ = MakeDialog(this, "BackupOpenDialog", QFileDialog::AcceptOpen, "wex");
        backupOpenDialog_->setNameFilters({kWexFilter});
        backupOpenDialog_->setViewMode(QFileDialog::Detail);
        if (auto* list = backupOpenDialog_->findChild<QTreeView*>()) list->sortByColumn(kModifiedColumn, Qt::DescendingOrder);
    }
    return backupOpenDialog_;
}

std::optional<QString> TFileIOForm::RunOpenDialog(int lang, const QString& lastOpenSavePath) {
    return Run(FileOpenDialog(), lang::FileDialogs(lang).OpenTitle, lastOpenSavePath);
}

std::optional<QString> TFileIOForm::RunSaveDialog(int lang, const QString& lastOpenSavePath) {
    FileSaveDialog()->selectFile("Settings.wex");
    return Run(FileSaveDialog(), lang::FileDialogs(lang).SaveTitle, lastOpenSavePath);
}

std::optional<QString> TFileIOForm::RunOtherDialog(Prompter::OtherFile kind, int lang,
                                                   const QString& lastOpenSavePath) {
    const lang::CsvTexts& csv = lang::Csv(lang);
    switch (kind) {
    case Prompter::OtherFile::Compare:
        return Run(FileOpenDialog(), lang::FileDialogs(lang).OpenCompareTitle, lastOpenSavePath);
    case Prompter::OtherFile::CsvImport: return Run(CsvDialog(CsvOpenDialog(), csv), csv.ImportStep, lastOpenSavePath);
    case Prompter::OtherFile::CsvExport: return Run(CsvDialog(CsvSaveDialog(), csv), csv.ExportTitle, lastOpenSavePath);
    case Prompter::OtherFile::Backup:
        return Run(BackupOpenDialog(), CommandTitle(lang::Backup(lang).OpenBackup), lastOpenSavePath);
    }
    return std::nullopt;
}

}  // namespace wex
