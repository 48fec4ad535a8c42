// The main menu and the File menu's refresh when it opens.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/UndoHistory.h"
#include "ui/Wexmain.h"

namespace wex {
namespace {

QAction* AddItem(QMenu* menu, const QString& name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    return item;
}

template <class Handler>
QAction* AddItem(QMenu* menu, const QString& name, TMainForm* form, Handler handler) {
    QAction* item = AddItem(menu, name);
    QObject::connect(item, &QAction::triggered, form, handler);
    return item;
}

QMenu* AddMenu(QWidget* parent, const char* name) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

// A recent file shows only when there is one; '&' in a path is not a mnemonic.
void ShowLastFile(QAction* item, const std::string& path) {
    item->setVisible(!path.empty());
    item->setText(QString::fromStdString(LastFileCaption(path)).replace('&', "&&"));
}

}  // namespace

void TMainForm::BuildMenus() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    MainMenu1->addMenu(BuildFileMenu());
    MainMenu1->addMenu(BuildEditMenu());
    MainMenu1->addMenu(BuildProgrammingMenu());
    MainMenu1->addMenu(BuildConfigMenu());
    MainMenu1->addMenu(BuildHelpMenu());
    EnableLinkCommands(false);  // until the controller answers
}

QMenu* TMainForm::BuildFileMenu() {
    Fichier = AddMenu(this, "Fichier");
    NewFile = AddItem(Fichier, "NewFile", this, &TMainForm::NewFileClick);
    OpenFile = AddItem(Fichier, "OpenFile", this, &TMainForm::OpenFileClick);
    OpenBackup = AddItem(Fichier, "OpenBackup", this, &TMainForm::OpenBackupClick);
    SaveFile = AddItem(Fichier, "SaveFile", this, &TMainForm::SaveFileClick);
    SaveFileAs = AddItem(Fichier, "SaveFileAs", this, &TMainForm::SaveFileAsClick);
    Fichier->addSeparator();
    CompareFile = AddItem(Fichier, "CompareFile", this, &TMainForm::CompareFileClick);
    ExportCsv = AddItem(Fichier, "ExportCsv", this, &TMainForm::ExportCsvClick);
    ImportCsv = AddItem(Fichier, "ImportCsv", this, &TMainForm::ImportCsvClick);
    Fichier->addSeparator();
    PrintFile = AddItem(Fichier, "PrintFile", this, &TMainForm::PrintFileClick);
    Fichier->addSeparator();
    LastFile1 = AddItem(Fichier, "LastFile1", this, [this] { LastFileClick(1); });
    LastFile2 = AddItem(Fichier, "LastFile2", this, [this] { LastFileClick(2); });
    Exit = AddItem(Fichier, "Exit", this, &TMainForm::ExitClick);
    connect(Fichier, &QMenu::aboutToShow, this, &TMainForm::FichierClick);
    return Fichier;
}

QMenu* TMainForm::BuildEditMenu() {
    history_ = new UndoHistory(config_, [this] { DisplayConfiguration(); }, this);
    Edition = AddMenu(this, "Edition");
    Undo = history_->UndoAction();
    Redo = history_->RedoAction();
    Edition->addActions({Undo, Redo});
    addActions({Undo, Redo});  // their keys work wherever the window is active
    history_->TakeKeysIn(this);
    return Edition;
}

QMenu* TMainForm::BuildProgrammingMenu() {
    Commun = AddMenu(this, "Commun");
    ReadZL = AddItem(Commun, "ReadZL", this, &TMainForm::ReadZLClick);
    WriteZL = AddItem(Commun, "WriteZL", this, &TMainForm::WriteZLClick);
    VerifyZL = AddItem(Commun, "VerifyZL", this, &TMainForm::VerifyZLClick);
    TimeZL = AddItem(Commun, "TimeZL", this, &TMainForm::TimeZLClick);
    return Commun;
}

QMenu* TMainForm::BuildConfigMenu() {
    Config = AddMenu(this, "Config");
    CablePortCfg = AddMenu(Config, "CablePortCfg");
    Config->addMenu(CablePortCfg);
    QAction** ports[] = {&CableCom1, &CableCom2, &CableCom3, &CableCom4};
    for (int n = 1; n <= 4; ++n) {
        *ports[n - 1] = AddItem(CablePortCfg, QString("CableCom%1").arg(n), this, [this, n] { CableComClick(n); });
        (*ports[n - 1])->setText(QString("Com &%1").arg(n));
    }
    CableComNone = AddItem(CablePortCfg, "CableComNone", this, [this] { CableComClick(0); });
    General = AddItem(Config, "General", this, &TMainForm::GeneralClick);
    return Config;
}

QMenu* TMainForm::BuildHelpMenu() {
    Help = AddMenu(this, "Help");
    About = AddItem(Help, "About", this, &TMainForm::AboutClick);
    return Help;
}

void TMainForm::FichierClick() {
    SaveFile->setEnabled(config_.IsModified());
    ShowLastFile(LastFile1, settings_.Last1);
    ShowLastFile(LastFile2, settings_.Last2);
}

}  // namespace wex
