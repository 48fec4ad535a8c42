// Texts of the small dialogs: night time, settings, project notes, clock and about box.
#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

// Shown when the night start equals its end; the message has one wording for every language.
constexpr const char* kInvalidTimes = "Une des heures saisies n'est pas correcte. (format hh:mm:ss)";

constexpr NightTexts kNight[4] = {
    {
        .Caption = "Paramètres de Déviation Nocturne",
        .NotAvailable = "non disponible",
        .FromTimeLabel = "Heure du &début :",
        .ToTimeLabel = "Heure de la &fin :",
        .From = "de ",
        .To = " à ",
        .NightOK = "&Confirmer",
        .NightCancel = "&Abandonner",
        .InvalidTimes = kInvalidTimes,
        .PanelHint = "Modifier les heures de nuit (Entrée, Espace ou clic)",
    },
    {
        .Caption = "Umleitung bei Nacht",
        .NotAvailable = "nicht gültig",
        .FromTimeLabel = "&Anfang der Nacht :",
        .ToTimeLabel = "Ende der &Nacht :",
        .From = "von ",
        .To = " bis ",
        .NightOK = "&OK",
        .NightCancel = "&Ende",
        .InvalidTimes = kInvalidTimes,
        .PanelHint = "Nachtzeiten ändern (Eingabe, Leertaste oder Klick)",
    },
    {},
    {
        .Caption = "Nocturnal Deviation Parameters",
        .NotAvailable = "not available",
        .FromTimeLabel = "Night &start :",
        .ToTimeLabel = "Night &end :",
        .From = "from ",
        .To = " to ",
        .NightOK = "&Confirm",
        .NightCancel = "&Abort",
        .InvalidTimes = kInvalidTimes,
        .PanelHint = "Change the night times (Enter, Space or click)",
    },
};

constexpr SettingsTexts kSettings[4] = {
    {
        .Caption = "Configuration du logiciel",
        .GroupUtilisa = "Nom de l'utilisateur",
        .GroupLang = "Langue Wex",
        .GroupAutre = "Autres paramètres",
        .DateUSCheck = "Dates format US",
        .LasatModem = "Modem Lasat",
        .ProgramSlaves = "Programmation des slaves",
        .AbanButton = "&Abandonner",
        .No = "&Non",
        .Yes = "&Oui",
        .TypeN = "Type de Zorvalink :",
        .NbrOfTxLabel = "&Nombre d'émetteurs :",
    },
    {
        .Caption = "Konfiguration der Software",
        .GroupUtilisa = "Benutzer",
        .GroupLang = "Wex Sprache",
        .GroupAutre = "Andere Parameter",
        .DateUSCheck = "Datenformat US",
        .LasatModem = "Lasat Modem",
        .ProgramSlaves = "Programmierung Slaves",
        .AbanButton = "&Ende",
        .No = "&Nein",
        .Yes = "&Ja",
        .TypeN = "Zorvalink Typ:",
        .NbrOfTxLabel = "&Anzahl Sender:",
    },
    {},
    {
        .Caption = "Software Configuration",
        .GroupUtilisa = "User's Name",
        .GroupLang = "Wex Language",
        .GroupAutre = "Other parameters",
        .DateUSCheck = "Dates in US format",
        .LasatModem = "Lasat Modem",
        .ProgramSlaves = "Program Slaves",
        .AbanButton = "&Quit",
        .No = "&No",
        .Yes = "&Yes",
        .TypeN = "Zorvalink Type:",
        .NbrOfTxLabel = "&Number of Transmitters:",
    },
};

constexpr NotesTexts kNotes[4] = {
    {
        .Caption = "Projet",
        .UserLabel1 = "Champ &1:",
        .UserLabel2 = "Champ &2:",
        .UserLabel3 = "Champ &3:",
        .AbanButton = "&Abandonner",
        .MaxPrefix = " Max ",
        .Characters = " caractères",
    },
    {
        .Caption = "Projekt",
        .UserLabel1 = "Feld &1:",
        .UserLabel2 = "Feld &2:",
        .UserLabel3 = "Feld &3",
        .AbanButton = "&Ende",
        .MaxPrefix = " Max ",
        .Characters = " Zeichen",
    },
    {},
    {
        .Caption = "Project",
        .UserLabel1 = "Field &1:",
        .UserLabel2 = "Field &2:",
        .UserLabel3 = "Field &3:",
        .AbanButton = "&Quit",
        .MaxPrefix = " Max ",
        .Characters = " characters",
    },
};

constexpr ClockTexts kClock[4] = {
    {
        .Caption = "Mettre à l'heure le Zorvalink ?",
        .PCLabel = "PC:",
        .ZLinkLabel = "Zorvalink:",
        .AbanButton = "&Abandonner",
    },
    {
        .Caption = "Uhrzeit einstellen ?",
        .PCLabel = "PC:",
        .ZLinkLabel = "Zorvalink:",
        .AbanButton = "&Ende",
    },
    {},
    {
        .Caption = "Set Zorvalink Date and Time ?",
        .PCLabel = "PC:",
        .ZLinkLabel = "Zorvalink:",
        .AbanButton = "&Quit",
    },
};

constexpr AboutTexts kAbout[4] = {
    {
        .Caption = " A propos de Wex",
        .SoftwareVersionLabel = "Version Wex",
        .ZorvalinkVersion = "Version Zorvalink",
        .Unknown = "Inconnu",
        .VersionsGroup = "Versions matériel et logiciel",
    },
    {
        .Caption = " Betreffend Wex",
        .SoftwareVersionLabel = "Wex version",
        .ZorvalinkVersion = "Zorvalink Version",
        .Unknown = "Unbekannt",
        .VersionsGroup = "Hardware und Software Versionen",
    },
    {},
    {
        .Caption = " About Wex",
        .SoftwareVersionLabel = "Wex version",
        .ZorvalinkVersion = "Zorvalink version",
        .Unknown = "N/A",
        .VersionsGroup = "Hardware and software versions",
    },
};

}  // namespace

const NightTexts& Night(int lang)
{
    return kNight[TableRow(lang)];
}

const SettingsTexts& Settings(int lang)
{
    return kSettings[TableRow(lang)];
}

const NotesTexts& Notes(int lang)
{
    return kNotes[TableRow(lang)];
}

const ClockTexts& Clock(int lang)
{
    return kClock[TableRow(lang)];
}

const AboutTexts& About(int lang)
{
    return kAbout[TableRow(lang)];
}

}  // namespace wex::lang
