// The file commands: New, Open, Open backup, the recent files, Save and Save As, and the
// save-changes question.
#include <QDir>
#include <QFileInfo>

#include "files/Backups.h"
#include "lang/Wexlang.h"
#include "session/BusyCursor.h"
#include "session/Session.h"
#include "session/UndoHistory.h"

namespace wex {

// There is no cancel: whatever the answer, the command goes on. Yes runs the Save command, so the
// window shows the file written even where the command that asked redraws nothing (programming).
void Session::AskSaveChanges() {
    if (!config_.IsModified()) return;
    const lang::EditorTexts& texts = lang::Editors(Lang());
    const lang::SettingsTexts& buttons = lang::Settings(Lang());
    if (prompter_.Confirm(texts.DataModified, texts.SaveQuestion, buttons.Yes, true, buttons.No)) Save();
}

void Session::New() {
    if (!Allows().replace) return;
    AskSaveChanges();
    Renew();
}

void Session::Renew() {
    history_->Clear();
    FreshImage();
}

// The display rules are already applied, so that the image counts as unmodified.
void Session::FreshImage() {
    config_.Renew(Lang());
    files_.ClearFileName();
    emit imageReplaced();
    emit datesCleared();
    emit fileNameChanged();
}

void Session::Open() {
    if (!Allows().replace) return;
    AskSaveChanges();
    const std::optional<QString> path =
        prompter_.OpenFileName(Lang(), QString::fromStdString(settings_.LastOpenSavePath));
    if (path) settings_.LastOpenSavePath = FolderOf(path->toStdString());
    AfterOpen(path && Load(path->toStdString()));
}

// Unlike Open, the backup is chosen before the save-changes question: a cancel changes nothing,
// and a backup that cannot be loaded leaves the configuration as it was, as a failed load leaves
// the image. The folder is made here, so that the dialog opens in it even before the first backup.
void Session::OpenBackup() {
    if (!Allows().replace) return;
    const QString folder = QString::fromStdString(BackupsFolder());
    QDir().mkpath(folder);
    const std::optional<QString> path =
        prompter_.OtherFileName(Prompter::OtherFile::Backup, Lang(), QDir::toNativeSeparators(folder));
    if (!path) return;
    AskSaveChanges();
    if (Load(path->toStdString())) AfterOpen(true);
}

void Session::OpenRecent(int tag) {
    if (!Allows().replace) return;
    // Taken before the question: saving through Save As there would reorder the recent files.
    const std::string path = tag == 1 ? settings_.Last1 : settings_.Last2;
    AskSaveChanges();
    AfterOpen(Load(path));
}

bool Session::Load(const std::string& path) {
    return Succeeded(WhileBusy([&] { return files_.LoadConfigFile(path); }));
}

// A file from the desktop was not chosen in this window: a failure says which file it was.
bool Session::LoadFromDesktop(const QString& path) {
    const FileResult result = WhileBusy([&] { return files_.LoadConfigFile(path.toStdString()); });
    if (!result.Ok())
        prompter_.Information(kProgramTitle,
                              QDir::toNativeSeparators(path) + ": " + QString::fromStdString(result.message));
    return result.Ok();
}

void Session::AfterOpen(bool loaded) {
    if (!loaded) {
        Renew();  // the question has been answered already
        return;
    }
    history_->Clear();
    emit imageReplaced();
    emit fileNameChanged();
    emit stampsChanged();
}

void Session::Save() {
    SaveOrSaveAs();
    AfterSave();
}

void Session::SaveAs() {
    SaveAsOnly();
    AfterSave();
}

void Session::SaveOrSaveAs() {
    const FileResult result = WhileBusy([this] { return files_.SaveConfigFile(false); });
    if (result.status == FileStatus::NeedsSaveAs)
        SaveAsOnly();
    else
        Succeeded(result);
}

void Session::SaveAsOnly() {
    files_.MarkV51();
    const std::optional<QString> path =
        prompter_.SaveFileName(Lang(), QString::fromStdString(settings_.LastOpenSavePath));
    if (!path) return;
    settings_.LastOpenSavePath = FolderOf(path->toStdString());
    if (QFileInfo::exists(*path) && !prompter_.Overwrite(Lang(), *path)) return;
    Succeeded(WhileBusy([&] { return files_.SaveConfigFileAs(path->toStdString()); }));
}

void Session::AfterSave() {
    history_->MarkSaved();
    emit fileNameChanged();
    emit stampsChanged();
}

// File errors are shown in English whatever the interface language.
bool Session::Succeeded(const FileResult& result) {
    if (!result.Ok()) prompter_.Information(kProgramTitle, QString::fromStdString(result.message));
    return result.Ok();
}

}  // namespace wex
