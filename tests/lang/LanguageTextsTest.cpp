// Every text of the language tables in French, German and English, each row as the program's
// texts are documented, in their stored order; the reserved row is empty throughout.
// The access letters (&) of captions are chosen so that no two clash in a window, so the
// comparison leaves them out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

std::string WithoutAccessLetters(std::string text) {
    std::erase(text, '&');
    return text;
}

template <class Texts>
struct TextRow {
    const char* Texts::*text;
    const char *french, *german, *english;
};

template <class Texts>
void ExpectRows(const Texts& (*table)(int), std::initializer_list<TextRow<Texts>> rows) {
    int index = 0;
    for (const TextRow<Texts>& row : rows) {
        SCOPED_TRACE("row " + std::to_string(++index) + ": " + row.english);
        EXPECT_EQ(WithoutAccessLetters(table(French).*row.text), WithoutAccessLetters(row.french));
        EXPECT_EQ(WithoutAccessLetters(table(German).*row.text), WithoutAccessLetters(row.german));
        EXPECT_EQ(WithoutAccessLetters(table(English).*row.text), WithoutAccessLetters(row.english));
        EXPECT_STREQ(table(Reserved).*row.text, "");
    }
}

TEST(LanguageTexts, MenusAndTheTransmitterPopUp) {
    ExpectRows<MenuTexts>(Menu, {
        {&MenuTexts::Fichier, "&Fichier", "&Datei", "&File"},
        {&MenuTexts::Commun, "&Programmation", "&Programmierung", "&Programming"},
        {&MenuTexts::Config, "&Configuration", "&Konfiguration", "&Configuration"},
        {&MenuTexts::Help, "&Aide", "&Hilfe", "&Help"},
        {&MenuTexts::NewFile, "&Nouveau", "&Neu", "&New"},
        {&MenuTexts::OpenFile, "&Ouvrir...", "&Öffnen...", "&Open..."},
        {&MenuTexts::SaveFile, "&Enregistrer", "&Speichern", "&Save"},
        {&MenuTexts::SaveFileAs, "Enregistrer &sous...", "Speichern &unter...", "Save &As..."},
        {&MenuTexts::PrintFile, "&Imprimer", "&Drucken", "&Print"},
        {&MenuTexts::Exit, "&Quitter", "&Beenden", "&Exit"},
        {&MenuTexts::ReadZL, "&Lire Zorvalink", "&Lesen Zorvalink", "&Read Zorvalink"},
        {&MenuTexts::WriteZL, "&Programmer Zorvalink", "&Programmieren Zorvalink", "&Program Zorvalink"},
        {&MenuTexts::TimeZL, "&Mise à l'heure Zorvalink", "&Uhrzeit einstellen", "Set Date and &Time"},
        {&MenuTexts::CablePortCfg, "Port &Zorvalink", "&Zorvalink Port", "&Zorvalink port"},
        {&MenuTexts::General, "&Général...", "&Allgemein...", "&General..."},
        {&MenuTexts::CableComNone, "&Aucun", "&Kein", "&None"},
        {&MenuTexts::About, "&A propos de Wex...", "&Betreffend Wex...", "&About Wex..."},
        {&MenuTexts::SortByNumber, "Trier la liste par Numéro", "Nach Nummer sortieren", "Sort list by Number"},
        {&MenuTexts::SortByFloorRoomBed, "Trier la liste par Etage/Chambre/Lit", "Nach Stockwerk/Zimmer/Bett sortieren", "Sort list by Floor/Room/Bed"},
        {&MenuTexts::SortByCode, "Trier la liste par Code/Type", "Nach Code/Typ sortieren", "Sort list by ID Code/Type"},
        {&MenuTexts::Edit, "Editer", "Editieren", "Edit"},
        {&MenuTexts::Delete, "Supprimer", "Löschen", "Delete"},
        {&MenuTexts::Insert, "Insérer", "Einfügen", "Insert"},
        {&MenuTexts::Compact, "Compacter la liste", "Liste auffrischen", "Compact list"},
        {&MenuTexts::AlignColumns, "Aligner colonnes", "Kolonnen vereinheitlichen", "Align columns"},
        {&MenuTexts::SortByPagingGroup, "Trier par Groupe Pager", "Nach Paging Gruppe sortieren", "Sort by Paging Group"},
    });
}

TEST(LanguageTexts, MainWindow) {
    ExpectRows<MainTexts>(Main, {
    // Main window, page captions and states
        {&MainTexts::PageGeneral, " &Général ", " &Allgemein ", " &General "},
        {&MainTexts::PageAdvanced, " Paramètres &avancés ", " &Erweitert ", " &Advanced "},
        {&MainTexts::PagePagerSettings, " &Paramètres Pager ", " &Pager Einstellungen ", " &Pager Settings "},
        {&MainTexts::PageTransmitters, " &Emetteurs ", " &Sender ", " &Transmitters "},
        {&MainTexts::PageRelayUnits, " &Unité relais ", " &Relay Units ", " Relay &Units "},
        {&MainTexts::PageAckTransmitters, " &Emetteurs d'acquit. ", " &Fernquittierung ", " A&ck Transmitters "},
        {&MainTexts::PageStatistics, " St&atistiques ", " Statisti&k ", " St&atistics "},
        {&MainTexts::SlaveStatusHeader, "Etat:", "Zustand:", "Status:"},
        {&MainTexts::SlaveActive, "Actif", "Aktiv", "Active"},
        {&MainTexts::SlaveInactive, "Inactif", "Inaktiv", "Non active"},
    // Main window, function names and relay modes
        {&MainTexts::LangLabel, "Langue:", "Sprache:", "Language:"},
        {&MainTexts::ByNightLabel, "Déviation nocturne:", "Umleitung bei Nacht:", "Day Night switch:"},
        {&MainTexts::FunctionInactive, "Inactif", "Inaktiv", "Inactive"},
        {&MainTexts::FunctionPrinter, "Imprimante", "Drucker", "Printer"},
        {&MainTexts::FunctionAlarmManagement, "Alarm Management Software", "Alarm Management Software", "Alarm Management Software"},
        {&MainTexts::FunctionMepVtx318, "MEP (VTX 318)", "MEP (VTX 318)", "MEP (VTX 318)"},
        {&MainTexts::FunctionL40Tr, "L40-Tr", "L40-Tr", "L40-Tr"},
        {&MainTexts::FunctionEspaVtx318, "ESPA 444 (VTX 318)", "ESPA 444 (VTX 318)", "ESPA 444 (VTX 318)"},
        {&MainTexts::FunctionMepOther, "MEP (autres)", "MEP (andere)", "MEP (other)"},
        {&MainTexts::FunctionEspaOther, "ESPA 444 (autres)", "ESPA 444 (andere)", "ESPA 444 (others)"},
        {&MainTexts::FunctionDect, "DECT", "DECT", "DECT"},
        {&MainTexts::FunctionAlpha2, "ALPHA 2", "ALPHA 2", "ALPHA 2"},
        {&MainTexts::FunctionLineProtocol, "Line Protocole", "Line Protocole", "Line Protocole"},
        {&MainTexts::FunctionLineProtocolDeTeWe, "Line Protocole / DeTeWe", "Line Protocole / DeTeWe", "Line Protocole / DeTeWe"},
        {&MainTexts::FunctionDeTeWe, "DeTeWe", "DeTeWe", "DeTeWe"},
        {&MainTexts::FunctionVoxilane500, "VOXILANE 500", "VOXILANE 500", "VOXILANE 500"},
        {&MainTexts::FunctionDp6000, "DP6000", "DP6000", "DP6000"},
        {&MainTexts::FunctionPocsag, "POCSAG", "POCSAG", "POCSAG"},
        {&MainTexts::RS232None, "Aucune", "Keine", "None"},
        {&MainTexts::RS232Printer, "Imprimante", "Printer", "Printer"},
        {&MainTexts::RS232AlarmManagement, "Alarm Management Software", "Alarm Management Software", "Alarm Management Software"},
        {&MainTexts::RS232Dect, "DECT", "DECT", "DECT"},
        {&MainTexts::RS232Pager, "Pager", "Pager", "Pager"},
        {&MainTexts::RelayModeGeneral, "Général", "Allgemein", "General"},
        {&MainTexts::RelayModeFire, "Feu", "Feuer", "Fire"},
        {&MainTexts::RelayModeAssistance, "Assistance", "Assistenz", "Assistance"},
    // Main window, labels, items, grid headers and buttons
        {&MainTexts::ModeLabel, "Mode:", "Modus:", "Mode:"},
        {&MainTexts::QuiLabel, "Acquittement local:", "Lokale Quittierung:", "Local Ack. possibility:"},
        {&MainTexts::IdPSLabel, "ID Paging:", "ID Paging:", "ID Paging:"},
        {&MainTexts::IdZlLabel, "ID Zorvalink:", "ID Zorvalink:", "ID Zorvalink:"},
        {&MainTexts::QuitLabel, "Téléquittance:", "Fernquittierung:", "Ackn. transmitters:"},
        {&MainTexts::RelLabel, "Comportement relais:", "Relais Funktion:", "Relay function:"},
        {&MainTexts::ModLabel, "Modification:", "Letzte Änderung:", "Last modified:"},
        {&MainTexts::ProgLabel, "Programmation:", "Letzte Programmierung:", "Last programmed:"},
        {&MainTexts::DateGroup, "Dates: ", "Daten: ", "Dates: "},
        {&MainTexts::ModeByNumber, "Par numéro", "Nummer", "By Number"},
        {&MainTexts::ModeByFloorRoomBed, "Par étage / chambre / lit", "Stockwerk / Zimmer / Bett", "By Floor/Room/Bed"},
        {&MainTexts::Yes, "Oui", "Ja", "Yes"},
        {&MainTexts::No, "Non", "Nein", "No"},
        {&MainTexts::WithoutAccessCode, "Sans code d'accès", "Ohne Zugriffscode", "Without access code"},
        {&MainTexts::WithAccessCode, "Avec code d'accès", "Mit Zugriffscode", "With access code"},
        {&MainTexts::PwdGroup, "Code d'accès ?", "Zugriffscode ?", "Access code?"},
        {&MainTexts::HeaderRadioId, "ID émetteur:", "Sender ID:", "Radio ID:"},
        {&MainTexts::HeaderType, "Type:", "Typ:", "Type:"},
        {&MainTexts::HeaderNumber, "No:", "Nr.:", "No:"},
        {&MainTexts::HeaderFloor, "Etage:", "Stockwerk:", "Floor:"},
        {&MainTexts::HeaderRoom, "Chambre:", "Zimmer:", "Room:"},
        {&MainTexts::HeaderBed, "Lit:", "Bett:", "Bed:"},
        {&MainTexts::HeaderPagingGroup, "Gr.Pager:", "Paging", "Paging Gr."},
        {&MainTexts::ButtonNew, "Nouveau", "Neu", "New"},
        {&MainTexts::ButtonEdit, "Editer", "Editieren", "Edit"},
        {&MainTexts::ButtonDelete, "Supprimer", "Löschen", "Delete"},
        {&MainTexts::HintTopOfList, "Début de liste", "Listenanfang", "Top of list"},
        {&MainTexts::HintEndOfList, "Fin de liste", "Listenende", "End of list"},
        {&MainTexts::StatsGroup, "Statistiques ", "Statistik:", "Statistics "},
        {&MainTexts::TXLabel, "Nombres d'émetteurs:", "Anzahl Sender:", "Transmitters:"},
        {&MainTexts::TotalLabel, "Total:", "Total:", "Total:"},
        {&MainTexts::SlLabel, "Unité relais:", "Relay Units:", "Relay Units:"},
        {&MainTexts::PreLabel, "Nombres:", "Anzahl:", "Number:"},
        {&MainTexts::NoteButton, "&Projet   ", "&Projekt   ", "&Project   "},
    // Main window, messages and Advanced page labels
        {&MainTexts::ZLTypeMismatch, "Le type de Zorvalink connecté n'est pas compatible avec celui selectionné dans la configuration.", "Der Typ des verbundenen Zorvalinkgerätes ist nicht mit dem in der Konfiguration ausgewählten Typ kompatibel.", "The connected Zorvalink type is not compatible with the one selected in the configuration."},
        {&MainTexts::BeepCodeDisabled, "Désact.", "Deaktiviert", "Disabled"},
        {&MainTexts::RelayApplicationLabel, "Fonction pour le relais:", "Relais Applikation:", "Relay application:"},
        {&MainTexts::AccompanyFunctionLabel, "Fonction accompagnement:", "Begleitfunktion:", "Accompany Function:"},
        {&MainTexts::AccLowLimitLabel, "Plage fonction accompagnenent:", "Begleitfunktion ab Adresse:", "Accompany Low Limit:"},
        {&MainTexts::RadioNoiseCheckLabel, "Vérification bruit radio:", "Radio Noise Check:", "Radio Noise Check:"},
        {&MainTexts::RadioNoiseRelayActivatedLabel, "Relais activé pour le bruit radio:", "Radio Noise Relais aktiviert:", "Radio Noise Relay activated:"},
        {&MainTexts::TrackingFuncLabel, "Fonction tracking:", "Tracking Funktion:", "Tracking Function:"},
        {&MainTexts::AlarmManageSoftIDCodeLabel, "Alarm Manage. avec code ID sur le RS232:", "Alarm Management SW mit Sender ID via RS232:", "Alarm Manage. Soft with ID Code RS232:"},
        {&MainTexts::DementiaManagementLabel, "Appel fugue:", "Demenz Ruf:", "Dementia management:"},
        {&MainTexts::DementiaGateExtLabel, "Extension portes appel fugue:", "Demenz Bereich Erweiterung:", "Dementia Gates extension:"},
        {&MainTexts::AssistAckDurationLabel, "Durée assistance après quit. (s):", "Assistenzruf nach Quit. (in Sek.):", "Assistance Alarm after Ackn.(s):"},
        {&MainTexts::ExtNumberingLabel, "No de chambre à 4 caractères:", "Zimmer Nummer 4 stellig:", "Room Number with 4 digits:"},
        {&MainTexts::LocalizationModeLabel, "Mode localisation:", "Lokalisierung:", "Locating mode:"},
        {&MainTexts::NumberOfAckTransmittersLabel, "Number of Ack. Transmitters:", "Number of Ack. Transmitters:", "Number of Ack. Transmitters:"},
        {&MainTexts::RepeatedAlarmTimeRedLabel, "Durée de répétition pour le bus RS232:", "Wiederholzeit für die RS232 Schnittstelle:", "Repeat time for RS232 Interface:"},
        {&MainTexts::DailyCodeCheckLabel, "Désactivation test 24h:", "24 Stunden Meldung deaktiviert:", "Daily Code check disabled:"},
        {&MainTexts::AssistanceFireAndPriorityLabel, "Priorité assistance et feu:", "Priorität für Assistenz- und Feueralarm:", "Assistance and Fire priority:"},
        {&MainTexts::SpecialTextInGermanLabel, "Textes spéciaux en allemand:", "Spezielle Texte in Deutsch:", "Special Texts in German:"},
        {&MainTexts::UniversalZorvalinkModeLabel, "Mode Zorvalink universel:", "Universal Zorvalink:", "Universal Zorvalink Mode:"},
        {&MainTexts::UniversalZLinkConvIDCodeLabel, "Conv. du code ID (universel ZL):", "Uni. ZL: Konvertierung der Sender ID:", "Universal ZL Conversion ID Code:"},
        {&MainTexts::UniversalZLinkLast300IDBlkLabel, "Universal ZLink last 300 ID codes blocked:", "Universal ZLink last 300 ID codes blocked:", "Universal ZLink last 300 ID codes blocked:"},
        {&MainTexts::AckByAckTxLabel, "Acquittement par émet. d'acquittement:", "Fernquittierung:", "Acknowledgment Transmitters:"},
        {&MainTexts::ConfirmationTitle, "Confirmation", "Confirmation", "Confirmation"},
        {&MainTexts::ConfirmRead, "Voulez-vous lire les paramètres ?", "Wollen Sie die Daten wirklich empfangen?", "Do you want to read the settings?"},
        {&MainTexts::ConfirmWrite, "Voulez-vous envoyer les paramètres ?", "Wollen Sie die Einstellungen wirklich senden?", "Do you want to write the settings?"},
    // Main window, pager settings labels and messages
        {&MainTexts::NumberofEventBufferLabel, "Taille buffer évènements:", "Größe Ereignisspeicher:", "Event Memory Size:"},
        {&MainTexts::RSFilterNbDCriterionLabel, "Filtre critère:", "Filter Kriterium:", "Filter Criterion:"},
        {&MainTexts::RSFilterNbSACriterionLabel, "Espacements affichés après critère:", "Filter Kriterium Leerstellen:", "Spaces after Criterion:"},
        {&MainTexts::RSFilterNbDFloorLabel, "Filtre étage (f) :", "Filter Stock:", "Filter Floor:"},
        {&MainTexts::RSFilterNbSAFloorLabel, "Espacements affichés après étage:", "Filter Stock Leerstellen", "Spaces after Floor:"},
        {&MainTexts::RSFilterNbDRoomLabel, "Filtre chambre (r) :", "Filter Zimmer:", "Filter Room:"},
        {&MainTexts::RSFilterNbSARoomLabel, "Espacements affichés après chambre:", "Filter Zimmer Leerstellen:", "Spaces after Room:"},
        {&MainTexts::RSFilterNbDBedLabel, "Filtre lit (b) :", "Filter Bett:", "Filter Bed:"},
        {&MainTexts::RSFilterNbSABedNumberLabel, "Espacements affichés après lit/num.:", "Filter Bett/Nummer Leerstellen:", "Spaces after Bed/Number:"},
        {&MainTexts::RSFilterPOSDisplayedLabel, "Texte POS affiché en paging:", "Anzeige POS", "Paging POS string displayed:"},
        {&MainTexts::ESPANbDigitsForPagingGrInfoLabel, "Nombre de chiffre pour ESPA 4.4.4:", "Anzahl Stellen des ESAP Empfängers:", "No. of digits for ESPA receiver:"},
        {&MainTexts::ESPAWithMIXModeLabel, "Mode mix ESPA 4.4.4 / Alarm Management SW:", "Mix Mode ESPA 4.4.4 / Alarm Management SW:", "Mix Mode ESPA 4.4.4 / Alarm Management SW:"},
        {&MainTexts::ESPABeepCodeForHelpLabel, "Nb beeps pour alarme en ESPA:", "Beep Code ESPA Hilfe: ", "Beep Code ESPA Help:"},
        {&MainTexts::ESPABeepCodeForAssistandFireLabel, "Nb beeps pour assistance en ESPA:", "Beep Code ESPA Assistenz: ", "Beep Code ESPA Assistance:"},
        {&MainTexts::ESPABeepCodeForAcknowledgmentLabel, "Nb beeps pour acquittement en ESPA:", "Beep Code ESPA Quittierung: ", "Beep Code ESPA Acknowledge:"},
        {&MainTexts::DeTeWeFirstDigitSentLabel, "Premier chiffre pour paging système DeTeWe:", "Erste Nummer für DeTeWe PSA System:", "First Number for DeTeWe paging system:"},
        {&MainTexts::POCSAGAddressDigitProgrammableLabel, "Valeur X pour adresse 001Xyyy POCSAG:", "Address Digit X für die POCSAG Adr. 001Xyyy:", "Address digit X POCSAG 001Xyyy:"},
        {&MainTexts::ESPATechnicalEventsOnGrpPagerNbrLabel, "Groupe ESPA pour événements techniques:", "ESPA Gruppe für technische Ereignisse:", "ESPA paging group for technical events:"},
        {&MainTexts::AcknowledgeFLROLabel, "Acquittement Etage Chambre:", "Quittierung Etage Zimmer:", "Acknowledge Floor Room:"},
        {&MainTexts::FilterPreviewLabel, "Prévisualisation du filtre:", "Filter Vorschau:", "Filter preview:"},
        {&MainTexts::PagerTypeLabel, "Type de Pager:", "Pager Typ:", "Pager type:"},
        {&MainTexts::OnlyFiveAckTransmitters, "Seules 5 téléquittances sont supportées par le Zorvalink connecté. Les autres ne seront pas programmées.", "Das verbundene Zorvalink System unterstützt nur 5 Quittiersender. Weitere Quittiersender werden dementsprechend nicht programmiert", "The connected Zorvalink supports only 5 Ack transmitters. Some defined Ack transmitters will not be programmed."},
        {&MainTexts::ConfirmWrite500, "Voulez-vous envoyer les paramètres ? Vous êtes sur le point de programmer 500 émetteurs. Assurez-vous que le Zorvalink est configuré pour supporter ce nombre d'émetteurs.", "Wollen Sie diese Einstellungen wirklich senden? Sie sind dabei die Einstellung für 500 Sender vorzunehmen. Bitte überprüfen Sie ob Ihre Zorvalink Main Unit entsprechend programmiert ist.", "Do you want to write the settings? You are about to program 500 transmitters. Make sure that you Zorvalink is configured to support this."},
        {&MainTexts::RS232FunctionLabel, "Fonction bus RS232:", "RS232 Funktion:", "RS232 Function:"},
        {&MainTexts::TechnicalEventsOff, "Désactivé", "Aus", "Off"},
    });
}

TEST(LanguageTexts, NightTimeDialog) {
    ExpectRows<NightTexts>(Night, {
        {&NightTexts::Caption, "Paramètres de Déviation Nocturne", "Umleitung bei Nacht", "Nocturnal Deviation Parameters"},
        {&NightTexts::NotAvailable, "non disponible", "nicht gültig", "not available"},
        {&NightTexts::FromTimeLabel, "Heure du début :", "Anfang der Nacht :", "Night start :"},
        {&NightTexts::ToTimeLabel, "Heure de la fin :", "Ende der Nacht :", "Night end :"},
        {&NightTexts::From, "de ", "von ", "from "},
        {&NightTexts::To, " à ", " bis ", " to "},
        {&NightTexts::NightOK, "&Confirmer", "&OK", "&Confirm"},
        {&NightTexts::NightCancel, "&Abandonner", "&Ende", "&Abort"},
    });
}

TEST(LanguageTexts, SettingsDialog) {
    ExpectRows<SettingsTexts>(Settings, {
        {&SettingsTexts::Caption, "Configuration du logiciel", "Konfiguration der Software", "Software Configuration"},
        {&SettingsTexts::GroupUtilisa, "Nom de l'utilisateur", "Benutzer", "User's Name"},
        {&SettingsTexts::GroupLang, "Langue Wex", "Wex Sprache", "Wex Language"},
        {&SettingsTexts::GroupAutre, "Autres paramètres", "Andere Parameter", "Other parameters"},
        {&SettingsTexts::DateUSCheck, "Dates format US", "Datenformat US", "Dates in US format"},
        {&SettingsTexts::LasatModem, "Modem Lasat", "Lasat Modem", "Lasat Modem"},
        {&SettingsTexts::ProgramSlaves, "Programmation des slaves", "Programmierung Slaves", "Program Slaves"},
        {&SettingsTexts::AbanButton, "&Abandonner", "&Ende", "&Quit"},
        {&SettingsTexts::No, "&Non", "&Nein", "&No"},
        {&SettingsTexts::Yes, "&Oui", "&Ja", "&Yes"},
        {&SettingsTexts::TypeN, "Type de Zorvalink :", "Zorvalink Typ:", "Zorvalink Type:"},
        {&SettingsTexts::NbrOfTxLabel, "Nombre d'émetteurs :", "Anzahl Sender:", "Number of Transmitters:"},
    });
}

TEST(LanguageTexts, ProjectNotesDialog) {
    ExpectRows<NotesTexts>(Notes, {
        {&NotesTexts::Caption, "Projet", "Projekt", "Project"},
        {&NotesTexts::UserLabel1, "Champ 1:", "Feld 1:", "Field 1:"},
        {&NotesTexts::UserLabel2, "Champ 2:", "Feld 2:", "Field 2:"},
        {&NotesTexts::UserLabel3, "Champ 3:", "Feld 3", "Field 3:"},
        {&NotesTexts::AbanButton, "&Abandonner", "&Ende", "&Quit"},
        {&NotesTexts::MaxPrefix, " Max ", " Max ", " Max "},
        {&NotesTexts::Characters, " caractères", " Zeichen", " characters"},
    });
}

TEST(LanguageTexts, ClockDialog) {
    ExpectRows<ClockTexts>(Clock, {
        {&ClockTexts::Caption, "Mettre à l'heure le Zorvalink ?", "Uhrzeit einstellen ?", "Set Zorvalink Date and Time ?"},
        {&ClockTexts::PCLabel, "PC:", "PC:", "PC:"},
        {&ClockTexts::ZLinkLabel, "Zorvalink:", "Zorvalink:", "Zorvalink:"},
        {&ClockTexts::AbanButton, "&Abandonner", "&Ende", "&Quit"},
    });
}

TEST(LanguageTexts, FileDialogs) {
    ExpectRows<FileDialogTexts>(FileDialogs, {
        {&FileDialogTexts::OpenTitle, "Ouverture", "Öffnen", "Open File"},
        {&FileDialogTexts::OpenCompareTitle, "Ouverture du fichier à comparer", "Open File to compare", "Open File to compare"},
        {&FileDialogTexts::SaveTitle, "Enregistrement", "Speicherung", "Save File"},
        {&FileDialogTexts::OverwriteQuestion, "Ce fichier existe... écraser?", "Diese Datei besteht schon... überschreiben", "File exists: overwrite?"},
        {&FileDialogTexts::Yes, "Oui", "Ja", "Yes"},
        {&FileDialogTexts::No, "Non", "Nein", "No"},
    });
}

TEST(LanguageTexts, TransmitterAndAcknowledgementDialogs) {
    ExpectRows<EditorTexts>(Editors, {
        {&EditorTexts::EditTransmitterCaption, "Edition de l'émetteur No  ", "Eingabe der Sender  ", "Edit transmitter No  "},
        {&EditorTexts::EditQuittanceCaption, "Emetteur de quittance No  ", "Quittiersender  ", "Edit quittance No  "},
        {&EditorTexts::TransmitterNoTitle, "Emetteur No  ", "Sender  ", "Transmitter No  "},
        {&EditorTexts::DataModified, "Données modifiées", "Datenänderung", "Data modified"},
        {&EditorTexts::TypLabel, "Type:", "Typ:", "Type:"},
        {&EditorTexts::CodeLabel, "ID émetteur  (décimal) :", "Sender ID (Dezimal):", "Radio ID (decimal):"},
        {&EditorTexts::NCodeLabel, "ID émetteur (HEX) :", "Sender ID (HEX):", "Radio ID (HEX):"},
        {&EditorTexts::NumberLabel, "Numéro:", "Nummer:", "Number:"},
        {&EditorTexts::FloorLabel, "Etage:", "Stockwerk:", "Floor:"},
        {&EditorTexts::RoomLabel, "Chambre:", "Zimmer:", "Room:"},
        {&EditorTexts::BedLabel, "Lit:", "Bett:", "Bed:"},
        {&EditorTexts::PagLabel, "Groupe Pager:", "Paging Gruppe:", "Paging Group:"},
        {&EditorTexts::CodeRangeHint, " Code doit être compris entre ", " Code erlaubt zwischen ", " ID Code must be set from "},
        {&EditorTexts::CodeRangeTo, "et ", "und ", "to "},
        {&EditorTexts::ValueRangeHint, " Valeur doit être de 0 à ", " Eingabe muss zwischen 0 und ", " Enter a value between 0 and "},
        {&EditorTexts::CodeTextHint, " Code sous la forme Hxx..Lxx..", " Codeformat Hxx..Lxx..", " Enter a Hxx..Lxx.. ID Code"},
        {&EditorTexts::TypeK52K54, "K52/K54", "K52/K54", "K52/K54"},
        {&EditorTexts::TypeFire, "Feu", "Feuer", "Fire"},
        {&EditorTexts::TypeR27, "R27", "R27", "R27"},
        {&EditorTexts::TypeAckTransmitter, "Téléquittance", "Fernquittierung", "Ack transmitter"},
        {&EditorTexts::CodeExists, "Code existe déjà", "Code besteht schon", "Code already exist"},
        {&EditorTexts::DuplicateTransmitter, "Transmetteur No ", "Sender ", "Transmitter Nr "},
        {&EditorTexts::DuplicateAckTransmitter, "Téléquittance No ", "Quittiersender ", "Ack transmitter "},
        {&EditorTexts::DeleteQuestion, "Supprimer cette entrée ?", "Eingabe löschen ?", "Delete this entry ?"},
        {&EditorTexts::SaveQuestion, "Enregistrer les données ?", "Daten speichern ?", "Save data ?"},
    });
}

TEST(LanguageTexts, Report) {
    ExpectRows<ReportTexts>(Report, {
        {&ReportTexts::PrintDate, "Date d'impression:", "Ausdruckdatum:", "Date of print:"},
        {&ReportTexts::FileLabel, "Fichier:", "Datei:", "File:"},
        {&ReportTexts::ModificationDate, "Date de modification:", "Änderungsdatum:", "Last modified:"},
        {&ReportTexts::ProgrammingDate, "Date de programmation:", "Programmierdatum:", "Last programmed:"},
        {&ReportTexts::Page, "Page: ", "Seite: ", "Page: "},
        {&ReportTexts::Printing, " Imprime ", " Druckt ", " Printing "},
        {&ReportTexts::TransmittersList, "Liste des transmetteurs", "Liste der Sender", "Transmitters list"},
        {&ReportTexts::GeneralData, "Données générales", "Allgemeine Daten", "General Data"},
        {&ReportTexts::RelayUnits, "Relay Units", "Relay Units", "Relay Units"},
        {&ReportTexts::Active, "actif", "aktiv", "active"},
        {&ReportTexts::Inactive, "inactif", "inaktiv", "inactive"},
        {&ReportTexts::AckTransmitters, "Téléquittances", "Fernquittierungen", "Ack transmitter"},
        {&ReportTexts::NonExistent, "Inexistant", "Unbekannt", "Non-existent"},
        {&ReportTexts::Pos, "Pos:", "Pos:", "Pos:"},
        {&ReportTexts::Type, "Type:", "Typ:", "Type:"},
        {&ReportTexts::Code, "Code:", "Code:", "Code:"},
        {&ReportTexts::Floor, "Eta:", "St:", "Floor:"},
        {&ReportTexts::Room, "Cha:", "Zi:", "Room:"},
        {&ReportTexts::Bed, "Lit:", "Be:", "Bed:"},
        {&ReportTexts::Pag, "Pag:", "Pag:", "Pag:"},
        {&ReportTexts::No, "No:", "Nr.:", "No:"},
        {&ReportTexts::Project, "Projet", "Einsatz", "Project"},
    });
}

TEST(LanguageTexts, SerialLinkStates) {
    ExpectRows<SerialTexts>(Serial, {
        {&SerialTexts::NoPort, " Port série ?", " Serieller Port ?", " Serial port ?"},
        {&SerialTexts::PortNotResponding, " Port série ne répond pas", " Serieller Port antwortet nicht", " Serial port not responding"},
        {&SerialTexts::ZorvalinkOK, " Zorvalink OK", " Zorvalink OK", " Zorvalink OK"},
        {&SerialTexts::ZorvalinkNotResponding, " Zorvalink ne répond pas", " Zorvalink antwortet nicht", " Zorvalink not responding"},
        {&SerialTexts::Reading, " Lecture en cours ...", " Lesen ...", " Reading Zorvalink ..."},
        {&SerialTexts::ReadingDone, " Lecture terminée", " Lesen beendet", " Reading successful"},
        {&SerialTexts::Programming, " Programmation en cours ...", " Programmierung ...", " Programming Zorvalink..."},
        {&SerialTexts::ProgrammingDone, " Programmation terminée", " Programmierung beendet", " Programming successful"},
    });
}

TEST(LanguageTexts, AboutBox) {
    ExpectRows<AboutTexts>(About, {
        {&AboutTexts::Caption, " A propos de Wex", " Betreffend Wex", " About Wex"},
        {&AboutTexts::SoftwareVersionLabel, "Version Wex", "Wex version", "Wex version"},
        {&AboutTexts::ZorvalinkVersion, "Version Zorvalink", "Zorvalink Version", "Zorvalink version"},
        {&AboutTexts::Unknown, "Inconnu", "Unbekannt", "N/A"},
        {&AboutTexts::VersionsGroup, "Versions matériel et logiciel", "Hardware und Software Versionen", "Hardware and software versions"},
    });
}

// The link error texts by number, and the error codes of a failed exchange that show them.
TEST(LanguageTexts, LinkErrors) {
    const struct {
        int number;
        const char *french, *german, *english;
    } rows[] = {
        {0, "Datagram inconnu", "Datagramm unbekannt", "Wrong datagram"},
        {1, "", "", ""},
        {2, "Erreur CRC", "Fehler CRC", "CRC Error"},
        {3, "Mauvaise longueur", "Falsche Länge", "Bad length"},
        {4, "Données inconnues", "Daten unbekannt", "Wrong Data"},
        {5, "Zorvalink ne répond pas", "Zorvalink antwortet nicht", "No answer from Zorvalink"},
        {6, "Erreur de transmission", "Übertragungsfehler", "Communication error"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_STREQ(LinkErrorText(French, row.number), row.french);
        EXPECT_STREQ(LinkErrorText(German, row.number), row.german);
        EXPECT_STREQ(LinkErrorText(English, row.number), row.english);
        EXPECT_STREQ(LinkErrorText(Reserved, row.number), "");
    }
    const struct {
        int code;
        const char* english;
    } codes[] = {
        {3, "CRC Error"},     {4, "Bad length"},        {248, "Wrong Data"}, {249, "No answer from Zorvalink"},
        {250, "Communication error"}, {0, "Wrong datagram"}, {247, "Wrong datagram"}, {251, "Wrong datagram"},
    };
    for (const auto& c : codes) EXPECT_STREQ(LinkErrorMessage(English, c.code), c.english) << c.code;
    EXPECT_STREQ(LinkErrorMessage(French, 249), "Zorvalink ne répond pas");
    EXPECT_STREQ(LinkErrorMessage(German, 3), "Fehler CRC");
}

// Texts given with the commands that show them, where the German one is ours to write.
TEST(LanguageTexts, MessagesOfTheExchangesAndDialogs) {
    EXPECT_STREQ(Main(French).NewParamsNotSupported,
                 "Les paramètres \"Acquittement Etage Chambre\" et \"Groupe ESPA pour événements techniques\" ne sont "
                 "pas supportés par cette version de Zorvalink.");
    EXPECT_STREQ(Main(English).NewParamsNotSupported,
                 "The settings \"ESPA paging group for technical events\" and \"Acknowledge Floor Room\" are not "
                 "supported by this version of Zorvalink.");
    EXPECT_STRNE(Main(German).NewParamsNotSupported, "");
    for (const int lang : {French, German, English})
        EXPECT_STREQ(Night(lang).InvalidTimes, "Une des heures saisies n'est pas correcte. (format hh:mm:ss)") << lang;
    EXPECT_STREQ(Main(Reserved).NewParamsNotSupported, "");
}

}  // namespace
}  // namespace wex::lang
