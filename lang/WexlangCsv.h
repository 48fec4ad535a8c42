// The texts of the transmitter CSV export and import, in the three languages.
#pragma once

namespace wex::lang {

struct CsvTexts {
    const char* ExportCsv = "";   // File menu item
    const char* ImportCsv = "";   // File menu item
    const char* ImportStep = "";  // the import's step in the undo history; the import dialog's title
    const char* ExportTitle = ""; // the export dialog's title
    const char* FileFilter = "";  // the file dialogs' filter
    const char* NotImported = "";  // above the list of problems
    const char* Location = "";     // "%1" line, "%2" column, "%3" column name, "%4" reason
    const char* LocationLine = ""; // "%1" line, "%2" reason: a problem of the whole line
    const char* MoreProblems = ""; // "%1" how many more
    const char* TooLarge = "";     // a file far larger than any transmitter list
    // The reasons a line is refused; "%1" and "%2" stand for the number and the text the reason
    // refers to. The forms of a file this reader does not take say what to do.
    const char* NotText = "";
    const char* Utf16 = "";
    const char* TabSeparated = "";
    const char* CrOnly = "";
    const char* BomAsText = "";
    const char* Header = "";
    const char* ColumnMissing = "";
    const char* ColumnTwice = "";
    const char* FieldCount = "";
    const char* QuoteNotClosed = "";
    const char* NumberRange = "";
    const char* NumberTwice = "";
    const char* Type = "";
    const char* CodeMissing = "";
    const char* CodeRange = "";
    const char* CodeText = "";
    const char* CodeTextOfR27 = "";
    const char* CodeMismatch = "";
    const char* ValueRange = "";
    const char* ExtNumber = "";
    const char* CodeOfTransmitter = "";
    const char* CodeOfAckTransmitter = "";
    const char* SpreadsheetNumber = "";
    const char* SpreadsheetNumberOf = "";
};

const CsvTexts& Csv(int lang);

}  // namespace wex::lang
