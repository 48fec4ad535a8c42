// Every caption, label and button text of the dialogs, in each of the three languages, as each
// dialog shows it when opened in that language. The access letters (&) of buttons are chosen so
// that none clash in a dialog, so the comparison leaves them out.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>

#include "dialogs/WexAbout.h"
#include "dialogs/Wexcfg.h"
#include "dialogs/Wexedit.h"
#include "dialogs/Wexeditq.h"
#include "dialogs/Wexnight.h"
#include "dialogs/Wexpwd.h"
#include "dialogs/Wextime.h"
#include "dialogs/Wexuser.h"
#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

constexpr int kLanguages[] = {lang::French, lang::German, lang::English};

QString Shown(QString text) { return text.remove('&'); }

// What one dialog shows, element by element.
using Shows = std::map<std::string, QString>;

struct DialogRow {
    const char* element;
    const char* texts[3];  // French, German, English
};

class DialogTexts : public qttest::DialogTest {
protected:
    DialogTexts() { config.Renew(lang::English); }

    void Expect(const char* dialog, const std::function<Shows(int)>& open, std::initializer_list<DialogRow> rows) {
        for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
            const Shows shows = open(kLanguages[l]);
            for (const DialogRow& row : rows) {
                SCOPED_TRACE(std::string(dialog) + " " + row.element + " in language " + std::to_string(kLanguages[l]));
                ASSERT_TRUE(shows.contains(row.element));
                EXPECT_EQ(Shown(shows.at(row.element)).toStdString(), row.texts[l]);
            }
        }
    }

    Configuration config;
    ScriptedPrompter prompter;
};

TEST_F(DialogTexts, TransmitterDialogByFloorRoomAndBed) {
    config.image.NumberingMode = 1;
    Expect("TEditForm",
           [this](int lang) {
               TEditForm form(nullptr, config, 7, lang, prompter, [](const QString&) {});
               return Shows{{"caption", form.windowTitle()},          {"TypLabel", form.TypLabel->text()},
                            {"CodeLabel", form.CodeLabel->text()},    {"NCodeLabel", form.NCodeLabel->text()},
                            {"FloorLabel", form.FloorLabel->text()},  {"RoomLabel", form.RoomLabel->text()},
                            {"BedLabel", form.BedLabel->text()},      {"PagLabel", form.PagLabel->text()},
                            {"AbanButton", form.AbanButton->text()}, {"type 1", form.TypeTXCombo->itemText(0)},
                            {"type 2", form.TypeTXCombo->itemText(1)}, {"type 3", form.TypeTXCombo->itemText(2)}};
           },
           {
               {"caption", {"Edition de l'émetteur No  7", "Eingabe der Sender  7", "Edit transmitter No  7"}},
               {"TypLabel", {"Type:", "Typ:", "Type:"}},
               {"CodeLabel", {"ID émetteur  (décimal) :", "Sender ID (Dezimal):", "Radio ID (decimal):"}},
               {"NCodeLabel", {"ID émetteur (HEX) :", "Sender ID (HEX):", "Radio ID (HEX):"}},
               {"FloorLabel", {"Etage:", "Stockwerk:", "Floor:"}},
               {"RoomLabel", {"Chambre:", "Zimmer:", "Room:"}},
               {"BedLabel", {"Lit:", "Bett:", "Bed:"}},
               {"PagLabel", {"Groupe Pager:", "Paging Gruppe:", "Paging Group:"}},
               {"AbanButton", {"Abandonner", "Ende", "Quit"}},
               {"type 1", {"K52/K54", "K52/K54", "K52/K54"}},
               {"type 2", {"Feu", "Feuer", "Fire"}},
               {"type 3", {"R27", "R27", "R27"}},
           });
}

TEST_F(DialogTexts, TransmitterDialogByNumber) {
    config.image.NumberingMode = 0;
    Expect("TEditForm",
           [this](int lang) {
               TEditForm form(nullptr, config, 500, lang, prompter, [](const QString&) {});
               return Shows{{"caption", form.windowTitle()}, {"FloorLabel", form.FloorLabel->text()},
                            {"RoomLabel", form.RoomLabel->text()}, {"BedLabel", form.BedLabel->text()},
                            {"PagLabel", form.PagLabel->text()}};
           },
           {
               {"caption", {"Edition de l'émetteur No  500", "Eingabe der Sender  500", "Edit transmitter No  500"}},
               {"FloorLabel", {"Numéro:", "Nummer:", "Number:"}},
               {"RoomLabel", {"", "", ""}},
               {"BedLabel", {"", "", ""}},
               {"PagLabel", {"Groupe Pager:", "Paging Gruppe:", "Paging Group:"}},
           });
}

TEST_F(DialogTexts, AcknowledgementTransmitterDialog) {
    Expect("TQuitForm",
           [this](int lang) {
               TQuitForm form(nullptr, config, 32, lang, prompter, [](const QString&) {});
               return Shows{{"caption", form.windowTitle()}, {"CodeLabel", form.CodeLabel->text()},
                            {"NCodeLabel", form.NCodeLabel->text()}, {"AbanButton", form.AbanButton->text()}};
           },
           {
               {"caption", {"Emetteur de quittance No  32", "Quittiersender  32", "Edit quittance No  32"}},
               {"CodeLabel", {"ID émetteur  (décimal) :", "Sender ID (Dezimal):", "Radio ID (decimal):"}},
               {"NCodeLabel", {"ID émetteur (HEX) :", "Sender ID (HEX):", "Radio ID (HEX):"}},
               {"AbanButton", {"Abandonner", "Ende", "Quit"}},
           });
}

TEST_F(DialogTexts, SettingsDialog) {
    Expect("TCfgForm",
           [](int lang) {
               ProgramSettings settings;
               settings.Lang = lang;
               TCfgForm form(nullptr, settings);
               return Shows{{"caption", form.windowTitle()},          {"GroupUtilisa", form.GroupUtilisa->title()},
                            {"GroupLang", form.GroupLang->title()},   {"GroupAutre", form.GroupAutre->title()},
                            {"DateUSCheck", form.DateUSCheck->text()}, {"AbanButton", form.AbanButton->text()},
                            {"TypeN", form.TypeN->text()},            {"NbrOfTxLabel", form.NbrOfTxLabel->text()}};
           },
           {
               {"caption", {"Configuration du logiciel", "Konfiguration der Software", "Software Configuration"}},
               {"GroupUtilisa", {"Nom de l'utilisateur", "Benutzer", "User's Name"}},
               {"GroupLang", {"Langue Wex", "Wex Sprache", "Wex Language"}},
               {"GroupAutre", {"Autres paramètres", "Andere Parameter", "Other parameters"}},
               {"DateUSCheck", {"Dates format US", "Datenformat US", "Dates in US format"}},
               {"AbanButton", {"Abandonner", "Ende", "Quit"}},
               {"TypeN", {"Type de Zorvalink :", "Zorvalink Typ:", "Zorvalink Type:"}},
               {"NbrOfTxLabel", {"Nombre d'émetteurs :", "Anzahl Sender:", "Number of Transmitters:"}},
           });
}

TEST_F(DialogTexts, NightTimesNotesClockAccessCodeAndAbout) {
    Expect("TNightForm",
           [this](int lang) {
               TNightForm form(nullptr, config, lang);
               return Shows{{"caption", form.windowTitle()}, {"NightOK", form.NightOK->text()},
                            {"NightCancel", form.NightCancel->text()}, {"FromTimeLabel", form.FromTimeLabel->text()},
                            {"ToTimeLabel", form.ToTimeLabel->text()}};
           },
           {
               {"caption", {"Paramètres de Déviation Nocturne", "Umleitung bei Nacht", "Nocturnal Deviation Parameters"}},
               {"NightOK", {"Confirmer", "OK", "Confirm"}},
               {"NightCancel", {"Abandonner", "Ende", "Abort"}},
               {"FromTimeLabel", {"Heure du début :", "Anfang der Nacht :", "Night start :"}},
               {"ToTimeLabel", {"Heure de la fin :", "Ende der Nacht :", "Night end :"}},
           });
    Expect("TUserForm",
           [this](int lang) {
               TUserForm form(nullptr, config, lang, [](const QString&) {});
               return Shows{{"caption", form.windowTitle()}, {"UserLabel1", form.UserLabel1->text()},
                            {"UserLabel2", form.UserLabel2->text()}, {"UserLabel3", form.UserLabel3->text()},
                            {"AbanButton", form.AbanButton->text()}};
           },
           {
               {"caption", {"Projet", "Projekt", "Project"}},
               {"UserLabel1", {"Champ 1:", "Feld 1:", "Field 1:"}},
               {"UserLabel2", {"Champ 2:", "Feld 2:", "Field 2:"}},
               {"UserLabel3", {"Champ 3:", "Feld 3", "Field 3:"}},
               {"AbanButton", {"Abandonner", "Ende", "Quit"}},
           });
    Expect("TTimeForm",
           [](int lang) {
               TTimeForm form(nullptr, lang);
               return Shows{{"caption", form.windowTitle()}, {"AbanButton", form.AbanButton->text()},
                            {"PCLabel", form.PCLabel->text()}, {"ZLinkLabel", form.ZLinkLabel->text()}};
           },
           {
               {"caption", {"Mettre à l'heure le Zorvalink ?", "Uhrzeit einstellen ?", "Set Zorvalink Date and Time ?"}},
               {"AbanButton", {"Abandonner", "Ende", "Quit"}},
               {"PCLabel", {"PC:", "PC:", "PC:"}},
               {"ZLinkLabel", {"Zorvalink:", "Zorvalink:", "Zorvalink:"}},
           });
    Expect("TPwdForm",
           [](int lang) {
               TPwdForm form(nullptr, lang);
               return Shows{{"PwdGroup", form.PwdGroup->title()}};
           },
           {{"PwdGroup", {"Code d'accès ?", "Zugriffscode ?", "Access code?"}}});
    Expect("TAboutForm",
           [](int lang) {
               TAboutForm form(nullptr, lang);
               return Shows{{"caption", form.windowTitle()}, {"SoftwareVersionLabel", form.SoftwareVersionLabel->text()}};
           },
           {
               {"caption", {" A propos de Wex", " Betreffend Wex", " About Wex"}},
               {"SoftwareVersionLabel", {"Version Wex", "Wex version", "Wex version"}},
           });
}

}  // namespace
}  // namespace wex::testing
