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
constexpr double kUpperHeadingY = 33;  // headings too close to the one before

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

// One column of the list: its heading, where it stands and how wide its widest value is.
struct Column {
    std::string heading;
    double x = 0;  // 0: right after the column before
    double valueWidth = 0;
    double headingY = kHeadingY;
};

struct ListLayout {
    std::vector<Column> columns;
    double rightHalf = kRightHalf;
};

// Places the columns left to right, none closer than kGap to the one before, and returns the
// width of a half. Staggered, a heading that would touch the one before goes to the row above
// instead of pushing its column right.
double Place(std::vector<Column>& columns, const TextMetrics& metrics, bool staggered) {
    const Font headingFont{kArial, 9};
    double valuesEnd = 0, rowEnd = 0, upperEnd = 0, end = 0;
    for (Column& column : columns) {
        const double headingWidth = metrics.Width(headingFont, column.heading);
        column.x = std::max(column.x, valuesEnd > 0 ? valuesEnd + kGap : column.x);
        if (!staggered || rowEnd + kGap <= column.x) {
            column.x = std::max(column.x, rowEnd > 0 ? rowEnd + kGap : column.x);
            column.headingY = kHeadingY;
        } else if (upperEnd + kGap <= column.x) {
            column.headingY = kUpperHeadingY;
        } else {
            const bool upper = upperEnd < rowEnd;
            column.x = std::min(rowEnd, upperEnd) + kGap;
            column.headingY = upper ? kUpperHeadingY : kHeadingY;
        }
        (column.headingY == kHeadingY ? rowEnd : upperEnd) = column.x + headingWidth;
        valuesEnd = column.x + column.valueWidth;
        end = std::max({end, valuesEnd, column.x + headingWidth});
    }
    return end - columns.front().x;
}

// Position, type, code and switch notation, then floor, room, bed and paging group, or number and
// paging group. The first columns keep their places; the switch notation pushes the others right,
// and where a half then grows too wide for two side by side, the headings take two rows.
ListLayout LayOutList(const PageWriter& page, const TIOBuffer& image, int lang) {
    const lang::ReportTexts& t = lang::Report(lang);
    const TextMetrics& metrics = page.Metrics();
    const Font values{kCourierNew, 9};
    const auto chars = [&](std::size_t n) { return metrics.Width(values, std::string(n, '0')); };
    double typeWidth = 0;
    for (const int type : {kTypeK52, kTypeFire, kTypeR27})
        typeWidth = std::max(typeWidth, metrics.Width(values, lang::TransmitterTypeName(lang, type)));
    std::vector<Column> columns{{t.Pos, kListLeft, chars(3)},
                                {t.Type, 36, typeWidth},
                                {t.Code, 52, chars(4)},
                                {lang::Print(lang).SwitchCode, 0, chars(10)}};
    if (image.NumberingMode == 1)
        columns.insert(columns.end(), {{t.Floor, 0, chars(3)}, {t.Room, 0, chars(3)}, {t.Bed, 0, chars(1)}, {t.Pag, 0, chars(2)}});
    else
        columns.insert(columns.end(), {{t.No, 0, chars(4)}, {t.Pag, 0, chars(2)}});

    std::vector<Column> placed = columns;
    double width = Place(placed, metrics, false);
    if (width > kWidestHalf) {
        placed = columns;
        width = Place(placed, metrics, true);
    }
    return {placed, std::min(kRightHalf, kRightEdge - kListLeft - width)};
}

// The cells of one entry in the order of the columns; empty cells print nothing.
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
        for (const Column& column : layout.columns) page.Write(column.x + half, column.headingY, column.heading);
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
        const std::vector<std::string> cells = Cells(lines[i], image, settings.Lang);
        for (std::size_t c = 0; c < cells.size(); ++c) page.Write(layout.columns[c].x + half, y, cells[c]);
    }
}

}  // namespace wex::report
