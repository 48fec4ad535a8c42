#include "lang/WexlangPrint.h"

#include "lang/Wexlang.h"
#include "lang/WexlangFill.h"

namespace wex::lang {
namespace {

constexpr PrintTexts kPrint[4] = {
    {
        .PrintFailed = "L'impression n'a pas pu se faire.",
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
