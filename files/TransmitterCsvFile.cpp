// The CSV files themselves, and the problems of an import as the user reads them.
#include <ios>

#include "files/TransmitterCsv.h"
#include "lang/WexlangCsv.h"
#include "lang/WexlangFill.h"
#include "lang/WexlangTable.h"
#include "model/SafeRead.h"
#include "model/SafeWrite.h"

namespace wex {
namespace {

// 500 rows take some 30 kB; anything far larger is no transmitter list.
constexpr std::streamsize kMaxCsvSize = 4 << 20;

const char* ReasonText(const lang::CsvTexts& t, CsvReason reason, int lang) {
    switch (reason) {
    case CsvReason::NotText: return t.NotText;
    case CsvReason::Utf16: return t.Utf16;
    case CsvReason::TabSeparated: return t.TabSeparated;
    case CsvReason::CrOnly: return t.CrOnly;
    case CsvReason::BomAsText: return t.BomAsText;
    case CsvReason::Header: return t.Header;
    case CsvReason::ColumnMissing: return t.ColumnMissing;
    case CsvReason::ColumnTwice: return t.ColumnTwice;
    case CsvReason::FieldCount: return t.FieldCount;
    case CsvReason::QuoteNotClosed: return t.QuoteNotClosed;
    case CsvReason::NumberRange: return t.NumberRange;
    case CsvReason::NumberTwice: return t.NumberTwice;
    case CsvReason::Type: return t.Type;
    case CsvReason::CodeMissing: return t.CodeMissing;
    case CsvReason::CodeRange: return t.CodeRange;
    case CsvReason::CodeText: return t.CodeText;
    case CsvReason::CodeTextOfR27: return t.CodeTextOfR27;
    case CsvReason::CodeMismatch: return t.CodeMismatch;
    case CsvReason::ValueRange: return t.ValueRange;
    case CsvReason::ExtNumber: return t.ExtNumber;
    case CsvReason::CodeOfTransmitter: return t.CodeOfTransmitter;
    case CsvReason::CodeOfAckTransmitter: return t.CodeOfAckTransmitter;
    case CsvReason::SpreadsheetNumber: return t.SpreadsheetNumber;
    case CsvReason::SpreadsheetNumberOf: return t.SpreadsheetNumberOf;
    case CsvReason::NoEmptyEntry: return lang::Table(lang).NoEmptyEntry;
    }
    return "";
}

// The column's name as the file's header gives it; past the header's last column there is none.
std::string ColumnName(const CsvImport& import, int column) {
    const auto at = static_cast<std::size_t>(column - 1);
    return column >= 1 && at < import.columns.size() ? import.columns[at] : "-";
}

std::string ProblemText(int lang, const CsvImport& import, const CsvProblem& p) {
    const lang::CsvTexts& t = lang::Csv(lang);
    const std::string reason = lang::Filled(ReasonText(t, p.reason, lang), {std::to_string(p.value), p.text});
    if (p.line == 0) return reason;
    if (p.column == 0) return lang::Filled(t.LocationLine, {std::to_string(p.line), reason});
    return lang::Filled(t.Location, {std::to_string(p.line), std::to_string(p.column), ColumnName(import, p.column), reason});
}

}  // namespace

std::string CsvProblemsText(const CsvImport& import, int lang, const char* heading) {
    const lang::CsvTexts& t = lang::Csv(lang);
    std::string text = heading ? heading : t.NotImported;
    for (const CsvProblem& p : import.problems) text += "\n" + ProblemText(lang, import, p);
    if (import.moreProblems) text += "\n" + lang::Filled(t.MoreProblems, {std::to_string(import.moreProblems)});
    return text;
}

std::string WriteTransmitterCsv(const std::string& path, const TIOBuffer& image) {
    return WriteFileReplacing(path, TransmittersToCsv(image));
}

bool ReadCsvFile(const std::string& path, int lang, std::string& text) {
    // Only a regular file is read: a pipe given by mistake would make the import wait for ever.
    if (const std::error_code ec = ReadWholeFile(path, static_cast<std::size_t>(kMaxCsvSize) + 1, text)) {
        text = ec.message();
        return false;
    }
    if (static_cast<std::streamsize>(text.size()) > kMaxCsvSize) {  // one more byte tells a file too large
        text = lang::Csv(lang).TooLarge;
        return false;
    }
    return true;
}

}  // namespace wex
