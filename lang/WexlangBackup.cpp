#include "lang/WexlangBackup.h"

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr BackupTexts kBackup[4] = {
    {
        .OpenBackup = "Ouvrir une sau&vegarde...",
        .GroupProgramming = "Programmation",
        .BackupCheck = "Sauvegarder le Zorvalink avant de le programmer",
        .VerifyCheck = "Vérifier le Zorvalink après la programmation",
        .BackingUp = " Sauvegarde du Zorvalink ...",
        .BackedUp = " Zorvalink sauvegardé",
        .Checking = " Vérification du Zorvalink ...",
        .NotConfirmed = " Programmation non confirmée",
        .BackupReadFailed = "Le Zorvalink n'a pas pu être lu pour sa sauvegarde : il n'a pas été programmé.",
        .BackupSaveFailed = "La sauvegarde du Zorvalink n'a pas pu être enregistrée (%1) : il n'a pas été programmé.",
        .CheckReadFailed = "Le Zorvalink n'a pas pu être relu : la programmation n'est pas confirmée.",
        .Differs = "Le Zorvalink ne contient pas ce qui a été envoyé. Configuration -> Zorvalink :",
    },
    {
        .OpenBackup = "Si&cherung öffnen...",
        .GroupProgramming = "Programmierung",
        .BackupCheck = "Zorvalink vor dem Programmieren sichern",
        .VerifyCheck = "Zorvalink nach dem Programmieren prüfen",
        .BackingUp = " Sicherung des Zorvalink ...",
        .BackedUp = " Zorvalink gesichert",
        .Checking = " Prüfung des Zorvalink ...",
        .NotConfirmed = " Programmierung nicht bestätigt",
        .BackupReadFailed = "Der Zorvalink konnte für die Sicherung nicht gelesen werden: er wurde nicht programmiert.",
        .BackupSaveFailed = "Die Sicherung des Zorvalink konnte nicht gespeichert werden (%1): er wurde nicht "
                            "programmiert.",
        .CheckReadFailed = "Der Zorvalink konnte nicht zurückgelesen werden: die Programmierung ist nicht bestätigt.",
        .Differs = "Der Zorvalink enthält nicht, was gesendet wurde. Konfiguration -> Zorvalink:",
    },
    {},
    {
        .OpenBackup = "Open &backup...",
        .GroupProgramming = "Programming",
        .BackupCheck = "Back up the Zorvalink before programming it",
        .VerifyCheck = "Check the Zorvalink after programming",
        .BackingUp = " Backing up Zorvalink ...",
        .BackedUp = " Zorvalink backed up",
        .Checking = " Checking Zorvalink ...",
        .NotConfirmed = " Programming not confirmed",
        .BackupReadFailed = "The Zorvalink could not be read for its backup: it has not been programmed.",
        .BackupSaveFailed = "The backup of the Zorvalink could not be saved (%1): it has not been programmed.",
        .CheckReadFailed = "The Zorvalink could not be read back: the programming is not confirmed.",
        .Differs = "The Zorvalink does not hold what was sent. Configuration -> Zorvalink:",
    },
};

}  // namespace

const BackupTexts& Backup(int lang) { return kBackup[TableRow(lang)]; }

}  // namespace wex::lang
