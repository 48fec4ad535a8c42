#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr FileDialogTexts kFileDialogs[4] = {
    {
        .OpenTitle = "Ouverture",
        .OpenCompareTitle = "Ouverture du fichier à comparer",
        .SaveTitle = "Enregistrement",
        .OverwriteQuestion = "Ce fichier existe... écraser?",
        .Yes = "Oui",
        .No = "Non",
    },
    {
        .OpenTitle = "Öffnen",
        .OpenCompareTitle = "Open File to compare",
        .SaveTitle = "Speicherung",
        .OverwriteQuestion = "Diese Datei besteht schon... überschreiben",
        .Yes = "Ja",
        .No = "Nein",
    },
    {},
    {
        .OpenTitle = "Open File",
        .OpenCompareTitle = "Open File to compare",
        .SaveTitle = "Save File",
        .OverwriteQuestion = "File exists: overwrite?",
        .Yes = "Yes",
        .No = "No",
    },
};

}  // namespace

const FileDialogTexts& FileDialogs(int lang)
{
    return kFileDialogs[TableRow(lang)];
}

}  // namespace wex::lang
