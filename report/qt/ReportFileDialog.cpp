#include "report/qt/ReportFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "lang/Wexlang.h"

namespace wex::report {

std::optional<QString> RunReportFileDialog(QWidget* parent, int lang, const QString& folder, const QString& suggestedName) {
    // Non-native like the program's other file dialogs, so it behaves alike on every platform.
    QFileDialog dialog(parent, QString::fromUtf8(lang::FileDialogs(lang).SaveTitle),
                       folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
    dialog.setObjectName("ReportSaveDialog");
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("PDF (*.pdf)");
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().first());  // as the system writes paths
}

}  // namespace wex::report
