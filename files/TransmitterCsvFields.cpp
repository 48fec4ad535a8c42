#include "files/TransmitterCsvFields.h"

#include "lang/Wexlang.h"
#include "lang/WexlangTransmitters.h"
#include "model/Cp1252.h"
#include "model/RadioCode.h"
#include "model/TransmitterRules.h"

namespace wex {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

CsvField Number(std::int32_t value, int max) {
    if (value == kNotSet) return {};
    return {std::to_string(value), value < 0 || value > max};
}

std::string LineText(const std::string& cp1252) {
    std::string out;
    for (const char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) out += kReplacement;
        else out += Cp1252ToUtf8(std::string_view(&c, 1));
    }
    return out;
}

}  // namespace

EntryFields FieldsOf(const TransmitterRecord& t, int number) {
    EntryFields f;
    f[kNumber] = {std::to_string(number)};
    if (const auto typed = TransmitterType(t.IDCode)) {
        f[kType] = {lang::TransmitterTypeName(lang::English, typed->type)};
        f[kCode] = {std::to_string(typed->code)};
        if (typed->type != kTypeR27) f[kCodeText] = {CodeToText(typed->code)};
    } else {
        f[kCode] = {std::to_string(t.IDCode), true};  // no type stands for it: the IDCode itself
    }
    f[kFloor] = Number(t.Floor, kMaxFloor);
    f[kRoom] = Number(t.Room, kMaxRoom);
    if (t.PagerBed != kNotSet) {
        f[kBed] = Number(t.PagerBed % 10, kMaxBed);
        f[kPagingGroup] = Number(t.PagerBed / 10, kMaxPagingGroup);
    }
    f[kExtNumber] = {LineText(t.ExtNumber.Bytes()), true};
    return f;
}

std::string TextForm(std::string_view text) {
    std::string out = "=\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::optional<std::string> FromTextForm(std::string_view field) {
    if (field.size() < 3 || !field.starts_with("=\"") || !field.ends_with('"')) return std::nullopt;
    field = field.substr(2, field.size() - 3);
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '"') {
            if (i + 1 == field.size() || field[i + 1] != '"') return std::nullopt;  // a lone quote: no text form
            ++i;
        }
        text += field[i];
    }
    return text;
}

}  // namespace wex
