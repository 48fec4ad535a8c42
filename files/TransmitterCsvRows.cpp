// A value that reads as the export writes it for the entry of the row's number is the entry's own
// and is kept as the entry holds it, whatever the rules below say of it: a read or a file may hold
// what the dialog would not let the user type. Every other value passes the rules of the
// transmitter dialog: its type, its code within the type's range (in decimal, in the H/L notation,
// or both when they agree), floor and room 0..254, bed 0..9, paging group 0..24, the external
// number as its edit box takes it (or exactly as given in the text form), a number given once, and
// a code no other entry and no acknowledgement transmitter has (the dialog's duplicate lookup). A
// value a spreadsheet made of the entry's extended number is refused, never taken for a new one.
#include "files/TransmitterCsvRows.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "files/TransmitterCsvFields.h"
#include "files/TransmitterCsvNumbers.h"
#include "lang/Wexlang.h"
#include "lang/WexlangTransmitters.h"
#include "model/Cp1252.h"
#include "model/RadioCode.h"
#include "model/TransmitterBulkChange.h"
#include "model/TransmitterRules.h"

namespace wex {
namespace {

using Column = CsvColumn;

constexpr std::size_t kMaxDigits = 6;

std::string_view Trimmed(std::string_view text) { return CsvTrimmed(text); }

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

// In the text form the characters are taken as they are (a shorter number filled as OK fills
// it); refused when Windows-1252 cannot hold them, there are more than four, or one is a control
// character, which the export never writes (it shows one as U+FFFD).
std::optional<std::string> ExtNumberAsText(const std::string& text) {
    const std::string bytes = Utf8ToCp1252(text);
    if (Cp1252ToUtf8(bytes) != text || bytes.size() > kExtNumberLength) return std::nullopt;
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; };
    if (std::any_of(bytes.begin(), bytes.end(), control)) return std::nullopt;
    return bytes.size() == kExtNumberLength ? bytes : StoredExtNumber(bytes);
}

// One row being checked: its problems go to the rows' list.
class RowCheck {
public:
    // A column the header does not name (only the number of a pasted row may be missing) reads empty.
    RowCheck(CsvRows& rows, int line, const CsvFields& fields, const std::array<std::size_t, kCsvColumns>& position,
             const std::array<bool, kCsvColumns>& seen)
        : rows_(rows), line_(line), position_(position) {
        for (std::size_t c = 0; c < kCsvColumns; ++c) {
            if (!seen[c]) continue;
            const std::string& field = fields[position[c]];
            const auto text = FromTextForm(field);
            values_[c] = text.value_or(field);
            asText_[c] = text.has_value();
        }
    }

    std::string_view Text(Column c) const { return values_[c]; }
    bool AsText(Column c) const { return asText_[c]; }
    bool Empty(Column c) const { return Trimmed(Text(c)).empty(); }
    // The entry the row's number names, when it is used: its fields as the export wrote them.
    void Owner(const TransmitterRecord& entry, int number) {
        owner_ = &entry;
        shown_ = FieldsOf(entry, number);
    }
    const TransmitterRecord* Owner() const { return owner_; }
    bool Kept(std::initializer_list<Column> columns) const {
        return owner_ && std::all_of(columns.begin(), columns.end(), [&](Column c) { return values_[c] == shown_[c].text; });
    }
    const std::string& Shown(Column c) const { return shown_[c].text; }
    void Refuse(Column c, CsvReason reason, int value = 0, std::string text = {}) {
        rows_.Refuse({line_, static_cast<int>(position_[c]) + 1, reason, value, std::move(text)});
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
    const std::array<std::size_t, kCsvColumns>& position_;
    std::array<std::string, kCsvColumns> values_;  // unwrapped from the text form
    std::array<bool, kCsvColumns> asText_{};
    const TransmitterRecord* owner_ = nullptr;
    EntryFields shown_;
};

// The extended number: the entry's own kept, the text form taken as it is, a value a spreadsheet
// made of the entry's number refused, anything else as the edit box takes it.
std::optional<std::string> ExtNumberOfRow(RowCheck& row) {
    if (row.Kept({kExtNumber})) return row.Owner()->ExtNumber.Bytes();
    const std::string text(row.Text(kExtNumber));
    if (row.AsText(kExtNumber)) {
        const auto bytes = ExtNumberAsText(text);
        if (!bytes) row.Refuse(kExtNumber, CsvReason::ExtNumber);
        return bytes;
    }
    if (row.Owner()) {
        const std::string& own = row.Shown(kExtNumber);
        if (SpreadsheetMadeOf(text, own) && ExtNumberOf(text) != row.Owner()->ExtNumber.Bytes()) {
            row.Refuse(kExtNumber, CsvReason::SpreadsheetNumberOf, 0, own);
            return std::nullopt;
        }
    }
    if (InSpreadsheetNotation(text)) {
        row.Refuse(kExtNumber, CsvReason::SpreadsheetNumber);
        return std::nullopt;
    }
    const auto plain = ExtNumberOf(text);
    if (!plain) row.Refuse(kExtNumber, CsvReason::ExtNumber);
    return plain;
}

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

// The type and code of a row: the entry's own when the three columns read as the export wrote
// them (a code of no type included), else as typed.
struct RowCode {
    std::optional<int> type;
    int code = -1;
    bool kept = false;
    bool Valid() const { return kept || (type && code >= 0); }
};

RowCode CodeOfRow(RowCheck& row) {
    RowCode c;
    if (row.Kept({kType, kCode, kCodeText})) {
        c.kept = true;
        if (const auto typed = TransmitterType(row.Owner()->IDCode)) c.type = typed->type, c.code = typed->code;
        return c;
    }
    c.type = TypeNamed(row.Text(kType));
    if (!c.type) row.Refuse(kType, CsvReason::Type);
    if (c.type) c.code = CodeOf(row, *c.type).value_or(-1);
    return c;
}

void LocationOfRow(RowCheck& row, TransmitterRecord& t) {
    const TransmitterRecord* own = row.Owner();
    t.Floor = row.Kept({kFloor}) ? own->Floor : row.Optional(kFloor, kMaxFloor);
    t.Room = row.Kept({kRoom}) ? own->Room : row.Optional(kRoom, kMaxRoom);
    if (row.Kept({kBed, kPagingGroup})) {
        t.PagerBed = own->PagerBed;
        return;
    }
    const std::int32_t bed = row.Optional(kBed, kMaxBed), group = row.Optional(kPagingGroup, kMaxPagingGroup);
    if (bed != kNotSet || group != kNotSet) t.PagerBed = PackPagerBed(bed == kNotSet ? 0 : bed, group == kNotSet ? 0 : group);
}

// Who has the code of entry `number` already in `table`, when that is not allowed; 0 when free.
// A code typed anew must be free; a code the entry kept (`ownCode`) may go on sharing it with the
// entries and acknowledgement transmitters it shared it with in the configuration.
int CodeClash(std::optional<int> type, int code, bool kept, std::int16_t ownCode, int number, const TIOBuffer& table,
              const TIOBuffer& image) {
    if (!type) return 0;  // a code of no type is no code any other can have
    const int duplicate = FindDuplicateCode(table, code, number, type);
    if (duplicate == 0) return 0;
    const bool ack = duplicate > kTransmitterCount;
    if (kept && (ack || image.Transmitter(duplicate).IDCode == ownCode)) return 0;
    return duplicate;
}

CsvProblem ClashProblem(int line, int column, int duplicate) {
    if (duplicate > kTransmitterCount) return {line, column, CsvReason::CodeOfAckTransmitter, duplicate - kTransmitterCount};
    return {line, column, CsvReason::CodeOfTransmitter, duplicate};
}

}  // namespace

const std::array<const char*, kCsvColumns>& CsvColumnNames() {
    static const std::array<const char*, kCsvColumns> names = {
        "Number", "Type", "Code", "CodeText", "Floor", "Room", "Bed", "PagingGroup", "ExtNumber"};
    return names;
}

CsvRows::CsvRows(const TIOBuffer& image, int txs, std::optional<int> pasteAt)
    : image_(image), scratch_(image), txs_(std::clamp(txs, 1, kTransmitterCount)), pasteAt_(pasteAt),
      firstPasted_(pasteAt.value_or(0)) {
    if (pasteAt_) return;
    for (TransmitterRecord& t : scratch_.Transmitters) {
        if (t.Used()) DeleteEntry(t);
    }
}

bool CsvRows::Header(const CsvFields& names) {
    const auto& columns = CsvColumnNames();
    std::array<bool, kCsvColumns>& seen = seen_;
    seen.fill(false);
    result_.columns.clear();
    for (std::size_t at = 0; at < names.size(); ++at) {
        result_.columns.emplace_back(Trimmed(names[at]));
        const auto named = std::find(columns.begin(), columns.end(), result_.columns.back());
        if (named == columns.end()) continue;  // a column of the user's own
        const auto c = static_cast<std::size_t>(named - columns.begin());
        if (seen[c]) Refuse({1, static_cast<int>(at) + 1, CsvReason::ColumnTwice});
        seen[c] = true;
        position_[c] = at;
    }
    if (std::none_of(seen.begin(), seen.end(), [](bool b) { return b; })) {
        Refuse({1, 0, CsvReason::Header});
        return false;
    }
    for (std::size_t c = 0; c < kCsvColumns; ++c) {
        const bool optional = pasteAt_ && c == kNumber;  // pasted rows may go to the selected entries
        if (!seen[c] && !optional) Refuse({1, 0, CsvReason::ColumnMissing, 0, columns[c]});
    }
    return Ok();
}

bool CsvRows::Ok() const { return result_.Ok(); }

// The code, the location and the extended number each come from the entry when they read as the
// export wrote them, else through the dialog's rules.
void CsvRows::Row(int line, const CsvFields& fields) {
    if (fields.size() != result_.columns.size()) {
        const int found = static_cast<int>(fields.size()), expected = static_cast<int>(result_.columns.size());
        return Refuse({line, std::min(found, expected) + 1, CsvReason::FieldCount, found, std::to_string(expected)});
    }
    RowCheck row(*this, line, fields, position_, seen_);
    std::optional<int> number;
    if (pasteAt_ && row.Empty(kNumber)) {
        number = NextPasteEntry();
        if (!number) {
            row.ok = false;
            Refuse({line, 0, CsvReason::NoEmptyEntry});
        }
    } else {
        number = Decimal(row.Text(kNumber));
        if (!number || *number < 1 || *number > txs_) {
            row.Refuse(kNumber, CsvReason::NumberRange, txs_);
        } else if (const int first = lineOf_[static_cast<std::size_t>(*number)]) {
            row.Refuse(kNumber, CsvReason::NumberTwice, first);
        }
    }
    if (number && row.ok) {
        lineOf_[static_cast<std::size_t>(*number)] = line;
        if (image_.Transmitter(*number).Used()) row.Owner(image_.Transmitter(*number), *number);
    }
    const RowCode code = CodeOfRow(row);
    TransmitterRecord t;
    LocationOfRow(row, t);
    const auto ext = ExtNumberOfRow(row);
    if (!row.ok || !number || !code.Valid()) return;
    const TransmitterRecord* own = row.Owner();
    const std::int16_t ownCode = own ? own->IDCode : kEmptyCode;
    if (pasteAt_) {
        pasted_.push_back({line, *number, code.type, code.code, code.kept});
    } else if (const int clash = CodeClash(code.type, code.code, code.kept, ownCode, *number, scratch_, image_)) {
        const CsvProblem problem = ClashProblem(line, 0, clash);
        return row.Refuse(kCode, problem.reason, problem.value);
    }

    t.IDCode = code.kept ? own->IDCode : EncodeIDCode(*code.type, code.code);
    if (row.Kept({kExtNumber})) {
        t.ExtNumber = own->ExtNumber;  // its length byte and filler too
    } else {
        t.ExtNumber = scratch_.Transmitter(*number).ExtNumber;
        t.ExtNumber.Assign(*ext);
    }
    scratch_.Transmitter(*number) = t;
}

void CsvRows::Refuse(const CsvProblem& problem) {
    if (result_.problems.size() < static_cast<std::size_t>(kCsvProblemsShown))
        result_.problems.push_back(problem);
    else
        ++result_.moreProblems;
}

// The first row without a number writes the entry it was pasted at, used or not; each further
// one the next empty entry that no row names.
std::optional<int> CsvRows::NextPasteEntry() {
    for (; *pasteAt_ >= 1 && *pasteAt_ <= txs_; ++*pasteAt_) {
        const int k = *pasteAt_;
        if (!lineOf_[static_cast<std::size_t>(k)] && (k == firstPasted_ || !image_.Transmitter(k).Used())) {
            ++*pasteAt_;
            return k;
        }
    }
    return std::nullopt;
}

// A pasted code is checked against the table as the paste leaves it, whatever order the rows
// came in: a row may take the code of an entry that a later row changes.
void CsvRows::Finish() {
    for (const Pasted& p : pasted_) {
        const std::int16_t ownCode = image_.Transmitter(p.number).IDCode;
        if (const int clash = CodeClash(p.type, p.code, p.kept, ownCode, p.number, scratch_, image_))
            Refuse(ClashProblem(p.line, static_cast<int>(position_[kCode]) + 1, clash));
        result_.entries.push_back(p.number);
    }
    std::sort(result_.entries.begin(), result_.entries.end());
}

CsvImport CsvRows::Result() const {
    CsvImport out = result_;
    if (out.Ok()) out.table = scratch_.Transmitters;
    return out;
}

}  // namespace wex
