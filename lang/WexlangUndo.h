// The texts of the Edit menu, which takes back and repeats the user's changes, in the three
// languages (same four rows as every Wexlang table).
#pragma once

namespace wex::lang {

struct UndoTexts {
    const char* Edition = "";   // the menu; its letter is free among the other menus
    const char* Undo = "";      // when there is nothing to take back
    const char* Redo = "";      // when there is nothing to repeat
    const char* UndoStep = "";  // "%1" stands for the step's caption
    const char* RedoStep = "";
};

const UndoTexts& UndoMenu(int lang);

}  // namespace wex::lang
