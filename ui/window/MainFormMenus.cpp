// The main menu and the File menu's refresh when it opens.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "lang/WexlangTable.h"
#include "session/UndoHistory.h"
#include "ui/pages/AckPage.h"
#include "ui/pages/FindBar.h"
#include "ui/pages/TransmittersPage.h"
#include "ui/window/PortMenu.h"
#include "ui/window/UndoKeys.h"
#include "ui/window/Wexmain.h"

namespace wex {
namespace {

QAction* AddItem(QMenu* menu, const QString& name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(name);
    return item;
}

template <class Receiver, class Handler>
QAction* AddItem(QMenu* menu, const QString& name, Receiver* receiver, Handler handler) {
    QAction* item = AddItem(menu, name);
    QObject::connect(item, &QAction::triggered, receiver, handler);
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
}

QMenu* TMainForm::BuildFileMenu() {
    Fichier = AddMenu(this, "Fichier");
    wex::Session* session = session_.get();
    NewFile = AddItem(Fichier, "NewFile", session, &wex::Session::New);
    OpenFile = AddItem(Fichier, "OpenFile", session, &wex::Session::Open);
    OpenBackup = AddItem(Fichier, "OpenBackup", session, &wex::Session::OpenBackup);
    SaveFile = AddItem(Fichier, "SaveFile", session, &wex::Session::Save);
    SaveFileAs = AddItem(Fichier, "SaveFileAs", session, &wex::Session::SaveAs);
    Fichier->addSeparator();
    CompareFile = AddItem(Fichier, "CompareFile", session, &wex::Session::Compare);
    ExportCsv = AddItem(Fichier, "ExportCsv", session, &wex::Session::ExportCsv);
    ImportCsv = AddItem(Fichier, "ImportCsv", session, &wex::Session::ImportCsv);
    Fichier->addSeparator();
    PrintFile = AddItem(Fichier, "PrintFile", session, &wex::Session::Print);
    PrintPreview = AddItem(Fichier, "PrintPreview", session, &wex::Session::PrintPreview);
    ExportPdf = AddItem(Fichier, "ExportPdf", session, &wex::Session::ExportPdf);
    Fichier->addSeparator();
    LastFile1 = AddItem(Fichier, "LastFile1", session, [session] { session->OpenRecent(1); });
    LastFile2 = AddItem(Fichier, "LastFile2", session, [session] { session->OpenRecent(2); });
    Exit = AddItem(Fichier, "Exit", this, &TMainForm::close);
    connect(Fichier, &QMenu::aboutToShow, this, &TMainForm::FichierClick);
    return Fichier;
}

QMenu* TMainForm::BuildEditMenu() {
    Edition = AddMenu(this, "Edition");
    Undo = session_->History().UndoAction();
    Redo = session_->History().RedoAction();
    Edition->addActions({Undo, Redo});
    addActions({Undo, Redo});  // their keys work wherever the window is active
    undoKeys_ = new UndoKeys(*this, {Undo, Redo});
    AddTableItems();
    return Edition;
}

// Their keys work wherever the window is active, except in an edit field, which keeps Ctrl+C and
// Ctrl+V for its own text.
void TMainForm::AddTableItems() {
    Edition->addSeparator();
    FindItem = AddItem(Edition, "FindItem", this, [this] { FindClick(false); });
    FindNextItem = AddItem(Edition, "FindNextItem", this, [this] { FindClick(true); });
    Edition->addSeparator();
    const auto onTransmitters = [this](void (TransmittersPage::*command)()) {
        return [this, command] {
            if (TransmittersPage* page = ShownTransmittersPage(); page && page->isEnabled()) (page->*command)();
        };
    };
    CopyItem = AddItem(Edition, "CopyItem", this, onTransmitters(&TransmittersPage::CopyClick));
    PasteItem = AddItem(Edition, "PasteItem", this, onTransmitters(&TransmittersPage::PasteClick));
    ChangeSelectedItem = AddItem(Edition, "ChangeSelectedItem", this, onTransmitters(&TransmittersPage::ChangeSelectedClick));
    FindItem->setShortcut(QKeySequence::Find);
    FindNextItem->setShortcut(Qt::Key_F3);
    CopyItem->setShortcut(QKeySequence::Copy);
    PasteItem->setShortcut(QKeySequence::Paste);
    addActions({FindItem, FindNextItem, CopyItem, PasteItem, ChangeSelectedItem});
    // The menu shows what applies now; the keys stay with the items, whose commands check again.
    connect(Edition, &QMenu::aboutToShow, this, &TMainForm::EnableTableItems);
    connect(Edition, &QMenu::aboutToHide, this, [this] {
        for (QAction* item : {CopyItem, PasteItem, ChangeSelectedItem}) item->setEnabled(true);
    });
}

void TMainForm::ApplyEditMenuLanguage() {
    const lang::TableTexts& texts = lang::Table(Lang());
    FindItem->setText(QString::fromUtf8(texts.Find));
    FindNextItem->setText(QString::fromUtf8(texts.FindNext));
    CopyItem->setText(QString::fromUtf8(texts.Copy));
    PasteItem->setText(QString::fromUtf8(texts.Paste));
    ChangeSelectedItem->setText(QString::fromUtf8(texts.ChangeSelected));
}

void TMainForm::EnableTableItems() {
    const TransmittersPage* page = ShownTransmittersPage();
    const bool edit = page && session_->Allows().edit;
    CopyItem->setEnabled(page && page->AnySelectedUsed());
    PasteItem->setEnabled(edit);
    ChangeSelectedItem->setEnabled(edit && page->AnySelectedUsed());
}

TransmittersPage* TMainForm::ShownTransmittersPage() {
    return qobject_cast<TransmittersPage*>(Page(MainTabs->currentIndex()));
}

// Another page shown: the transmitter page comes forward with its field.
void TMainForm::FindClick(bool next) {
    FindBar* find = nullptr;
    if (auto* ack = qobject_cast<AckPage*>(Page(MainTabs->currentIndex()))) {
        find = ack->Find;
    } else {
        TransmittersPage* page = TransmittersSheet();
        MainTabs->setCurrentWidget(page->parentWidget());
        find = page->Find;
    }
    if (next)
        find->FindNext();
    else
        find->Focus();
}

QMenu* TMainForm::BuildProgrammingMenu() {
    Commun = AddMenu(this, "Commun");
    wex::Session* session = session_.get();
    ReadZL = AddItem(Commun, "ReadZL", session, &wex::Session::Read);
    WriteZL = AddItem(Commun, "WriteZL", session, &wex::Session::Program);
    VerifyZL = AddItem(Commun, "VerifyZL", session, &wex::Session::Verify);
    TimeZL = AddItem(Commun, "TimeZL", session, &wex::Session::SetClock);
    return Commun;
}

QMenu* TMainForm::BuildConfigMenu() {
    Config = AddMenu(this, "Config");
    CablePortCfg = AddMenu(Config, "CablePortCfg");
    Config->addMenu(CablePortCfg);
    QAction** ports[] = {&CableCom1, &CableCom2, &CableCom3, &CableCom4};
    for (int n = 1; n <= 4; ++n) {
        *ports[n - 1] = AddItem(CablePortCfg, QString("CableCom%1").arg(n), session_.get(), [this, n] { session_->SelectPort(n); });
        (*ports[n - 1])->setText(QString("Com &%1").arg(n));
    }
    CableComNone = AddItem(CablePortCfg, "CableComNone", session_.get(), [this] { session_->SelectPort(0); });
    // The search listens on the link's own port too, so the link lets go of it first.
    Ports = new PortMenu(CablePortCfg, {CableCom1, CableCom2, CableCom3, CableCom4}, CableComNone, settings_, prompter_,
                         {[this](int com) { session_->SelectPort(com); }, [this] { session_->Link().ClosePort(); }}, this);
    FindZL = Ports->FindZL;
    General = AddItem(Config, "General", session_.get(), &wex::Session::EditSettings);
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
