// The file commands: New, Open, the recent files, Save and Save As, and the save-changes question.
#include <QFileInfo>
#include <QLabel>

#include "ui/BusyCursor.h"
#include "widgets/Prompter.h"
#include "ui/pages/StatisticsPage.h"
#include "lang/Wexlang.h"
#include "ui/UndoHistory.h"
#include "ui/Wexmain.h"

namespace wex {

// There is no cancel: whatever the answer, the command goes on. Yes runs the Save command, so the
// window shows the file written even where the command that asked redraws nothing (programming).
void TMainForm::AskSaveChanges() {
    if (!config_.IsModified()) return;
    const lang::EditorTexts& texts = lang::Editors(Lang());
    const lang::SettingsTexts& buttons = lang::Settings(Lang());
    if (prompter_.Confirm(texts.DataModified, texts.SaveQuestion, buttons.Yes, true, buttons.No)) SaveFileClick();
}

void TMainForm::NewConfiguration() {
    AskSaveChanges();
    config_.Renew(Lang());
    history_->Clear();
    DisplayConfiguration();
    files_.ClearFileName();
    StatisticsSheet->ClearDates();
    ShowFileName();
}

void TMainForm::NewFileClick() { NewConfiguration(); }

void TMainForm::OpenFileClick() {
    AskSaveChanges();
    const std::optional<QString> path =
        prompter_.OpenFileName(Lang(), QString::fromStdString(settings_.LastOpenSavePath));
    if (path) settings_.LastOpenSavePath = FolderOf(path->toStdString());
    AfterOpen(path && Load(path->toStdString()));
}

void TMainForm::LastFileClick(int tag) {
    // Taken before the question: saving through Save As there would reorder the recent files.
    const std::string path = tag == 1 ? settings_.Last1 : settings_.Last2;
    AskSaveChanges();
    AfterOpen(Load(path));
}

bool TMainForm::Load(const std::string& path) {
    return Succeeded(WhileBusy([&] { return files_.LoadConfigFile(path); }));
}

void TMainForm::AfterOpen(bool loaded) {
    if (!loaded) {
        // The question has been answered already; New must not ask it again.
        config_.TakeSnapshot();
        NewConfiguration();
        return;
    }
    history_->Clear();
    DisplayConfiguration();
    ShowFileName();
    StatisticsSheet->ShowModified(config_.image, settings_.DatUS);
    StatisticsSheet->ShowProgrammed(config_.image, settings_.DatUS);
}

void TMainForm::SaveFileClick() {
    Save();
    AfterSave();
}

void TMainForm::SaveFileAsClick() {
    SaveAs();
    AfterSave();
}

void TMainForm::Save() {
    const FileResult result = WhileBusy([this] { return files_.SaveConfigFile(false); });
    if (result.status == FileStatus::NeedsSaveAs)
        SaveAs();
    else
        Succeeded(result);
}

void TMainForm::SaveAs() {
    files_.MarkV51();
    const std::optional<QString> path =
        prompter_.SaveFileName(Lang(), QString::fromStdString(settings_.LastOpenSavePath));
    if (!path) return;
    settings_.LastOpenSavePath = FolderOf(path->toStdString());
    if (QFileInfo::exists(*path) && !prompter_.Overwrite(Lang(), *path)) return;
    Succeeded(WhileBusy([&] { return files_.SaveConfigFileAs(path->toStdString()); }));
}

void TMainForm::AfterSave() {
    history_->MarkSaved();
    ShowFileName();
    StatisticsSheet->ShowModified(config_.image, settings_.DatUS);
}

// File errors are shown in English whatever the interface language.
bool TMainForm::Succeeded(const FileResult& result) {
    if (!result.Ok()) prompter_.Information(kProgramTitle, QString::fromStdString(result.message));
    return result.Ok();
}

void TMainForm::ShowFileName() {
    ShowMessFileName();
    FileValueLabel->setText(QString::fromStdString(FileNameOf(files_.CurrentFileName())));
}

void TMainForm::ShowMessFileName() {
    const QString path = QString::fromStdString(files_.CurrentFileName());
    MessPanel->setText(" " + path.toLower());
    MessPanel->setToolTip(path);
}

}  // namespace wex
