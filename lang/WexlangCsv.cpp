#include "lang/WexlangCsv.h"

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr CsvTexts kCsv[4] = {
    {
        .ExportCsv = "Exporter les émetteurs en CSV...",
        .ImportCsv = "Importer les émetteurs d'un CSV...",
        .ImportStep = "Importer les émetteurs",
        .FileFilter = "Fichiers CSV (*.csv)",
        .NotImported = "Le fichier n'a pas été importé, rien n'a changé :",
        .Location = "Ligne %1, colonne %2 (%3) : %4",
        .MoreProblems = "... et %1 autres erreurs",
        .TooLarge = "Fichier trop grand pour une liste d'émetteurs",
        .NotText = "ce n'est pas un fichier texte",
        .Header = "la première ligne doit être Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber",
        .FieldCount = "9 champs attendus, %1 trouvés",
        .QuoteNotClosed = "guillemet non fermé",
        .NumberRange = "numéro d'émetteur de 1 à %1 attendu",
        .NumberTwice = "cet émetteur est déjà donné ligne %1",
        .Type = "type K52/K54, Feu ou R27 attendu",
        .CodeMissing = "code manquant",
        .CodeRange = "code de 0 à %1 attendu",
        .CodeText = "code sous la forme Hxx..Lxx.. attendu",
        .CodeTextOfR27 = "un R27 n'a pas de code Hxx..Lxx..",
        .CodeMismatch = "ce code Hxx..Lxx.. vaut %1 et ne correspond pas au code",
        .ValueRange = "valeur de 0 à %1 ou vide attendue",
        .ExtNumber = "au plus 4 caractères A à Z, 0 à 9 ou espace attendus",
        .CodeOfTransmitter = "code déjà utilisé par l'émetteur No %1",
        .CodeOfAckTransmitter = "code déjà utilisé par la téléquittance No %1",
    },
    {
        .ExportCsv = "Sender als CSV exportieren...",
        .ImportCsv = "Sender aus CSV importieren...",
        .ImportStep = "Sender importieren",
        .FileFilter = "CSV-Dateien (*.csv)",
        .NotImported = "Die Datei wurde nicht importiert, nichts wurde geändert:",
        .Location = "Zeile %1, Spalte %2 (%3): %4",
        .MoreProblems = "... und %1 weitere Fehler",
        .TooLarge = "Die Datei ist zu groß für eine Senderliste",
        .NotText = "keine Textdatei",
        .Header = "die erste Zeile muss Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber sein",
        .FieldCount = "9 Felder erwartet, %1 gefunden",
        .QuoteNotClosed = "Anführungszeichen nicht geschlossen",
        .NumberRange = "Sendernummer von 1 bis %1 erwartet",
        .NumberTwice = "dieser Sender steht schon in Zeile %1",
        .Type = "Typ K52/K54, Feuer oder R27 erwartet",
        .CodeMissing = "Code fehlt",
        .CodeRange = "Code von 0 bis %1 erwartet",
        .CodeText = "Code im Format Hxx..Lxx.. erwartet",
        .CodeTextOfR27 = "ein R27 hat keinen Hxx..Lxx..-Code",
        .CodeMismatch = "dieser Hxx..Lxx..-Code ist %1 und passt nicht zum Code",
        .ValueRange = "Wert von 0 bis %1 oder leer erwartet",
        .ExtNumber = "höchstens 4 Zeichen A bis Z, 0 bis 9 oder Leerzeichen erwartet",
        .CodeOfTransmitter = "Code besteht schon bei Sender %1",
        .CodeOfAckTransmitter = "Code besteht schon bei Quittiersender %1",
    },
    {},
    {
        .ExportCsv = "Export Transmitters as CSV...",
        .ImportCsv = "Import Transmitters from CSV...",
        .ImportStep = "Import transmitters",
        .FileFilter = "CSV files (*.csv)",
        .NotImported = "The file was not imported, nothing has changed:",
        .Location = "Line %1, column %2 (%3): %4",
        .MoreProblems = "... and %1 more errors",
        .TooLarge = "File too large for a transmitter list",
        .NotText = "not a text file",
        .Header = "the first line must be Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber",
        .FieldCount = "9 fields expected, %1 found",
        .QuoteNotClosed = "quotation mark not closed",
        .NumberRange = "transmitter number 1 to %1 expected",
        .NumberTwice = "this transmitter is already given on line %1",
        .Type = "type K52/K54, Fire or R27 expected",
        .CodeMissing = "code missing",
        .CodeRange = "code 0 to %1 expected",
        .CodeText = "code in the Hxx..Lxx.. form expected",
        .CodeTextOfR27 = "an R27 has no Hxx..Lxx.. code",
        .CodeMismatch = "this Hxx..Lxx.. code is %1 and does not match the code",
        .ValueRange = "value 0 to %1 or empty expected",
        .ExtNumber = "at most 4 characters A to Z, 0 to 9 or blank expected",
        .CodeOfTransmitter = "code already used by transmitter Nr %1",
        .CodeOfAckTransmitter = "code already used by Ack transmitter %1",
    },
};

}  // namespace

const CsvTexts& Csv(int lang) { return kCsv[TableRow(lang)]; }

}  // namespace wex::lang
