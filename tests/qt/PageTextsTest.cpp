// The texts of the parameter pages in each of the three languages: the label of every control (the
// label a screen reader names it by) and the items of every list, as the window shows them after a
// change of language. The access letters (&) of labels are chosen so that none clash on a page, so
// the comparison leaves them out.
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <vector>

#include "lang/Wexlang.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

constexpr int kLanguages[] = {lang::French, lang::German, lang::English};

QString Shown(QString text) { return text.remove('&'); }

class PageTexts : public MainFormTest {
protected:
    void ShowIn(int language) {
        form->Settings().Lang = language;
        form->ApplyLanguage();
        form->DisplayConfiguration();
    }
    // The label whose buddy is the control, or a part of it.
    QLabel* LabelOf(QWidget* control) {
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->buddy() && (label->buddy() == control || control->isAncestorOf(label->buddy()))) return label;
        return nullptr;
    }
};

TEST_F(PageTexts, EveryControlsLabelInEachLanguage) {
    const struct {
        const char* control;
        const char* texts[3];  // French, German, English
    } rows[] = {
        {"LangCombo", {"Langue:", "Sprache:", "Language:"}},
        {"ModeCombo", {"Mode:", "Modus:", "Mode:"}},
        {"ExtNumberingCombo", {"No de chambre à 4 caractères:", "Zimmer Nummer 4 stellig:", "Room Number with 4 digits:"}},
        {"LocalizationModeCombo", {"Mode localisation:", "Lokalisierung:", "Locating mode:"}},
        {"NumberofEventBufferCombo", {"Taille buffer évènements:", "Größe Ereignisspeicher:", "Event Memory Size:"}},
        {"RS232FunctionCombo", {"Fonction bus RS232:", "RS232 Funktion:", "RS232 Function:"}},
        {"PagerCombo", {"Type de Pager:", "Pager Typ:", "Pager type:"}},
        {"AlarmManageSoftIDCodeCombo", {"Alarm Manage. avec code ID sur le RS232:", "Alarm Management SW mit Sender ID via RS232:", "Alarm Manage. Soft with ID Code RS232:"}},
        {"AcknowledgeFLROCombo", {"Acquittement Etage Chambre:", "Quittierung Etage Zimmer:", "Acknowledge Floor Room:"}},
        {"AssistAckDurationCombo", {"Durée assistance après quit. (s):", "Assistenzruf nach Quit. (in Sek.):", "Assistance Alarm after Ackn.(s):"}},
        {"TrackingFuncCombo", {"Fonction tracking:", "Tracking Funktion:", "Tracking Function:"}},
        {"DementiaManagementCombo", {"Appel fugue:", "Demenz Ruf:", "Dementia management:"}},
        {"DementiaGateExtCombo", {"Extension portes appel fugue:", "Demenz Bereich Erweiterung:", "Dementia Gates extension:"}},
        {"AccompanyFunctionCombo", {"Fonction accompagnement:", "Begleitfunktion:", "Accompany Function:"}},
        {"comboAccLowLimit", {"Plage fonction accompagnenent:", "Begleitfunktion ab Adresse:", "Accompany Low Limit:"}},
        {"QuitCombo", {"Acquittement local:", "Lokale Quittierung:", "Local Ack. possibility:"}},
        {"RelCombo", {"Comportement relais:", "Relais Funktion:", "Relay function:"}},
        {"RelModeCombo", {"Fonction pour le relais:", "Relais Applikation:", "Relay application:"}},
        {"RadioNoiseCheckCombo", {"Vérification bruit radio:", "Radio Noise Check:", "Radio Noise Check:"}},
        {"RadioNoiseRelayActivatedCombo", {"Relais activé pour le bruit radio:", "Radio Noise Relais aktiviert:", "Radio Noise Relay activated:"}},
        {"RepeatedAlarmTimeRedCombo", {"Durée de répétition pour le bus RS232:", "Wiederholzeit für die RS232 Schnittstelle:", "Repeat time for RS232 Interface:"}},
        {"DailyCodeCheckCombo", {"Désactivation test 24h:", "24 Stunden Meldung deaktiviert:", "Daily Code check disabled:"}},
        {"AssistanceFireAndPriorityCombo", {"Priorité assistance et feu:", "Priorität für Assistenz- und Feueralarm:", "Assistance and Fire priority:"}},
        {"UniversalZorvalinkModeCombo", {"Mode Zorvalink universel:", "Universal Zorvalink:", "Universal Zorvalink Mode:"}},
        {"UniversalZLinkConvIDCodeCombo", {"Conv. du code ID (universel ZL):", "Uni. ZL: Konvertierung der Sender ID:", "Universal ZL Conversion ID Code:"}},
        {"UniversalZLinkLast300IDBlkCombo", {"Universal ZLink last 300 ID codes blocked:", "Universal ZLink last 300 ID codes blocked:", "Universal ZLink last 300 ID codes blocked:"}},
        {"SpecialTextInGermanCombo", {"Textes spéciaux en allemand:", "Spezielle Texte in Deutsch:", "Special Texts in German:"}},
        {"ByNightCombo", {"Déviation nocturne:", "Umleitung bei Nacht:", "Day Night switch:"}},
        {"IdZLEdit", {"ID Zorvalink:", "ID Zorvalink:", "ID Zorvalink:"}},
        {"IDPsEdit", {"ID Paging:", "ID Paging:", "ID Paging:"}},
        {"RSFilterNbDCriterionSpinEdit", {"Filtre critère:", "Filter Kriterium:", "Filter Criterion:"}},
        {"RSFilterNbSACriterionSpinEdit", {"Espacements affichés après critère:", "Filter Kriterium Leerstellen:", "Spaces after Criterion:"}},
        {"RSFilterNbDFloorSpinEdit", {"Filtre étage (f) :", "Filter Stock:", "Filter Floor:"}},
        {"RSFilterNbSAFloorSpinEdit", {"Espacements affichés après étage:", "Filter Stock Leerstellen", "Spaces after Floor:"}},
        {"RSFilterNbDRoomSpinEdit", {"Filtre chambre (r) :", "Filter Zimmer:", "Filter Room:"}},
        {"RSFilterNbSARoomSpinEdit", {"Espacements affichés après chambre:", "Filter Zimmer Leerstellen:", "Spaces after Room:"}},
        {"RSFilterNbDBedSpinEdit", {"Filtre lit (b) :", "Filter Bett:", "Filter Bed:"}},
        {"RSFilterNbSABedNumberSpinEdit", {"Espacements affichés après lit/num.:", "Filter Bett/Nummer Leerstellen:", "Spaces after Bed/Number:"}},
        {"RSFilterPOSDisplayedCombo", {"Texte POS affiché en paging:", "Anzeige POS", "Paging POS string displayed:"}},
        {"ESPANbDigitsForPagingGrInfoSpinEdit", {"Nombre de chiffre pour ESPA 4.4.4:", "Anzahl Stellen des ESAP Empfängers:", "No. of digits for ESPA receiver:"}},
        {"ESPAWithMIXModeCombo", {"Mode mix ESPA 4.4.4 / Alarm Management SW:", "Mix Mode ESPA 4.4.4 / Alarm Management SW:", "Mix Mode ESPA 4.4.4 / Alarm Management SW:"}},
        {"ESPABeepCodeForHelpCombo", {"Nb beeps pour alarme en ESPA:", "Beep Code ESPA Hilfe: ", "Beep Code ESPA Help:"}},
        {"ESPABeepCodeForAssistandFireCombo", {"Nb beeps pour assistance en ESPA:", "Beep Code ESPA Assistenz: ", "Beep Code ESPA Assistance:"}},
        {"ESPABeepCodeForAcknowledgmentCombo", {"Nb beeps pour acquittement en ESPA:", "Beep Code ESPA Quittierung: ", "Beep Code ESPA Acknowledge:"}},
        {"DeTeWeFirstDigitSentSpinEdit", {"Premier chiffre pour paging système DeTeWe:", "Erste Nummer für DeTeWe PSA System:", "First Number for DeTeWe paging system:"}},
        {"POCSAGAddressDigitProgrammableSpinEdit", {"Valeur X pour adresse 001Xyyy POCSAG:", "Address Digit X für die POCSAG Adr. 001Xyyy:", "Address digit X POCSAG 001Xyyy:"}},
        {"ESPATechnicalEventsOnGrpPagerNbrCombobox", {"Groupe ESPA pour événements techniques:", "ESPA Gruppe für technische Ereignisse:", "ESPA paging group for technical events:"}},
    };
    Start();
    for (const auto& row : rows) Control<QWidget>(row.control);  // every page built
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
        ShowIn(kLanguages[l]);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.control) + " in language " + std::to_string(kLanguages[l]));
            QLabel* label = LabelOf(Control<QWidget>(row.control));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(Shown(label->text()).toStdString(), row.texts[l]);
        }
    }
}

QStringList Numbers(int from, int to) {
    QStringList numbers;
    for (int n = from; n <= to; ++n) numbers << QString::number(n);
    return numbers;
}

// Items the same in every language.
struct Items {
    QStringList texts[3];  // French, German, English
};
Items Same(const QStringList& items) { return {{items, items, items}}; }

TEST_F(PageTexts, EveryListsItemsInEachLanguage) {
    const Items noYes{{{"Non", "Oui"}, {"Nein", "Ja"}, {"No", "Yes"}}};
    const Items beeps9{{Numbers(0, 9) << "Désact.", Numbers(0, 9) << "Deaktiviert", Numbers(0, 9) << "Disabled"}};
    const Items beeps10{{Numbers(0, 10) << "Désact.", Numbers(0, 10) << "Deaktiviert", Numbers(0, 10) << "Disabled"}};
    const std::vector<std::pair<const char*, Items>> rows = {
        {"LangCombo", Same({"Français", "Deutsch", "Italiano", "English USA", "Nederlands", "Svensk", "English UK"})},
        {"ModeCombo", {{{"Par numéro", "Par étage / chambre / lit"},
                        {"Nummer", "Stockwerk / Zimmer / Bett"},
                        {"By Number", "By Floor/Room/Bed"}}}},
        {"ExtNumberingCombo", noYes},
        {"LocalizationModeCombo", noYes},
        {"NumberofEventBufferCombo", Same({"18", "100"})},
        {"RS232FunctionCombo", {{{"Aucune", "Imprimante", "Alarm Management Software", "DECT", "Pager"},
                                 {"Keine", "Printer", "Alarm Management Software", "DECT", "Pager"},
                                 {"None", "Printer", "Alarm Management Software", "DECT", "Pager"}}}},
        {"PagerCombo", {{{"ESPA 444 (autres)", "ESPA 444 (VTX 318)", "VOXILANE 500", "DeTeWe", "POCSAG"},
                         {"ESPA 444 (andere)", "ESPA 444 (VTX 318)", "VOXILANE 500", "DeTeWe", "POCSAG"},
                         {"ESPA 444 (others)", "ESPA 444 (VTX 318)", "VOXILANE 500", "DeTeWe", "POCSAG"}}}},
        {"AlarmManageSoftIDCodeCombo", noYes},
        {"AcknowledgeFLROCombo", noYes},
        {"AssistAckDurationCombo", Same({"0", "5", "10", "15", "20", "25", "30"})},
        {"TrackingFuncCombo", noYes},
        {"DementiaManagementCombo", noYes},
        {"DementiaGateExtCombo", noYes},
        {"AccompanyFunctionCombo", noYes},
        {"comboAccLowLimit", Same(Numbers(231, 250))},
        {"QuitCombo", noYes},
        {"CodeCombo", {{{"Sans code d'accès", "Avec code d'accès"},
                        {"Ohne Zugriffscode", "Mit Zugriffscode"},
                        {"Without access code", "With access code"}}}},
        {"RelCombo", Same({"On", "On/Off"})},
        {"RelModeCombo", {{{"Général", "Feu", "Assistance"}, {"Allgemein", "Feuer", "Assistenz"}, {"General", "Fire", "Assistance"}}}},
        {"RadioNoiseCheckCombo", noYes},
        {"RadioNoiseRelayActivatedCombo", noYes},
        {"RepeatedAlarmTimeRedCombo", Same({"3min.", "1min."})},
        {"DailyCodeCheckCombo", noYes},
        {"AssistanceFireAndPriorityCombo", noYes},
        {"UniversalZorvalinkModeCombo", noYes},
        {"UniversalZLinkConvIDCodeCombo", noYes},
        {"UniversalZLinkLast300IDBlkCombo", noYes},
        {"SpecialTextInGermanCombo", noYes},
        {"ByNightCombo", noYes},
        {"RSFilterPOSDisplayedCombo", noYes},
        {"ESPAWithMIXModeCombo", noYes},
        {"ESPABeepCodeForHelpCombo", beeps9},
        {"ESPABeepCodeForAssistandFireCombo", beeps9},
        {"ESPABeepCodeForAcknowledgmentCombo", beeps10},
        {"ESPATechnicalEventsOnGrpPagerNbrCombobox",
         {{QStringList{"Désactivé"} << Numbers(1, 24), QStringList{"Aus"} << Numbers(1, 24), QStringList{"Off"} << Numbers(1, 24)}}},
        {"TeleQCombo", noYes},
    };
    Start();
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
        ShowIn(kLanguages[l]);
        for (const auto& [control, items] : rows) {
            SCOPED_TRACE(std::string(control) + " in language " + std::to_string(kLanguages[l]));
            auto* combo = Control<QComboBox>(control);
            ASSERT_NE(combo, nullptr);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            EXPECT_EQ(shown.join(" | ").toStdString(), items.texts[l].join(" | ").toStdString());
        }
    }
}

// The pager type beside "Pager type:" on the pager settings page, and the label itself.
TEST_F(PageTexts, ThePagerTypeInEachLanguage) {
    const char* labels[] = {"Type de Pager:", "Pager Typ:", "Pager type:"};
    const char* none[] = {"Aucune", "Keine", "None"};
    const char* others[] = {"ESPA 444 (autres)", "ESPA 444 (andere)", "ESPA 444 (others)"};
    Start();
    auto* pagerType = Control<QLabel>("PagerTypeValue");
    auto* caption = Control<QLabel>("PagerType2");
    for (std::size_t l = 0; l < std::size(kLanguages); ++l) {
        SCOPED_TRACE(kLanguages[l]);
        Image().RS232Function = 0;
        ShowIn(kLanguages[l]);
        EXPECT_EQ(Shown(caption->text()).toStdString(), labels[l]);
        EXPECT_EQ(pagerType->text().toStdString(), none[l]);
        Image().RS232Function = 7;
        form->DisplayConfiguration();
        EXPECT_EQ(pagerType->text().toStdString(), others[l]);
    }
}

}  // namespace
}  // namespace wex::testing
