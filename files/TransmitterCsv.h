#pragma once
// The transmitter table as a spreadsheet file: UTF-8 with a byte-order mark, the header
// Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber and one row per used entry in
// table order. Reading also takes semicolons (spreadsheets in French and German locales), columns
// in any order beside columns of the user's own, Windows-1252 text (spreadsheets saving in the
// system's code page) and the French and German type names. A value as the export wrote it for
// the entry comes back as the entry holds it; every other value passes the rules of the
// transmitter dialog.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/IOBuffer.h"

namespace wex {

inline constexpr int kCsvColumns = 9;
inline constexpr int kCsvProblemsShown = 10;

// Why a line was refused; the texts, in the three languages, are in lang/WexlangCsv.h.
enum class CsvReason {
    NotText,          // a zero byte: not a text file
    Utf16,            // the file is UTF-16 text
    TabSeparated,     // the fields are separated by tabs
    CrOnly,           // the lines end in a carriage return alone
    BomAsText,        // the byte-order mark was read as Windows-1252 text and saved again
    Header,           // the first line names none of the columns
    ColumnMissing,    // text: the column's name
    ColumnTwice,
    FieldCount,       // value: the fields found; text: how many the header has
    QuoteNotClosed,
    NumberRange,      // value: the configured number of transmitters
    NumberTwice,      // value: the line that gave the number first
    Type,
    CodeMissing,
    CodeRange,        // value: the highest code of the type
    CodeText,
    CodeTextOfR27,
    CodeMismatch,     // value: the code the code text stands for
    ValueRange,       // value: the highest value
    ExtNumber,
    CodeOfTransmitter,     // value: the entry that has the code already
    CodeOfAckTransmitter,  // value: the acknowledgement transmitter that has it
    SpreadsheetNumber,     // a number in a spreadsheet's notation, "1.00E+03"
    SpreadsheetNumberOf,   // text: the entry's number, which a spreadsheet turned into this value
    NoEmptyEntry,          // pasted rows: a row without a number finds no empty entry left
};

struct CsvProblem {
    CsvProblem(int line_ = 0, int column_ = 0, CsvReason reason_ = CsvReason::Header, int value_ = 0, std::string text_ = {})
        : line(line_), column(column_), reason(reason_), value(value_), text(std::move(text_)) {}

    int line = 0;    // 1-based, the header being line 1; 0 for the file as a whole
    int column = 0;  // 1-based, as the file has it; 0 for the line as a whole
    CsvReason reason = CsvReason::Header;
    int value = 0;     // what the reason refers to, as listed above
    std::string text;  // the same, for a reason that refers to a text
    bool operator==(const CsvProblem&) const = default;
};

using TransmitterTable = std::array<TransmitterRecord, kTransmitterCount>;

struct CsvImport {
    std::vector<CsvProblem> problems;  // the first kCsvProblemsShown; none when the import succeeded
    int moreProblems = 0;              // how many more were found
    std::vector<std::string> columns;  // the header's names, as the file has them
    TransmitterTable table{};          // the new table, when there are no problems
    std::vector<int> entries;          // pasted rows: the entries they write, in table order

    bool Ok() const { return problems.empty(); }
};

// The used entries of `image` in the format above, lines ending in CR LF.
std::string TransmittersToCsv(const TIOBuffer& image);

// The table `csv` describes for `image`: the entries listed set, every other one emptied as the
// grid's Delete empties it. Numbers run 1..txs; codes must not clash with each other nor with the
// image's acknowledgement transmitters.
CsvImport TransmittersFromCsv(std::string_view csv, const TIOBuffer& image, int txs);

// Rows copied from a spreadsheet or from a Wex window, read as the import reads a file (tabs also
// separate the fields, and the Number column may be left out) into the table of `image`: a row
// with a number writes that entry; the rows without one write entry `firstRow`, then the empty
// entries after it. Every entry no row names keeps what it holds, and a code must not clash with
// any entry of the resulting table.
CsvImport TransmittersFromPaste(std::string_view text, const TIOBuffer& image, int txs, int firstRow);

// The used entries among `entries` (1-based, in table order) as the export writes them, with its
// header, fields separated by `separator` (',' or '\t'), without the byte-order mark: the rows a
// copy puts on the clipboard.
std::string TransmittersToText(const TIOBuffer& image, const std::vector<int>& entries, char separator);

// The problems as lines of text, "Line 3, column 4 (Floor): value 0 to 254 or empty expected",
// after a first line saying that nothing was imported (or `heading`, when given). A column is
// named as the file's header names it.
std::string CsvProblemsText(const CsvImport& import, int lang, const char* heading = nullptr);

// Writes the CSV of `image` to `path`, replacing it safely; empty on success, else the reason.
std::string WriteTransmitterCsv(const std::string& path, const TIOBuffer& image);

// The text of a CSV file; false with the reason in `text` when it cannot be read.
bool ReadCsvFile(const std::string& path, int lang, std::string& text);

// The column names of the header, in order.
const std::array<const char*, kCsvColumns>& CsvColumnNames();

}  // namespace wex
