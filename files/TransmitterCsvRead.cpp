// Reading the transmitter table from CSV with the Fast C++ CSV Parser. The parser splits the lines
// and unquotes the fields; a small scan of the raw line only places the parser's own errors (a
// quote left open, a wrong number of fields) at their column.
#define CSV_IO_NO_THREAD  // the text is in memory already
#include <libfccp/csv.h>

#include <algorithm>

#include "files/TransmitterCsv.h"
#include "files/TransmitterCsvRows.h"

namespace wex {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The lines as the parser sees them: split at LF, a CR before it dropped.
std::vector<std::string_view> RawLines(std::string_view text) {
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

// Spreadsheets in French and German locales separate fields by semicolons.
char SeparatorOf(std::string_view header) {
    return header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos ? ';' : ',';
}

// The fields of a raw line, counted outside quotes, and the column of a quote left open.
struct LineShape {
    int fields = 1;
    int openQuoteColumn = 0;
};

LineShape ShapeOf(std::string_view line, char separator) {
    LineShape shape;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == separator && !quoted) ++shape.fields;
    }
    if (quoted) shape.openQuoteColumn = shape.fields;
    return shape;
}

bool Blank(std::string_view line, char separator) {
    return std::all_of(line.begin(), line.end(), [separator](char c) { return c == separator || c == ' ' || c == '\t'; });
}

// A line the parser refused, placed from the raw line.
CsvProblem ShapeProblem(int line, std::string_view raw, char separator) {
    const LineShape shape = ShapeOf(raw, separator);
    if (shape.openQuoteColumn) return {line, shape.openQuoteColumn, CsvReason::QuoteNotClosed};
    // The first column missing, or the first one too many.
    return {line, std::min(shape.fields, kCsvColumns) + 1, CsvReason::FieldCount, shape.fields};
}

template <char Separator>
using Reader = io::CSVReader<kCsvColumns, io::trim_chars<>, io::double_quote_escape<Separator, '"'>>;

template <char Separator>
void ReadLines(std::string_view text, const std::vector<std::string_view>& raw, CsvRows& rows) {
    Reader<Separator> reader("csv", text.data(), text.data() + text.size());
    CsvFields f;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (i > 0 && Blank(raw[i], Separator)) {
            reader.next_line();
            continue;
        }
        try {
            if (!reader.read_row(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8])) return;
        } catch (const io::error::base&) {
            rows.Refuse(ShapeProblem(line, raw[i], Separator));
            if (i == 0) return;  // without the header no row can be read
            continue;
        }
        if (i == 0 && !rows.Header(f)) return;
        if (i > 0) rows.Row(line, f);
    }
    if (raw.empty()) rows.Refuse({1, 1, CsvReason::Header});
}

}  // namespace

CsvImport TransmittersFromCsv(std::string_view csv, const TIOBuffer& image, int txs) {
    if (const auto zero = csv.find('\0'); zero != std::string_view::npos) {
        const auto line = std::count(csv.begin(), csv.begin() + static_cast<std::ptrdiff_t>(zero), '\n') + 1;
        CsvImport refused;
        refused.problems.push_back({static_cast<int>(line), 1, CsvReason::NotText});
        return refused;
    }
    if (csv.starts_with(kBom)) csv.remove_prefix(kBom.size());
    const auto raw = RawLines(csv);
    CsvRows rows(image, txs);
    if (!raw.empty() && SeparatorOf(raw[0]) == ';')
        ReadLines<';'>(csv, raw, rows);
    else
        ReadLines<','>(csv, raw, rows);
    return rows.Result();
}

}  // namespace wex
