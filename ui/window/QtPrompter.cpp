#include "ui/window/QtPrompter.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "dialogs/Wexdiff.h"
#include "dialogs/Wexmess.h"
#include "dialogs/Wexpwd.h"
#include "dialogs/Wextime.h"
#include "files/qt/FileIOForm.h"
#include "lang/Wexlang.h"
#include "report/qt/ReportFileDialog.h"

namespace wex {

void QtPrompter::Attach(QWidget& parent, TFileIOForm& fileForms) {
    parent_ = &parent;
    fileForms_ = &fileForms;
}

bool QtPrompter::Confirm(const QString& caption, const QString& message, const QString& okCaption, bool beep,
                         const QString& cancelCaption) {
    return AskConfirm(parent_, caption, message, okCaption, beep, cancelCaption);
}

bool QtPrompter::ConfirmOkCancel(const QString& title, const QString& message) {
    return QMessageBox::question(parent_, title, message, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void QtPrompter::Information(const QString& title, const QString& message) {
    QMessageBox::information(parent_, title, message);
}

void QtPrompter::Error(const QString& title, const QString& message) { QMessageBox::critical(parent_, title, message); }

// Shown over the dialog that asked, which stays open behind it.
void QtPrompter::Warning(const QString& title, const QString& message) {
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox::warning(modal ? modal : parent_, title, message);
}

bool QtPrompter::AccessCode(int lang, const QString& accessCode) { return AskAccessCode(parent_, lang, accessCode); }

std::optional<QString> QtPrompter::OpenFileName(int lang, const QString& folder) {
    return fileForms_->RunOpenDialog(lang, folder);
}

std::optional<QString> QtPrompter::SaveFileName(int lang, const QString& folder) {
    return fileForms_->RunSaveDialog(lang, folder);
}

std::optional<QString> QtPrompter::OtherFileName(OtherFile kind, int lang, const QString& folder) {
    return fileForms_->RunOtherDialog(kind, lang, folder);
}

std::optional<QString> QtPrompter::ReportFileName(int lang, const QString& folder, const QString& suggestedName) {
    return report::RunReportFileDialog(parent_, lang, folder, suggestedName);
}

bool QtPrompter::Overwrite(int lang, const QString& path) {
    const lang::FileDialogTexts& t = lang::FileDialogs(lang);
    return Confirm(QFileInfo(path).fileName().toLower(), QString::fromUtf8(t.OverwriteQuestion), QString::fromUtf8(t.Yes),
                   true, QString::fromUtf8(t.No));
}

bool QtPrompter::SetDateAndTime(int lang) {
    TTimeForm dialog(parent_, lang);
    clockDialog_ = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    clockDialog_ = nullptr;
    return accepted;
}

void QtPrompter::ShowClocks(const QString& pcTime, const QString& zlClock) {
    if (clockDialog_) clockDialog_->ShowClocks(pcTime, zlClock);
}

void QtPrompter::ShowDifferences(int lang, const QString& heading, const QStringList& lines) {
    ShowDifferencesDialog(parent_, lang, heading, lines);
}

void QtPrompter::Beep() { QApplication::beep(); }

}  // namespace wex
