#include "lang/WexlangNames.h"

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr AccessibleTexts kAccessible[4] = {
    {
        .MainTabs = "Pages de la configuration",
        .CodeLabel = "Code d'accès :",
        .CodeComboHelp = "Modifiable une fois après la saisie du code d'accès (cadenas)",
        .QuitBut = "Saisir le code d'accès",
        .QuitButHelp = "Déverrouille le choix du code d'accès pour une modification",
        .TXGrid = "Liste des émetteurs",
        .QuittanceGrid = "Liste des émetteurs d'acquittement",
        .SlaveGrid = "Liste des unités relais",
        .HeaderLine = "Ligne d'en-tête %1",
        .HeaderLineHelp = "Imprimée en tête de chaque page du rapport",
    },
    {
        .MainTabs = "Konfigurationsseiten",
        .CodeLabel = "Zugriffscode:",
        .CodeComboHelp = "Einmal änderbar nach Eingabe des Zugriffscodes (Schloss)",
        .QuitBut = "Zugriffscode eingeben",
        .QuitButHelp = "Gibt die Wahl des Zugriffscodes für eine Änderung frei",
        .TXGrid = "Senderliste",
        .QuittanceGrid = "Liste der Quittiersender",
        .SlaveGrid = "Liste der Relaiseinheiten",
        .HeaderLine = "Kopfzeile %1",
        .HeaderLineHelp = "Wird oben auf jeder Seite des Berichts gedruckt",
    },
    {},
    {
        .MainTabs = "Configuration pages",
        .CodeLabel = "Access code:",
        .CodeComboHelp = "Can be changed once after the access code is entered (padlock)",
        .QuitBut = "Enter access code",
        .QuitButHelp = "Unlocks the access code choice for one change",
        .TXGrid = "Transmitter list",
        .QuittanceGrid = "Ack transmitter list",
        .SlaveGrid = "Relay unit list",
        .HeaderLine = "Header line %1",
        .HeaderLineHelp = "Printed at the top of every report page",
    },
};

}  // namespace

const AccessibleTexts& Accessible(int lang) { return kAccessible[TableRow(lang)]; }

}  // namespace wex::lang
