// Reading the transmitter table from CSV. The text is split into lines here, so that every line
// keeps its number in the file whatever blank lines come before it; each line is split into
// fields by the Fast C++ CSV Parser's own column splitting and unquoting, on a copy of the line
// alone: no reader and no buffer beyond the line are needed.
#include <libfccp/csv.h>

#include <algorithm>
#include <optional>

#include "files/TransmitterCsv.h"
#include "files/TransmitterCsvRows.h"
#include "model/Cp1252.h"
#include "model/Utf8Text.h"

namespace wex {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The byte-order mark read as Windows-1252 ("ï»¿") and written again as UTF-8.
constexpr std::string_view kBomAsText = "\xC3\xAF\xC2\xBB\xC2\xBF";

// The lines, split at LF, a CR before it dropped.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Files a spreadsheet or an editor saved in a form this reader does not take, told as such
// rather than as a wrong first line. Rows on the clipboard are separated by tabs.
std::optional<CsvReason> FileFormProblem(std::string_view csv, bool tabs) {
    if (csv.starts_with("\xFF\xFE") || csv.starts_with("\xFE\xFF") ||
        (csv.size() >= 2 && (csv[0] == '\0') != (csv[1] == '\0')))
        return CsvReason::Utf16;
    // Spreadsheets quote the first name, mark and all.
    if (csv.starts_with(kBomAsText) || (csv.starts_with('"') && csv.substr(1).starts_with(kBomAsText)))
        return CsvReason::BomAsText;
    const std::string_view first = csv.substr(0, csv.find('\n'));
    if (!tabs && first.find('\t') != std::string_view::npos && first.find_first_of(",;") == std::string_view::npos)
        return CsvReason::TabSeparated;
    if (csv.find('\n') == std::string_view::npos) {
        const auto cr = csv.find('\r');
        if (cr != std::string_view::npos && cr + 1 < csv.size()) return CsvReason::CrOnly;
    }
    return std::nullopt;
}

// Spreadsheets in French and German locales separate fields by semicolons; their clipboard, by tabs.
char SeparatorOf(std::string_view header, bool tabs) {
    if (tabs && header.find('\t') != std::string_view::npos) return '\t';
    return header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos ? ';' : ',';
}

bool Blank(std::string_view line, char separator) {
    return std::all_of(line.begin(), line.end(), [separator](char c) { return c == separator || c == ' ' || c == '\t'; });
}

// The fields of one line, unquoted; the column of a quote left open when there is one.
template <char Separator>
bool SplitLine(std::string_view line, std::vector<std::string>& fields, int& openQuoteColumn) {
    using Quotes = io::double_quote_escape<Separator, '"'>;
    std::string copy(line);  // the parser splits in place, at NUL-terminated text
    char* rest = copy.data();
    fields.clear();
    try {
        while (rest) {
            char *begin = nullptr, *end = nullptr;
            io::detail::chop_next_column<Quotes>(rest, begin, end);
            Quotes::unescape(begin, end);
            fields.emplace_back(begin, end);
        }
    } catch (const io::error::escaped_string_not_closed&) {
        openQuoteColumn = static_cast<int>(fields.size()) + 1;
        return false;
    }
    return true;
}

template <char Separator>
void ReadLines(const std::vector<std::string_view>& lines, CsvRows& rows) {
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (i > 0 && Blank(lines[i], Separator)) continue;
        int openQuote = 0;
        if (!SplitLine<Separator>(lines[i], fields, openQuote)) {
            rows.Refuse({line, openQuote, CsvReason::QuoteNotClosed});
            if (i == 0) return;  // without the header no row can be read
            continue;
        }
        if (i == 0) {
            if (!rows.Header(fields)) return;
        } else {
            rows.Row(line, fields);
        }
    }
}

// The text read into `rows`; `tabs` for rows from the clipboard.
void ReadText(std::string_view csv, CsvRows& rows, bool tabs) {
    if (const auto form = FileFormProblem(csv, tabs)) return rows.Refuse({0, 0, *form});
    if (const auto zero = csv.find('\0'); zero != std::string_view::npos) {
        const auto line = std::count(csv.begin(), csv.begin() + static_cast<std::ptrdiff_t>(zero), '\n') + 1;
        return rows.Refuse({static_cast<int>(line), 0, CsvReason::NotText});
    }
    if (csv.starts_with(kBom)) csv.remove_prefix(kBom.size());
    const std::string text = IsUtf8(csv) ? std::string(csv) : Cp1252ToUtf8(csv);
    const auto lines = Lines(text);
    if (lines.empty()) return rows.Refuse({1, 0, CsvReason::Header});
    switch (SeparatorOf(lines[0], tabs)) {
    case ';': return ReadLines<';'>(lines, rows);
    case '\t': return ReadLines<'\t'>(lines, rows);
    default: return ReadLines<','>(lines, rows);
    }
}

}  // namespace

CsvImport TransmittersFromCsv(std::string_view csv, const TIOBuffer& image, int txs) {
    CsvRows rows(image, txs);
    ReadText(csv, rows, false);
    return rows.Result();
}

CsvImport TransmittersFromPaste(std::string_view text, const TIOBuffer& image, int txs, int firstRow) {
    CsvRows rows(image, txs, firstRow);
    ReadText(text, rows, true);
    if (rows.Ok()) rows.Finish();
    return rows.Result();
}

}  // namespace wex
