#include "lang/WexlangCompare.h"

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr CompareTexts kCompare[4] = {
    {
        .CompareWithFile = "&Comparer avec un fichier...",
        .VerifyZL = "&Vérifier Zorvalink",
        .DifferencesTitle = "Différences",
        .NoDifferences = "Aucune différence.",
        .Matches = "Le Zorvalink correspond à la configuration.",
        .ControllerDiffers = "Configuration -> Zorvalink :",
        .FileDiffers = "Configuration -> fichier :",
        .Entry = "%1, entrée %2 : ",
        .NotSet = "-",
    },
    {
        .CompareWithFile = "Mit Datei &vergleichen...",
        .VerifyZL = "Zorvalink p&rüfen",
        .DifferencesTitle = "Unterschiede",
        .NoDifferences = "Keine Unterschiede.",
        .Matches = "Der Zorvalink entspricht der Konfiguration.",
        .ControllerDiffers = "Konfiguration -> Zorvalink:",
        .FileDiffers = "Konfiguration -> Datei:",
        .Entry = "%1, Eintrag %2: ",
        .NotSet = "-",
    },
    {},
    {
        .CompareWithFile = "&Compare with file...",
        .VerifyZL = "&Verify Zorvalink",
        .DifferencesTitle = "Differences",
        .NoDifferences = "No differences.",
        .Matches = "The Zorvalink matches the configuration.",
        .ControllerDiffers = "Configuration -> Zorvalink:",
        .FileDiffers = "Configuration -> file:",
        .Entry = "%1, entry %2: ",
        .NotSet = "-",
    },
};

}  // namespace

const CompareTexts& Compare(int lang) { return kCompare[TableRow(lang)]; }

}  // namespace wex::lang
