// Writing the transmitter table as CSV. Fields are quoted as RFC 4180 requires (a comma, a
// semicolon, a quote or a line break inside), and also when they begin or end with a blank, so
// that spreadsheets keep a number such as " 12 " as it is.
#include <string>

#include "files/TransmitterCsv.h"
#include "lang/Wexlang.h"
#include "lang/WexlangTransmitters.h"
#include "model/Cp1252.h"
#include "model/RadioCode.h"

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

std::string Number(std::int32_t value) { return value == kNotSet ? "" : std::to_string(value); }

void AddRow(std::string& out, const std::array<std::string, kCsvColumns>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + Quoted(fields[i]);
    out += "\r\n";
}

}  // namespace

std::string TransmittersToCsv(const TIOBuffer& image) {
    std::string out = kBom;
    std::array<std::string, kCsvColumns> header;
    for (int i = 0; i < kCsvColumns; ++i) header[static_cast<std::size_t>(i)] = CsvColumnNames()[static_cast<std::size_t>(i)];
    AddRow(out, header);
    for (int k = 1; k <= kTransmitterCount; ++k) {
        const TransmitterRecord& t = image.Transmitter(k);
        const auto typed = TransmitterType(t.IDCode);
        if (!typed) continue;  // empty, or a value no type stands for: shown as empty
        const bool bedSet = t.PagerBed != kNotSet;
        AddRow(out, {std::to_string(k), lang::TransmitterTypeName(lang::English, typed->type), std::to_string(typed->code),
                     typed->type == kTypeR27 ? "" : CodeToText(typed->code), Number(t.Floor), Number(t.Room),
                     bedSet ? std::to_string(t.PagerBed % 10) : "", bedSet ? std::to_string(t.PagerBed / 10) : "",
                     Cp1252ToUtf8(t.ExtNumber.Bytes())});
    }
    return out;
}

}  // namespace wex
