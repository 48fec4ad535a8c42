#include "lang/WexlangUndo.h"

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr UndoTexts kUndo[4] = {
    {
        .Edition = "E&dition",
        .Undo = "&Annuler",
        .Redo = "&Rétablir",
        .UndoStep = "&Annuler : %1",
        .RedoStep = "&Rétablir : %1",
    },
    {
        .Edition = "&Bearbeiten",
        .Undo = "&Rückgängig",
        .Redo = "&Wiederholen",
        .UndoStep = "&Rückgängig: %1",
        .RedoStep = "&Wiederholen: %1",
    },
    {},
    {
        .Edition = "&Edit",
        .Undo = "&Undo",
        .Redo = "&Redo",
        .UndoStep = "&Undo: %1",
        .RedoStep = "&Redo: %1",
    },
};

}  // namespace

const UndoTexts& UndoMenu(int lang) { return kUndo[TableRow(lang)]; }

}  // namespace wex::lang
