#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr ReportTexts kReport[4] = {
    {
        .PrintDate = "Date d'impression:",
        .FileLabel = "Fichier:",
        .ModificationDate = "Date de modification:",
        .ProgrammingDate = "Date de programmation:",
        .Page = "Page: ",
        .Printing = " Imprime ",
        .TransmittersList = "Liste des transmetteurs",
        .GeneralData = "Données générales",
        .RelayUnits = "Relay Units",
        .Active = "actif",
        .Inactive = "inactif",
        .AckTransmitters = "Téléquittances",
        .NonExistent = "Inexistant",
        .Pos = "Pos:",
        .Type = "Type:",
        .Code = "Code:",
        .Floor = "Eta:",
        .Room = "Cha:",
        .Bed = "Lit:",
        .Pag = "Pag:",
        .No = "No:",
        .Project = "Projet",
        .RS232Label = "RS232:",
    },
    {
        .PrintDate = "Ausdruckdatum:",
        .FileLabel = "Datei:",
        .ModificationDate = "Änderungsdatum:",
        .ProgrammingDate = "Programmierdatum:",
        .Page = "Seite: ",
        .Printing = " Druckt ",
        .TransmittersList = "Liste der Sender",
        .GeneralData = "Allgemeine Daten",
        .RelayUnits = "Relay Units",
        .Active = "aktiv",
        .Inactive = "inaktiv",
        .AckTransmitters = "Fernquittierungen",
        .NonExistent = "Unbekannt",
        .Pos = "Pos:",
        .Type = "Typ:",
        .Code = "Code:",
        .Floor = "St:",
        .Room = "Zi:",
        .Bed = "Be:",
        .Pag = "Pag:",
        .No = "Nr.:",
        .Project = "Einsatz",
        .RS232Label = "RS232:",
    },
    {},
    {
        .PrintDate = "Date of print:",
        .FileLabel = "File:",
        .ModificationDate = "Last modified:",
        .ProgrammingDate = "Last programmed:",
        .Page = "Page: ",
        .Printing = " Printing ",
        .TransmittersList = "Transmitters list",
        .GeneralData = "General Data",
        .RelayUnits = "Relay Units",
        .Active = "active",
        .Inactive = "inactive",
        .AckTransmitters = "Ack transmitter",
        .NonExistent = "Non-existent",
        .Pos = "Pos:",
        .Type = "Type:",
        .Code = "Code:",
        .Floor = "Floor:",
        .Room = "Room:",
        .Bed = "Bed:",
        .Pag = "Pag:",
        .No = "No:",
        .Project = "Project",
        .RS232Label = "RS232:",
    },
};

}  // namespace

const ReportTexts& Report(int lang)
{
    return kReport[TableRow(lang)];
}

}  // namespace wex::lang
