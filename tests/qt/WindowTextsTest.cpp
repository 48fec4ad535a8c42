// The main window's menus and page tabs in each of the three languages, after a change of
// language. The access letters (&) are chosen so that none clash in a menu or among the tabs, so
// the comparison leaves them out.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <functional>

#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

constexpr int kLanguages[] = {lang::French, lang::German, lang::English};

std::string Shown(QString text) { return text.remove('&').toStdString(); }

class WindowTexts : public MainFormTest {
protected:
    void ShowIn(int language) {
        form->Settings().Lang = language;
        form->ApplyLanguage();
        form->DisplayConfiguration();
    }
};

TEST_F(WindowTexts, EveryMenuAndCommandInEachLanguage) {
    Start();
    const struct {
        const char* name;
        std::function<QString()> shown;
        const char* texts[3];  // French, German, English
    } rows[] = {
        {"Fichier", [&] { return form->Fichier->title(); }, {"Fichier", "Datei", "File"}},
        {"Commun", [&] { return form->Commun->title(); }, {"Programmation", "Programmierung", "Programming"}},
        {"Config", [&] { return form->Config->title(); }, {"Configuration", "Konfiguration", "Configuration"}},
        {"Help", [&] { return form->Help->title(); }, {"Aide", "Hilfe", "Help"}},
        {"NewFile", [&] { return form->NewFile->text(); }, {"Nouveau", "Neu", "New"}},
        {"OpenFile", [&] { return form->OpenFile->text(); }, {"Ouvrir...", "Öffnen...", "Open..."}},
        {"SaveFile", [&] { return form->SaveFile->text(); }, {"Enregistrer", "Speichern", "Save"}},
        {"SaveFileAs", [&] { return form->SaveFileAs->text(); }, {"Enregistrer sous...", "Speichern unter...", "Save As..."}},
        {"PrintFile", [&] { return form->PrintFile->text(); }, {"Imprimer", "Drucken", "Print"}},
        {"Exit", [&] { return form->Exit->text(); }, {"Quitter", "Beenden", "Exit"}},
        {"ReadZL", [&] { return form->ReadZL->text(); }, {"Lire Zorvalink", "Lesen Zorvalink", "Read Zorvalink"}},
        {"WriteZL", [&] { return form->WriteZL->text(); },
         {"Programmer Zorvalink", "Programmieren Zorvalink", "Program Zorvalink"}},
        {"TimeZL", [&] { return form->TimeZL->text(); },
         {"Mise à l'heure Zorvalink", "Uhrzeit einstellen", "Set Date and Time"}},
        {"CablePortCfg", [&] { return form->CablePortCfg->title(); }, {"Port Zorvalink", "Zorvalink Port", "Zorvalink port"}},
        {"General", [&] { return form->General->text(); }, {"Général...", "Allgemein...", "General..."}},
        {"CableComNone", [&] { return form->CableComNone->text(); }, {"Aucun", "Kein", "None"}},
        {"About", [&] { return form->About->text(); }, {"A propos de Wex...", "Betreffend Wex...", "About Wex..."}},
    };
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
        ShowIn(kLanguages[l]);
        for (const auto& row : rows) EXPECT_EQ(Shown(row.shown()), row.texts[l]) << row.name << " in " << kLanguages[l];
    }
}

// The tabs in the notebook's order: the acknowledgement page before the relay page.
TEST_F(WindowTexts, EveryPageTabInEachLanguage) {
    const std::vector<std::string> tabs[] = {
        {" Général ", " Paramètres avancés ", " Paramètres Pager ", " Emetteurs ", " Emetteurs d'acquit. ",
         " Unité relais ", " Statistiques "},
        {" Allgemein ", " Erweitert ", " Pager Einstellungen ", " Sender ", " Fernquittierung ", " Relay Units ",
         " Statistik "},
        {" General ", " Advanced ", " Pager Settings ", " Transmitters ", " Ack Transmitters ", " Relay Units ",
         " Statistics "},
    };
    Start();
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
        ShowIn(kLanguages[l]);
        std::vector<std::string> shown;
        for (int tab = 0; tab < form->MainTabs->count(); ++tab) shown.push_back(Shown(form->MainTabs->tabText(tab)));
        EXPECT_EQ(shown, tabs[l]) << kLanguages[l];
    }
}

}  // namespace
}  // namespace wex::testing
