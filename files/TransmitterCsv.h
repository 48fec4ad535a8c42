#pragma once
// The transmitter table as a spreadsheet file: UTF-8 with a byte-order mark, the header
// Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber and one row per used entry in
// table order. Reading also takes semicolons (spreadsheets in French and German locales) and the
// French and German type names; every row passes the rules of the transmitter dialog.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/IOBuffer.h"

namespace wex {

inline constexpr int kCsvColumns = 9;
inline constexpr int kCsvProblemsShown = 10;

// Why a line was refused; the texts, in the three languages, are in lang/WexlangCsv.h.
enum class CsvReason {
    NotText,          // a zero byte: not a text file
    Header,           // the first line is not the header
    FieldCount,       // not nine fields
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
};

struct CsvProblem {
    int line = 0;    // 1-based, the header being line 1
    int column = 0;  // 1-based
    CsvReason reason = CsvReason::Header;
    int value = 0;   // what the reason refers to, as listed above
    bool operator==(const CsvProblem&) const = default;
};

using TransmitterTable = std::array<TransmitterRecord, kTransmitterCount>;

struct CsvImport {
    std::vector<CsvProblem> problems;  // the first kCsvProblemsShown; none when the import succeeded
    int moreProblems = 0;              // how many more were found
    TransmitterTable table{};          // the new table, when there are no problems

    bool Ok() const { return problems.empty(); }
};

// The used entries of `image` in the format above, lines ending in CR LF.
std::string TransmittersToCsv(const TIOBuffer& image);

// The table `csv` describes for `image`: the entries listed set, every other one emptied as the
// grid's Delete empties it. Numbers run 1..txs; codes must not clash with each other nor with the
// image's acknowledgement transmitters.
CsvImport TransmittersFromCsv(std::string_view csv, const TIOBuffer& image, int txs);

// The problems as lines of text, "Line 3, column 4 (Floor): value 0 to 254 or empty expected",
// after a first line saying that nothing was imported.
std::string CsvProblemsText(const CsvImport& import, int lang);

// Writes the CSV of `image` to `path`, replacing it safely; empty on success, else the reason.
std::string WriteTransmitterCsv(const std::string& path, const TIOBuffer& image);

// The text of a CSV file; false with the reason in `text` when it cannot be read.
bool ReadCsvFile(const std::string& path, int lang, std::string& text);

// The column names of the header, in order.
const std::array<const char*, kCsvColumns>& CsvColumnNames();

}  // namespace wex
