#include "model/TransmitterFind.h"

#include <optional>
#include <string>

#include "model/Cp1252.h"
#include "model/RadioCode.h"
#include "model/TransmitterRules.h"

namespace wex {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The query read once: as a decimal number, as a code in switch notation, as text.
struct Query {
    explicit Query(std::string_view typed) : text(UpperCaseAscii(Trimmed(typed))) {
        if (!text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos)
            number = std::stoi(text);
        if (text.find_first_of("HL") != std::string::npos && FilterCodeChars(text, kCodeTextChars) == text)
            switchCode = TextToCode(text);
    }
    bool Number(int value) const { return number == value; }
    bool Code(int code, bool switchText) const { return Number(code) || (switchText && switchCode == code); }

    std::string text;
    std::optional<int> number;
    std::optional<int> switchCode;
};

bool CodeMatches(const Query& q, std::int16_t idCode) {
    const auto typed = TransmitterType(idCode);
    return typed && q.Code(typed->code, HasSwitchText(typed->type));
}

bool ExtNumberMatches(const Query& q, const TransmitterRecord& t) {
    const std::string shown = UpperCaseAscii(Trimmed(Cp1252ToUtf8(t.ExtNumber.Bytes())));
    return !q.text.empty() && (shown == q.text || t.ExtNumber.Bytes() == StoredExtNumber(Utf8ToCp1252(q.text)));
}

// The columns as the grid fills them: with the floor not set the location columns are empty;
// in number mode room and bed show "---", and the extended number stands in the floor's place.
bool Matches(const TIOBuffer& image, const TransmitterRecord& t, const Query& q, FindColumn column) {
    const bool byFloor = image.NumberingMode != 0, extended = !byFloor && image.ExtNumbering == 1;
    const bool located = t.Floor >= 0 && t.Floor <= kMaxFloor;
    const auto in = [column](FindColumn c) { return column == FindColumn::Any || column == c; };
    return (in(FindColumn::Code) && CodeMatches(q, t.IDCode)) ||
           (in(FindColumn::Floor) && !extended && located && q.Number(t.Floor)) ||
           (in(FindColumn::Room) && byFloor && located && q.Number(t.Room)) ||
           (in(FindColumn::Bed) && byFloor && located && q.Number(t.PagerBed % 10)) ||
           (in(FindColumn::PagingGroup) && located && q.Number(t.PagerBed / 10)) ||
           (in(FindColumn::ExtNumber) && extended && ExtNumberMatches(q, t));
}

}  // namespace

std::vector<int> FindTransmitters(const TIOBuffer& image, std::string_view query, FindColumn column, int rows) {
    const Query q(query);
    std::vector<int> found;
    for (int k = 1; k <= rows && k <= kTransmitterCount; ++k) {
        const TransmitterRecord& t = image.Transmitter(k);
        if (t.Used() && Matches(image, t, q, column)) found.push_back(k);
    }
    return found;
}

std::vector<int> FindAckTransmitters(const TIOBuffer& image, std::string_view query) {
    const Query q(query);
    std::vector<int> found;
    if (image.TeleQuitEnabled != 1) return found;
    for (int i = 1; i <= kQuitTransmitterCount; ++i) {
        const std::int16_t code = image.QuitTransmitters.at(static_cast<std::size_t>(i - 1));
        if (code != kEmptyCode && q.Code(code, true)) found.push_back(i);
    }
    return found;
}

}  // namespace wex
