// Page 2 of the report, the relay units, and the pages of the transmitter list.
#include <algorithm>

#include "lang/Wexlang.h"
#include "model/Cp1252.h"
#include "model/ValueTexts.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

constexpr std::size_t kListRows = 50;
constexpr double kRightHalf = 85;
constexpr int kUnits = 16;  // relay units a controller has at least

std::string SlaveState(std::uint8_t state, const lang::ReportTexts& t) {
    switch (state) {
    case 1: return t.Active;
    case 3: return t.Inactive;
    case 255: return t.NonExistent;
    default: return "---";
    }
}

// The floor or the four-character number, room, bed and paging group of one entry at row y.
void PrintLocation(PageWriter& page, double x, double y, const TransmitterRecord& record, const TIOBuffer& image) {
    const bool floorRoomBed = image.NumberingMode == 1;
    const bool hasBed = record.PagerBed < kNotSet;
    if (floorRoomBed || image.ExtNumbering != 1) {
        if (record.Floor < kNotSet) page.Write(x + 63, y, std::to_string(record.Floor));
    } else {
        page.Write(x + 63, y, Cp1252ToUtf8(record.ExtNumber.Bytes()));
    }
    if (floorRoomBed) {
        if (record.Room < kNotSet) page.Write(x + 73, y, std::to_string(record.Room));
        if (hasBed) {
            page.Write(x + 83, y, std::to_string(record.PagerBed % 10));
            page.Write(x + 93, y, std::to_string(record.PagerBed / 10));
        }
    } else if (hasBed) {
        page.Write(x + 73, y, std::to_string(record.PagerBed / 10));
    }
}

}  // namespace

void PrintRelayUnits(PageWriter& page, const TIOBuffer& image, int lang, int slaves) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
    const lang::ReportTexts& t = lang::Report(lang);
    page.SetFont(kCourierNew, 9);
    const int units = std::clamp(slaves, kUnits, kSlaveCount);
    for (int j = 1; j <= units; ++j) {
        const double y = 50 + 4 * j;
        page.Write(28, y, std::string(1, kLetters[j - 1]));
        page.Write(36, y, SlaveState(image.Slaves[static_cast<std::size_t>(j - 1)], t));
    }
}

void PrintTransmitterList(PageWriter& page, std::span<const ListedTransmitter> entries, const TIOBuffer& image,
                          int lang) {
    page.SetFont(kCourierNew, 9);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double x = i < kListRows ? 0 : kRightHalf;
        const double y = 40 + 4 * static_cast<double>(i % kListRows + 1);
        const TransmitterRecord& record = *entries[i].record;
        CodeTexts code = TransmitterCodeTexts(record.IDCode, lang);
        page.Write(x + 28, y, std::to_string(entries[i].number));
        page.Write(x + 36, y, std::move(code.type));
        page.Write(x + 52, y, std::move(code.code));
        PrintLocation(page, x, y, record, image);
    }
}

}  // namespace wex::report
