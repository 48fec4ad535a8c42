#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr EditorTexts kEditors[4] = {
    {
        .EditTransmitterCaption = "Edition de l'émetteur No  ",
        .EditQuittanceCaption = "Emetteur de quittance No  ",
        .TransmitterNoTitle = "Emetteur No  ",
        .DataModified = "Données modifiées",
        .TypLabel = "&Type:",
        .CodeLabel = "ID émetteur  (&décimal) :",
        .NCodeLabel = "ID émetteur (&HEX) :",
        .NumberLabel = "&Numéro:",
        .FloorLabel = "&Etage:",
        .RoomLabel = "&Chambre:",
        .BedLabel = "&Lit:",
        .PagLabel = "&Groupe Pager:",
        .CodeRangeHint = " Code doit être compris entre ",
        .CodeRangeTo = "et ",
        .ValueRangeHint = " Valeur doit être de 0 à ",
        .CodeTextHint = " Code sous la forme Hxx..Lxx..",
        .TypeK52K54 = "K52/K54",
        .TypeFire = "Feu",
        .TypeR27 = "R27",
        .TypeAckTransmitter = "Téléquittance",
        .CodeExists = "Code existe déjà",
        .DuplicateTransmitter = "Transmetteur No ",
        .DuplicateAckTransmitter = "Téléquittance No ",
        .DeleteQuestion = "Supprimer cette entrée ?",
        .SaveQuestion = "Enregistrer les données ?",
    },
    {
        .EditTransmitterCaption = "Eingabe der Sender  ",
        .EditQuittanceCaption = "Quittiersender  ",
        .TransmitterNoTitle = "Sender  ",
        .DataModified = "Datenänderung",
        .TypLabel = "&Typ:",
        .CodeLabel = "Sender ID (&Dezimal):",
        .NCodeLabel = "Sender ID (&HEX):",
        .NumberLabel = "&Nummer:",
        .FloorLabel = "&Stockwerk:",
        .RoomLabel = "&Zimmer:",
        .BedLabel = "&Bett:",
        .PagLabel = "&Paging Gruppe:",
        .CodeRangeHint = " Code erlaubt zwischen ",
        .CodeRangeTo = "und ",
        .ValueRangeHint = " Eingabe muss zwischen 0 und ",
        .CodeTextHint = " Codeformat Hxx..Lxx..",
        .TypeK52K54 = "K52/K54",
        .TypeFire = "Feuer",
        .TypeR27 = "R27",
        .TypeAckTransmitter = "Fernquittierung",
        .CodeExists = "Code besteht schon",
        .DuplicateTransmitter = "Sender ",
        .DuplicateAckTransmitter = "Quittiersender ",
        .DeleteQuestion = "Eingabe löschen ?",
        .SaveQuestion = "Daten speichern ?",
    },
    {},
    {
        .EditTransmitterCaption = "Edit transmitter No  ",
        .EditQuittanceCaption = "Edit quittance No  ",
        .TransmitterNoTitle = "Transmitter No  ",
        .DataModified = "Data modified",
        .TypLabel = "&Type:",
        .CodeLabel = "Radio ID (&decimal):",
        .NCodeLabel = "Radio ID (&HEX):",
        .NumberLabel = "&Number:",
        .FloorLabel = "&Floor:",
        .RoomLabel = "&Room:",
        .BedLabel = "&Bed:",
        .PagLabel = "&Paging Group:",
        .CodeRangeHint = " ID Code must be set from ",
        .CodeRangeTo = "to ",
        .ValueRangeHint = " Enter a value between 0 and ",
        .CodeTextHint = " Enter a Hxx..Lxx.. ID Code",
        .TypeK52K54 = "K52/K54",
        .TypeFire = "Fire",
        .TypeR27 = "R27",
        .TypeAckTransmitter = "Ack transmitter",
        .CodeExists = "Code already exist",
        .DuplicateTransmitter = "Transmitter Nr ",
        .DuplicateAckTransmitter = "Ack transmitter ",
        .DeleteQuestion = "Delete this entry ?",
        .SaveQuestion = "Save data ?",
    },
};

}  // namespace

const EditorTexts& Editors(int lang)
{
    return kEditors[TableRow(lang)];
}

}  // namespace wex::lang
