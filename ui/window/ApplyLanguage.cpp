// ApplyLanguage: the main window re-captioned in the current interface language.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "dialogs/EntryHints.h"
#include "lang/Wexlang.h"
#include "lang/WexlangBackup.h"
#include "lang/WexlangCompare.h"
#include "lang/WexlangCsv.h"
#include "lang/WexlangNames.h"
#include "lang/WexlangUndo.h"
#include "session/UndoHistory.h"
#include "ui/window/PortMenu.h"
#include "ui/window/Wexmain.h"
#include "widgets/LeftElidedLabel.h"

namespace wex {
namespace {

constexpr int kMessPanelWidth = 208;

// MessPanel keeps its width unless a hint of the entry dialogs needs more in this language.
void FitMessPanel(LeftElidedLabel* panel, int lang) {
    int width = kMessPanelWidth;
    for (const QString& hint : EntryHints(lang)) width = std::max(width, panel->WidthFor(hint));
    panel->setFixedWidth(width);
}

}  // namespace

void TMainForm::ApplyLanguage() {
    qtTranslations_.Use(Lang());
    ApplyMenuLanguage();
    const lang::MainTexts& texts = lang::Main(Lang());
    const char* pages[] = {texts.PageGeneral,      texts.PageAdvanced,        texts.PagePagerSettings,
                           texts.PageTransmitters, texts.PageAckTransmitters, texts.PageRelayUnits,
                           texts.PageStatistics};
    for (int i = 0; i < MainTabs->count(); ++i) {
        MainTabs->setTabText(i, pages[i]);
        MainTabs->tabBar()->setAccessibleTabName(i, QString::fromUtf8(pages[i]).remove('&').trimmed());
    }
    MainTabs->setAccessibleName(QString::fromUtf8(lang::Accessible(Lang()).MainTabs));
    UpdatePages(PageUpdate::Language);
    ZorvalinkTypeLabel->setText(lang::Settings(Lang()).TypeN);
    FitMessPanel(MessPanel, Lang());
}

void TMainForm::ApplyMenuLanguage() {
    const lang::MenuTexts& texts = lang::Menu(Lang());
    Fichier->setTitle(texts.Fichier);
    Config->setTitle(texts.Config);
    Commun->setTitle(texts.Commun);
    Help->setTitle(texts.Help);
    Edition->setTitle(lang::UndoMenu(Lang()).Edition);
    ApplyEditMenuLanguage();
    session_->History().ApplyLanguage(Lang());
    NewFile->setText(texts.NewFile);
    OpenFile->setText(texts.OpenFile);
    SaveFile->setText(texts.SaveFile);
    SaveFileAs->setText(texts.SaveFileAs);
    PrintFile->setText(texts.PrintFile);
    PrintPreview->setText(texts.PrintPreview);
    ExportPdf->setText(texts.ExportPdf);
    Exit->setText(texts.Exit);
    ReadZL->setText(texts.ReadZL);
    WriteZL->setText(texts.WriteZL);
    TimeZL->setText(texts.TimeZL);
    CablePortCfg->setTitle(texts.CablePortCfg);
    General->setText(texts.General);
    CableComNone->setText(texts.CableComNone);
    Ports->ApplyLanguage(Lang());
    About->setText(texts.About);
    const lang::CsvTexts& csv = lang::Csv(Lang());
    CompareFile->setText(QString::fromUtf8(lang::Compare(Lang()).CompareWithFile));
    ExportCsv->setText(QString::fromUtf8(csv.ExportCsv));
    ImportCsv->setText(QString::fromUtf8(csv.ImportCsv));
    VerifyZL->setText(QString::fromUtf8(lang::Compare(Lang()).VerifyZL));
    OpenBackup->setText(QString::fromUtf8(lang::Backup(Lang()).OpenBackup));
}

}  // namespace wex
