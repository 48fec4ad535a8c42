// What spreadsheets make of a text they take for a number.
#include "files/TransmitterCsvNumbers.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace wex {
namespace {

// A number in decimal or in the notation "1E03", as a spreadsheet reads a text: leading zeros and
// blanks do not count. Nothing for anything else or a value of more than 15 digits.
std::optional<long long> SpreadsheetValue(std::string_view text) {
    text = CsvTrimmed(text);
    const auto e = text.find_first_of("Ee");
    const std::string_view mantissa = text.substr(0, e), exponent = e == text.npos ? "" : text.substr(e + 1);
    const auto digits = [](std::string_view d, std::size_t most) {
        return !d.empty() && d.size() <= most && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(mantissa, 15) || (e != text.npos && !digits(exponent, 3))) return std::nullopt;
    long long value = std::stoll(std::string(mantissa));
    for (int k = exponent.empty() ? 0 : std::stoi(std::string(exponent)); k > 0 && value; --k) {
        if (value > 99'999'999'999'999) return std::nullopt;
        value *= 10;
    }
    return value;
}

// How spreadsheets write a number back: in decimal, or with two decimals and an exponent, the
// decimal separator a point or a comma.
std::vector<std::string> SpreadsheetTexts(long long value) {
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.2E", static_cast<double>(value));
    std::string comma = scientific;
    std::replace(comma.begin(), comma.end(), '.', ',');
    return {std::to_string(value), scientific, comma};
}

}  // namespace

std::string_view CsvTrimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SpreadsheetMadeOf(std::string_view arrived, std::string_view original) {
    arrived = CsvTrimmed(arrived);
    if (arrived == CsvTrimmed(original)) return true;
    const auto value = SpreadsheetValue(original);
    if (!value) return false;
    const auto texts = SpreadsheetTexts(*value);
    return std::find(texts.begin(), texts.end(), arrived) != texts.end();
}

bool InSpreadsheetNotation(std::string_view text) {
    text = CsvTrimmed(text);
    const auto e = text.find_first_of("Ee");
    if (e == text.npos || e == 0 || e + 1 >= text.size()) return false;
    const std::string_view mantissa = text.substr(0, e);
    std::string_view exponent = text.substr(e + 1);
    if (exponent[0] == '+' || exponent[0] == '-') exponent.remove_prefix(1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return !exponent.empty() && std::all_of(exponent.begin(), exponent.end(), isDigit) &&
           std::all_of(mantissa.begin(), mantissa.end(), [&](char c) { return isDigit(c) || c == '.' || c == ','; }) &&
           isDigit(mantissa[0]) && text.find_first_of(".,+-") != text.npos;
}

}  // namespace wex
