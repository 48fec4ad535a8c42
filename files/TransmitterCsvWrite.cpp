// Writing the transmitter table as CSV. Fields are quoted as RFC 4180 requires (a comma, a
// semicolon, a tab, a quote or a line break inside), and also when they begin or end with a blank;
// the clipboard's tab-separated rows are quoted alike.
#include <numeric>
#include <string>
#include <vector>

#include "files/TransmitterCsv.h"
#include "files/TransmitterCsvFields.h"

namespace wex {
namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

std::string Quoted(const std::string& field) {
    const bool plain = field.find_first_of(",;\t\"\r\n") == std::string::npos &&
                       (field.empty() || (field.front() != ' ' && field.back() != ' '));
    if (plain) return field;
    std::string out = "\"";
    for (const char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void AddRow(std::string& out, const EntryFields& fields, char separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const CsvField& f = fields[i];
        if (i) out += separator;
        out += Quoted(f.asText ? TextForm(f.text) : f.text);
    }
    out += "\r\n";
}

// The header, then the used entries among `entries` in the order given.
std::string Rows(const TIOBuffer& image, const std::vector<int>& entries, char separator) {
    std::string out;
    EntryFields header;
    for (std::size_t i = 0; i < header.size(); ++i) header[i].text = CsvColumnNames()[i];
    AddRow(out, header, separator);
    for (const int k : entries) {
        if (k >= 1 && k <= kTransmitterCount && image.Transmitter(k).Used())
            AddRow(out, FieldsOf(image.Transmitter(k), k), separator);
    }
    return out;
}

}  // namespace

std::string TransmittersToCsv(const TIOBuffer& image) {
    std::vector<int> all(kTransmitterCount);
    std::iota(all.begin(), all.end(), 1);
    return kBom + Rows(image, all, ',');
}

std::string TransmittersToText(const TIOBuffer& image, const std::vector<int>& entries, char separator) {
    return Rows(image, entries, separator);
}

}  // namespace wex
