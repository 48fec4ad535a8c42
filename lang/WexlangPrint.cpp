#include "lang/WexlangPrint.h"

#include "lang/Wexlang.h"
#include "lang/WexlangFill.h"

namespace wex::lang {
namespace {

constexpr PrintTexts kPrint[4] = {
    {
        .PrintFailed = "L'impression n'a pas pu se faire.",
        .NoPrinter = "Aucune imprimante n'a été trouvée : le rapport sera enregistré dans un fichier PDF.",
        .NoAnswer = "Le système d'impression ne répond pas : le rapport sera enregistré dans un fichier PDF.",
        .NotAccepting = "L'imprimante %1 n'accepte pas de travaux.",
        .NotTaken = "L'imprimante %1 n'a pas pris le travail : %2",
        .Taken = "Envoyé à l'imprimante %1",
        .TakenStopped = "Envoyé à l'imprimante %1, qui est arrêtée : il sera imprimé à sa remise en marche",
        .NotesLabel = "Notes:",
        .ControllerType = "Type de Zorvalink:",
        .Firmware = "Version Zorvalink:",
        .FirmwareUnknown = "inconnue",
        .WexVersion = "Version Wex:",
        .ConfiguredTransmitters = "Émetteurs configurés:",
        .ConfiguredRelayUnits = "Unités relais configurées:",
        .SwitchCode = "Codage:",
        .BeyondTxs = "Non programmés (au-delà de %1):",
    },
    {
        .PrintFailed = "Der Ausdruck ist fehlgeschlagen.",
        .NoPrinter = "Es wurde kein Drucker gefunden: der Bericht wird als PDF-Datei gespeichert.",
        .NoAnswer = "Das Drucksystem antwortet nicht: der Bericht wird als PDF-Datei gespeichert.",
        .NotAccepting = "Der Drucker %1 nimmt keine Aufträge an.",
        .NotTaken = "Der Drucker %1 hat den Auftrag nicht angenommen: %2",
        .Taken = "An Drucker %1 gesendet",
        .TakenStopped = "An Drucker %1 gesendet, der angehalten ist: gedruckt wird, sobald er gestartet ist",
        .NotesLabel = "Notizen:",
        .ControllerType = "Zorvalink-Typ:",
        .Firmware = "Zorvalink Version:",
        .FirmwareUnknown = "unbekannt",
        .WexVersion = "Wex Version:",
        .ConfiguredTransmitters = "Konfigurierte Sender:",
        .ConfiguredRelayUnits = "Konfigurierte Relay Units:",
        .SwitchCode = "Kodierung:",
        .BeyondTxs = "Nicht programmiert (über %1):",
    },
    {},
    {
        .PrintFailed = "The report could not be printed.",
        .NoPrinter = "No printer was found: the report goes into a PDF file.",
        .NoAnswer = "The print system does not answer: the report goes into a PDF file.",
        .NotAccepting = "The printer %1 does not accept jobs.",
        .NotTaken = "The printer %1 did not take the job: %2",
        .Taken = "Sent to printer %1",
        .TakenStopped = "Sent to printer %1, which is stopped: it prints once the printer is started",
        .NotesLabel = "Notes:",
        .ControllerType = "Zorvalink type:",
        .Firmware = "Zorvalink version:",
        .FirmwareUnknown = "unknown",
        .WexVersion = "Wex version:",
        .ConfiguredTransmitters = "Transmitters configured:",
        .ConfiguredRelayUnits = "Relay units configured:",
        .SwitchCode = "Switches:",
        .BeyondTxs = "Not programmed (beyond %1):",
    },
};

}  // namespace

const PrintTexts& Print(int lang)
{
    return kPrint[TableRow(lang)];
}

std::string BeyondTxsLine(int lang, int txs) { return Filled(Print(lang).BeyondTxs, {std::to_string(txs)}); }

}  // namespace wex::lang
