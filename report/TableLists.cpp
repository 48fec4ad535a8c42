// Page 2 of the report, the relay units with the totals of the tables, and the pages of the
// transmitter list.
#include <algorithm>
#include <optional>
#include <vector>

#include "lang/Wexlang.h"
#include "lang/WexlangPrint.h"
#include "lang/WexlangTransmitters.h"
#include "model/Cp1252.h"
#include "model/RadioCode.h"
#include "model/TableCounts.h"
#include "model/ValueTexts.h"
#include "report/ReportPage.h"

namespace wex::report {
namespace {

constexpr std::size_t kListRows = 50;
constexpr double kRightHalf = 85;   // where the right half of a list page starts, from the left one
constexpr double kHalfGap = 3;
constexpr double kListLeft = 28;
// Two halves side by side inside the frame.
constexpr double kWidestHalf = (kRightEdge - kListLeft - kHalfGap) / 2;
constexpr double kHeadingY = 37;
constexpr int kLongestSwitchText = 10;  // H1234L5678

std::string SlaveState(std::uint8_t state, const lang::ReportTexts& t) {
    switch (state) {
    case 1: return t.Active;
    case 3: return t.Inactive;
    case 255: return t.NonExistent;
    default: return "---";
    }
}

// The counters of the Statistics page under its captions: labels at x, values at valueX.
void PrintTotals(PageWriter& page, const TIOBuffer& image, int lang) {
    constexpr double x = 113, itemX = 118, valueX = 158;
    const lang::MainTexts& t = lang::Main(lang);
    const TableCounts counts = CountTables(image);
    const auto number = [](int n) { return std::to_string(n); };
    page.SetFont(kArial, 9);
    std::string title = t.StatsGroup;
    title.erase(title.find_last_not_of(' ') + 1);
    page.Write(x, 37, title);
    double y = 54;
    const auto group = [&](const char* caption) {
        page.Write(x, y, caption);
        y += kRowPitch;
    };
    const auto item = [&](std::string label, int value) {
        y += kRowPitch * page.WriteRow(itemX, valueX, y, std::move(label), number(value));
    };
    group(t.TXLabel);
    item(lang::TransmitterTypeName(lang, kTypeK52), counts.types[kTypeK52]);
    item(lang::TransmitterTypeName(lang, kTypeFire), counts.types[kTypeFire]);
    item(lang::TransmitterTypeName(lang, kTypeR27), counts.types[kTypeR27]);
    item(t.TotalLabel, counts.Transmitters());
    y += kRowPitch;
    group(t.SlLabel);
    item(std::string(t.SlaveActive) + ":", counts.active);
    item(std::string(t.SlaveInactive) + ":", counts.inactive);
    y += kRowPitch;
    group(t.QuitLabel);
    item(t.PreLabel, counts.quit);
}

// The values of two columns stand at least this far apart, so that neighbours never read as one
// number ("0 24").
constexpr double kColumnGap = 3;

// The texts of one entry, in the order of the columns they may go to.
enum Cell : std::size_t { kPosCell, kTypeCell, kCodeCell, kSwitchCell, kFirstPlaceCell };

// One column of the list: its heading, where it stands at the least, how wide its widest value is
// and which cell of an entry it shows.
struct Column {
    std::string heading;
    double x = 0;
    double valueWidth = 0;
    std::size_t cell = 0;
    double valueGap = kColumnGap;  // least room after the values of the column before
};

struct ListLayout {
    std::vector<Column> columns;
    double rightHalf = kRightHalf;
};

// Places the columns left to right on one heading row, each at its place or further right where
// the values before it come closer than its gap or the heading before it closer than kGap, so
// every value stands under its own heading. Returns the width of a half.
double Place(std::vector<Column>& columns, const TextMetrics& metrics) {
    const Font headingFont{kArial, 9};
    double valuesEnd = 0, headingEnd = 0, end = 0;
    for (Column& column : columns) {
        if (valuesEnd > 0) column.x = std::max({column.x, valuesEnd + column.valueGap, headingEnd + kGap});
        valuesEnd = column.x + column.valueWidth;
        headingEnd = column.x + metrics.Width(headingFont, column.heading);
        end = std::max({end, valuesEnd, headingEnd});
    }
    return end - columns.front().x;
}

// Position, type and code, the switch notation, then floor, room, bed and paging group, or number
// and paging group, each at its place where the columns before leave it. Type and code keep theirs,
// closer to the values before them than the others. The switch notation is printed where a half
// has room for it (in number mode): beside floor, room and bed its heading alone leaves no room
// for the two halves of a page.
ListLayout LayOutList(const PageWriter& page, const TIOBuffer& image, int lang) {
    const lang::ReportTexts& t = lang::Report(lang);
    const TextMetrics& metrics = page.Metrics();
    const Font values{kCourierNew, 9};
    const auto chars = [&](int n) { return metrics.Width(values, std::string(static_cast<std::size_t>(n), '0')); };
    double typeWidth = 0;
    for (const int type : {kTypeK52, kTypeFire, kTypeR27})
        typeWidth = std::max(typeWidth, metrics.Width(values, lang::TransmitterTypeName(lang, type)));
    struct Location {  // a column of where the transmitter is
        const char* heading;
        double x;
        int digits;
    };
    const std::vector<Location> locations =
        image.NumberingMode == 1 ? std::vector<Location>{{t.Floor, 63, 3}, {t.Room, 73, 3}, {t.Bed, 83, 1}, {t.Pag, 93, 2}}
                                 : std::vector<Location>{{t.No, 63, 4}, {t.Pag, 73, 2}};
    const auto columnsWith = [&](bool switches) {
        std::vector<Column> columns{{t.Pos, kListLeft, chars(3), kPosCell},
                                    {t.Type, 36, typeWidth, kTypeCell, kGap},
                                    {t.Code, 52, chars(4), kCodeCell, kGap}};
        if (switches) columns.push_back({lang::Print(lang).SwitchCode, 0, chars(kLongestSwitchText), kSwitchCell});
        std::size_t cell = kFirstPlaceCell;
        for (const Location& l : locations) columns.push_back({l.heading, l.x, chars(l.digits), cell++});
        return columns;
    };
    std::vector<Column> columns = columnsWith(true);
    double width = Place(columns, metrics);
    if (width > kWidestHalf) {
        columns = columnsWith(false);
        width = Place(columns, metrics);
    }
    return {columns, std::min(kRightHalf, kRightEdge - kListLeft - width)};
}

// The cells of one entry in the order of Cell; empty cells print nothing.
std::vector<std::string> Cells(const ListedTransmitter& line, const TIOBuffer& image, int lang) {
    const TransmitterRecord& record = *line.record;
    CodeTexts code = TransmitterCodeTexts(record.IDCode, lang);
    const std::optional<TypedCode> typed = TransmitterType(record.IDCode);
    std::vector<std::string> cells{std::to_string(line.number), std::move(code.type), std::move(code.code),
                                   typed && typed->type != kTypeR27 ? CodeToText(typed->code) : ""};
    const auto number = [](int value) { return std::to_string(value); };
    const bool hasBed = record.PagerBed < kNotSet;
    if (image.NumberingMode == 1) {
        cells.push_back(record.Floor < kNotSet ? number(record.Floor) : "");
        cells.push_back(record.Room < kNotSet ? number(record.Room) : "");
        cells.push_back(hasBed ? number(record.PagerBed % 10) : "");
        cells.push_back(hasBed ? number(record.PagerBed / 10) : "");
    } else {
        if (image.ExtNumbering == 1)
            cells.push_back(Cp1252ToUtf8(record.ExtNumber.Bytes()));
        else
            cells.push_back(record.Floor < kNotSet ? number(record.Floor) : "");
        cells.push_back(hasBed ? number(record.PagerBed / 10) : "");
    }
    return cells;
}

void PrintListHeadings(PageWriter& page, const ListLayout& layout, int lang) {
    page.SetFont(kArial, 11);
    page.Write(25, 25, lang::Report(lang).TransmittersList);
    for (const double half : {0.0, layout.rightHalf}) {
        page.SetFont(kArial, 9);
        for (const Column& column : layout.columns) page.Write(column.x + half, kHeadingY, column.heading);
    }
}

}  // namespace

int ShownRelayUnits(int slaves) { return std::clamp(slaves, 16, kSlaveCount); }

void PrintRelayUnits(PageWriter& page, const TIOBuffer& image, const ProgramSettings& settings) {
    const lang::ReportTexts& t = lang::Report(settings.Lang);
    const int units = ShownRelayUnits(settings.Slaves);
    page.SetFont(kArial, 11);
    page.Write(25, 25, t.RelayUnits);

    // Each unit as the window names it, "1 (A)"; the states line up after the longest name.
    page.SetFont(kCourierNew, 9);
    std::vector<std::string> names;
    double stateX = 36;
    for (int j = 1; j <= units; ++j) {
        names.push_back(RelayUnitName(j));
        stateX = std::max(stateX, 28 + page.Width(names.back()) + kGap);
    }
    page.SetFont(kArial, 9);
    stateX = std::max(stateX, 28 + page.Width(t.Pos) + kGap);
    page.Write(28, 37, t.Pos);
    page.Write(stateX, 37, lang::Main(settings.Lang).SlaveStatusHeader);
    page.SetFont(kCourierNew, 9);
    for (int j = 1; j <= units; ++j) {
        const double y = 50 + 4 * j;
        page.Write(28, y, names[static_cast<std::size_t>(j - 1)]);
        page.Write(stateX, y, SlaveState(image.Slaves[static_cast<std::size_t>(j - 1)], t));
    }
    PrintTotals(page, image, settings.Lang);
}

void PrintTransmitterList(PageWriter& page, std::span<const ListedTransmitter> lines, const TIOBuffer& image,
                          const ProgramSettings& settings) {
    const ListLayout layout = LayOutList(page, image, settings.Lang);
    PrintListHeadings(page, layout, settings.Lang);
    page.Reserve(lines.size() * layout.columns.size());
    page.SetFont(kCourierNew, 9);
    const double halfWidth = layout.rightHalf - kHalfGap;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double half = i < kListRows ? 0 : layout.rightHalf;
        const double y = 40 + 4 * static_cast<double>(i % kListRows + 1);
        const double x = layout.columns.front().x + half;
        if (!lines[i].record) {
            page.WriteFitted(x, y, lang::BeyondTxsLine(settings.Lang, lines[i].number), halfWidth, page.Height());
            continue;
        }
        std::vector<std::string> cells = Cells(lines[i], image, settings.Lang);
        for (const Column& column : layout.columns) page.Write(column.x + half, y, std::move(cells[column.cell]));
    }
}

}  // namespace wex::report
