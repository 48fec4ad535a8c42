// Each row passes the rules of the transmitter dialog: its type, its code within the type's range
// (in decimal, in the H/L notation, or both when they agree), floor and room 0..254, bed 0..9,
// paging group 0..24, the external number as its edit box takes it, a number given once, and a
// code no other entry and no acknowledgement transmitter has (the dialog's duplicate lookup).
#include "files/TransmitterCsvRows.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "lang/Wexlang.h"
#include "lang/WexlangTransmitters.h"
#include "model/RadioCode.h"
#include "model/TransmitterRules.h"

namespace wex {
namespace {

enum Column : std::size_t { kNumber, kType, kCode, kCodeText, kFloor, kRoom, kBed, kPagingGroup, kExtNumber };

constexpr std::size_t kMaxDigits = 6;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Decimal digits only; nothing for an empty or malformed field.
std::optional<int> Decimal(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.size() > kMaxDigits || !std::all_of(text.begin(), text.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    return std::stoi(std::string(text));
}

// The type by its name in any of the three languages, case aside.
std::optional<int> TypeNamed(std::string_view text) {
    const std::string name = UpperCaseAscii(Trimmed(text));
    for (const int lang : {lang::French, lang::German, lang::English}) {
        for (int type = kTypeK52; type <= kTypeR27; ++type)
            if (name == UpperCaseAscii(lang::TransmitterTypeName(lang, type))) return type;
    }
    return std::nullopt;
}

// The external number as its edit box takes it and OK stores it; a character the box would drop,
// or a fifth one, is refused. No number at all stays not set: four blanks.
std::optional<std::string> ExtNumberOf(std::string_view text) {
    if (Trimmed(text).empty()) return std::string(kExtNumberLength, ' ');
    const std::string kept = ExtNumberText(text);
    if (kept != UpperCaseAscii(text) || kept.size() > kExtNumberLength) return std::nullopt;
    return StoredExtNumber(kept);
}

// The grid's Delete: code and fields cleared, the external number kept.
void EmptyAsDelete(TransmitterRecord& t) {
    t.IDCode = kEmptyCode;
    t.Floor = t.Room = t.PagerBed = kNotSet;
}

// One row being checked: its problems go to the rows' list.
class RowCheck {
public:
    RowCheck(CsvRows& rows, int line, const CsvFields& fields, const std::array<std::size_t, kCsvColumns>& position)
        : rows_(rows), line_(line), fields_(fields), position_(position) {}

    std::string_view Text(Column c) const { return fields_[position_[c]]; }
    bool Empty(Column c) const { return Trimmed(Text(c)).empty(); }
    void Refuse(Column c, CsvReason reason, int value = 0) {
        rows_.Refuse({line_, static_cast<int>(position_[c]) + 1, reason, value});
        ok = false;
    }
    // A number 0..max, or not set (255) when the field is empty.
    std::int32_t Optional(Column c, int max) {
        if (Empty(c)) return kNotSet;
        const auto value = Decimal(Text(c));
        if (value && *value <= max) return *value;
        Refuse(c, CsvReason::ValueRange, max);
        return kNotSet;
    }

    bool ok = true;

private:
    CsvRows& rows_;
    int line_;
    const CsvFields& fields_;
    const std::array<std::size_t, kCsvColumns>& position_;
};

std::optional<int> CodeOf(RowCheck& row, int type) {
    std::optional<int> code;
    if (!row.Empty(kCode)) {
        code = Decimal(row.Text(kCode));
        if (!code || *code > MaxCode(type)) {
            row.Refuse(kCode, CsvReason::CodeRange, MaxCode(type));
            return std::nullopt;
        }
    }
    if (!row.Empty(kCodeText)) {
        if (type == kTypeR27) {
            row.Refuse(kCodeText, CsvReason::CodeTextOfR27);
            return std::nullopt;
        }
        const std::string text = UpperCaseAscii(Trimmed(row.Text(kCodeText)));
        if (FilterCodeChars(text, kCodeTextChars) != text) {
            row.Refuse(kCodeText, CsvReason::CodeText);
            return std::nullopt;
        }
        const int fromText = TextToCode(text);
        if (code && *code != fromText) {
            row.Refuse(kCodeText, CsvReason::CodeMismatch, fromText);
            return std::nullopt;
        }
        code = fromText;
    }
    if (!code) row.Refuse(kCode, CsvReason::CodeMissing);
    return code;
}

}  // namespace

const std::array<const char*, kCsvColumns>& CsvColumnNames() {
    static const std::array<const char*, kCsvColumns> names = {
        "Number", "Type", "Code", "CodeText", "Floor", "Room", "Bed", "PagingGroup", "ExtNumber"};
    return names;
}

CsvRows::CsvRows(const TIOBuffer& image, int txs) : scratch_(image), txs_(std::clamp(txs, 1, kTransmitterCount)) {
    for (TransmitterRecord& t : scratch_.Transmitters) EmptyAsDelete(t);
}

bool CsvRows::Header(const CsvFields& names) {
    std::array<bool, kCsvColumns> seen{};
    for (std::size_t at = 0; at < names.size(); ++at) {
        const auto& columns = CsvColumnNames();
        const auto named = std::find(columns.begin(), columns.end(), Trimmed(names[at]));
        const auto c = static_cast<std::size_t>(named - columns.begin());
        if (named == columns.end() || seen[c]) {
            Refuse({1, static_cast<int>(at) + 1, CsvReason::Header});
            return false;
        }
        seen[c] = true;
        position_[c] = at;
    }
    return true;
}

void CsvRows::Row(int line, const CsvFields& fields) {
    RowCheck row(*this, line, fields, position_);
    const auto number = Decimal(row.Text(kNumber));
    if (!number || *number < 1 || *number > txs_) {
        row.Refuse(kNumber, CsvReason::NumberRange, txs_);
    } else if (const int first = lineOf_[static_cast<std::size_t>(*number)]) {
        row.Refuse(kNumber, CsvReason::NumberTwice, first);
    } else {
        lineOf_[static_cast<std::size_t>(*number)] = line;
    }
    const auto type = TypeNamed(row.Text(kType));
    if (!type) row.Refuse(kType, CsvReason::Type);
    const int code = type ? CodeOf(row, *type).value_or(-1) : -1;
    TransmitterRecord t;
    t.Floor = row.Optional(kFloor, kMaxFloor);
    t.Room = row.Optional(kRoom, kMaxRoom);
    const std::int32_t bed = row.Optional(kBed, kMaxBed), group = row.Optional(kPagingGroup, kMaxPagingGroup);
    if (bed != kNotSet || group != kNotSet) t.PagerBed = PackPagerBed(bed == kNotSet ? 0 : bed, group == kNotSet ? 0 : group);
    const auto ext = ExtNumberOf(row.Text(kExtNumber));
    if (!ext) row.Refuse(kExtNumber, CsvReason::ExtNumber);
    if (!row.ok || !number || !type || code < 0) return;

    const int duplicate = FindDuplicateCode(scratch_, code, *number, type);
    if (duplicate > kTransmitterCount) return row.Refuse(kCode, CsvReason::CodeOfAckTransmitter, duplicate - kTransmitterCount);
    if (duplicate) return row.Refuse(kCode, CsvReason::CodeOfTransmitter, duplicate);
    t.IDCode = EncodeIDCode(*type, code);
    t.ExtNumber = scratch_.Transmitter(*number).ExtNumber;
    t.ExtNumber.Assign(*ext);
    scratch_.Transmitter(*number) = t;
}

void CsvRows::Refuse(const CsvProblem& problem) {
    if (result_.problems.size() < static_cast<std::size_t>(kCsvProblemsShown))
        result_.problems.push_back(problem);
    else
        ++result_.moreProblems;
}

CsvImport CsvRows::Result() const {
    CsvImport out = result_;
    if (out.Ok()) out.table = scratch_.Transmitters;
    return out;
}

}  // namespace wex
