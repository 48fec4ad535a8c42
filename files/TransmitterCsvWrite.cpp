// Writing the transmitter table as CSV. Fields are quoted as RFC 4180 requires (a comma, a
// semicolon, a quote or a line break inside), and also when they begin or end with a blank.
#include <string>

#include "files/TransmitterCsv.h"
#include "files/TransmitterCsvFields.h"

namespace wex {
namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

std::string Quoted(const std::string& field) {
    const bool plain = field.find_first_of(",;\"\r\n") == std::string::npos &&
                       (field.empty() || (field.front() != ' ' && field.back() != ' '));
    if (plain) return field;
    std::string out = "\"";
    for (const char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void AddRow(std::string& out, const EntryFields& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const CsvField& f = fields[i];
        out += (i ? "," : "") + Quoted(f.asText ? TextForm(f.text) : f.text);
    }
    out += "\r\n";
}

}  // namespace

std::string TransmittersToCsv(const TIOBuffer& image) {
    std::string out = kBom;
    EntryFields header;
    for (std::size_t i = 0; i < header.size(); ++i) header[i].text = CsvColumnNames()[i];
    AddRow(out, header);
    for (int k = 1; k <= kTransmitterCount; ++k) {
        if (image.Transmitter(k).Used()) AddRow(out, FieldsOf(image.Transmitter(k), k));
    }
    return out;
}

}  // namespace wex
