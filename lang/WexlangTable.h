#pragma once
// The texts of working with many transmitters at once: finding entries, deleting, changing,
// copying and pasting several rows, in the three languages.

namespace wex::lang {

struct TableTexts {
    // Edit menu items.
    const char* Find = "";
    const char* FindNext = "";
    const char* Copy = "";
    const char* Paste = "";
    const char* ChangeSelected = "";
    // The find field on the transmitter and acknowledgement pages.
    const char* FindLabel = "";
    const char* FindIn = "";         // the label of the column list
    const char* FindAnyColumn = "";  // its first item; the others are the grid's headers
    const char* FindExtNumber = "";  // the extended number's item
    const char* FindPosition = "";   // "%1" the match selected, "%2" how many there are
    const char* FindNone = "";       // nothing matches "%1"
    // Deleting several entries: "%1" how many.
    const char* DeleteManyTitle = "";
    const char* DeleteManyQuestion = "";
    const char* DeleteManyStep = "";
    // Pasting rows: "%1" how many used entries the rows would replace.
    const char* ReplaceQuestion = "";
    const char* PasteStep = "";
    const char* NotPasted = "";      // above the list of problems
    const char* NoEmptyEntry = "";   // a row without a number finds no empty entry left
    // Changing one field of the selected entries.
    const char* ChangeTitle = "";
    const char* ChangeField = "";
    const char* ChangeValue = "";
    const char* ChangeStepLabel = "";
    const char* FieldFloor = "";
    const char* FieldRoom = "";
    const char* FieldBed = "";
    const char* FieldPagingGroup = "";
    const char* FieldRunningRoom = "";
    const char* FieldNumber = "";         // the floor field when entries are numbered
    const char* FieldRunningNumber = "";
    const char* ChangeStep = "";        // "%1" how many entries changed
    const char* NotChanged = "";        // above the list of entries the change would break
    const char* EntryCodeShared = "";   // "%1" entry, "%2" the other that has its code
    const char* EntryCodeSharedAck = "";  // "%1" entry, "%2" the acknowledgement transmitter
    const char* EntryValueRange = "";   // "%1" entry, "%2" the value, "%3" the highest allowed
    const char* MoreEntries = "";       // "%1" how many more
};

const TableTexts& Table(int lang);

}  // namespace wex::lang
