#pragma once
// Spreadsheets take "0012", "1E03" or " 12" for numbers and write them back as 12, 1000 or
// 1.00E+03; the import tells such values from ones the user typed.
#include <string_view>

namespace wex {

// `text` without the blanks and tabs at either end.
std::string_view CsvTrimmed(std::string_view text);

// Whether `arrived` is what a spreadsheet writes back for `original`: its blanks at either end
// dropped, or, for a number in decimal or in the notation "1E03", the number in decimal or with
// two decimals and an exponent, the decimal separator a point or a comma.
bool SpreadsheetMadeOf(std::string_view arrived, std::string_view original);

// "1.00E+03", "1,5E+3": a spreadsheet's notation of a number, which no extended number is.
bool InSpreadsheetNotation(std::string_view text);

}  // namespace wex
