#include "files/qt/FileIOForm.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "dialogs/Named.h"
#include "dialogs/Wexmess.h"
#include "ui/Wexlang.h"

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

std::optional<QString> Run(QFileDialog* dialog, const char* title, const QString& lastOpenSavePath) {
    dialog->setWindowTitle(QString::fromUtf8(title));
    dialog->setDirectory(lastOpenSavePath.isEmpty() ? QCoreApplication::applicationDirPath() : lastOpenSavePath);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return dialog->selectedFiles().first();
}

}  // namespace

TFileIOForm::TFileIOForm(QWidget* parent)
    : QWidget(parent),
      FileOpenDialog(MakeDialog(this, "FileOpenDialog", QFileDialog::AcceptOpen, "zl4")),
      FileSaveDialog(MakeDialog(this, "FileSaveDialog", QFileDialog::AcceptSave, "wex")) {
    hide();
    FileOpenDialog->setNameFilters({kWexFilter, kZlmFilter});
    FileSaveDialog->setNameFilters({kWexFilter});
}

std::optional<QString> TFileIOForm::RunOpenDialog(int lang, const QString& lastOpenSavePath) {
    return Run(FileOpenDialog, lang::FileDialogs(lang).OpenTitle, lastOpenSavePath);
}

std::optional<QString> TFileIOForm::RunSaveDialog(int lang, const QString& lastOpenSavePath) {
    FileSaveDialog->selectFile("Settings.wex");
    return Run(FileSaveDialog, lang::FileDialogs(lang).SaveTitle, lastOpenSavePath);
}

bool AskOverwrite(QWidget* parent, int lang, const QString& path) {
    const lang::FileDialogTexts& t = lang::FileDialogs(lang);
    return AskConfirm(parent, QFileInfo(path).fileName().toLower(), QString::fromUtf8(t.OverwriteQuestion),
                      QString::fromUtf8(t.Yes), true, QString::fromUtf8(t.No));
}

}  // namespace wex
