#pragma once
// How one transmitter entry reads as the nine fields of its CSV row, and the text form that
// spreadsheets keep as text. The export writes these fields; the import compares a row with them
// to tell a value the user left as it was from one they typed.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/TransmitterCsv.h"

namespace wex {

enum CsvColumn : std::size_t { kNumber, kType, kCode, kCodeText, kFloor, kRoom, kBed, kPagingGroup, kExtNumber };

struct CsvField {
    std::string text;     // UTF-8
    bool asText = false;  // written in the text form, so that no spreadsheet takes it for a number
};

using EntryFields = std::array<CsvField, kCsvColumns>;

// The fields of entry `number` (a used one). A value the input rules would refuse (a floor of 300
// from a file, a code of no type) is written as it is stored, so that it comes back unchanged into
// the configuration it came from. The extended number is always in the text form: "1E03", "0012"
// or "  12" would otherwise become numbers; a character no line of text can hold reads as U+FFFD.
EntryFields FieldsOf(const TransmitterRecord& t, int number);

// ="text", the inner quotes doubled: a formula whose value is the text, in every spreadsheet.
std::string TextForm(std::string_view text);
// The text inside a field in the text form; nothing for a field in another form.
std::optional<std::string> FromTextForm(std::string_view field);

}  // namespace wex
