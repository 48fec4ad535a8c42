#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "lang/Wexlang.h"
#include "model/DayTime.h"
#include "model/RadioCode.h"
#include "report/Wexprint.h"

namespace wex::report {
namespace {

constexpr DayStamp kPrinted{46015, 9.5 / 24};  // 24/12/2025 09:30

// The report of `image` as the window prints it for a file named `fileName`.
struct Printed {
    std::vector<Page> pages;

    const Page& PageAt(int n) const { return pages.at(static_cast<std::size_t>(n - 1)); }
    std::vector<Text> Texts(int n) const {
        std::vector<Text> texts;
        for (const Operation& op : PageAt(n))
            if (const auto* text = std::get_if<Text>(&op)) texts.push_back(*text);
        return texts;
    }
    std::vector<Operation> Shapes(int n) const {
        std::vector<Operation> shapes;
        for (const Operation& op : PageAt(n))
            if (!std::holds_alternative<Text>(op)) shapes.push_back(op);
        return shapes;
    }
    // The text at (x, y) on page n, if there is one.
    std::optional<Text> At(int n, double x, double y) const {
        for (const Text& text : Texts(n))
            if (text.x == x && text.y == y) return text;
        return std::nullopt;
    }
    std::string TextAt(int n, double x, double y) const {
        const std::optional<Text> text = At(n, x, y);
        return text ? text->text : "(none)";
    }
    // The first text of page n that reads `shown`.
    std::optional<Text> Find(int n, const std::string& shown) const {
        for (const Text& text : Texts(n))
            if (text.text == shown) return text;
        return std::nullopt;
    }
    // Texts of page n on the line at y, left to right.
    std::vector<Text> Row(int n, double y) const {
        std::vector<Text> row;
        for (const Text& text : Texts(n))
            if (text.y == y) row.push_back(text);
        std::sort(row.begin(), row.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
        return row;
    }
    // The headings of one half of a list page, left to right; the right half starts at its "Pos:".
    std::vector<Text> ListHeadings(int n, bool rightHalf) const {
        std::vector<Text> headings;
        for (const Text& text : Texts(n))
            if (text.y == 33 || text.y == 37) headings.push_back(text);
        std::sort(headings.begin(), headings.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
        const auto second = std::find_if(headings.begin() + 1, headings.end(), [&](const Text& t) { return t.text == headings[0].text; });
        return rightHalf ? std::vector<Text>(second, headings.end()) : std::vector<Text>(headings.begin(), second);
    }
    // Texts of page n in the column at x, top down.
    std::vector<Text> Column(int n, double x) const {
        std::vector<Text> column;
        for (const Text& text : Texts(n))
            if (text.x == x) column.push_back(text);
        std::sort(column.begin(), column.end(), [](const Text& a, const Text& b) { return a.y < b.y; });
        return column;
    }
};

class Report : public ::testing::Test {
protected:
    Report() { image.ResetImage(lang::English); }

    Printed Print(const std::string& fileName = "", int ackTransmitters = kQuitTransmitterCount) const {
        ReportContext context;
        context.fileName = fileName;
        context.now = kPrinted;
        context.ackTransmitters = ackTransmitters;
        return {BuildReport(image, settings, context).pages};
    }

    // Entries 1..n in use, entry k with K52 code k.
    void UseTransmitters(int n) {
        for (int k = 1; k <= n; ++k) image.Transmitter(k).IDCode = EncodeIDCode(kTypeK52, k);
    }

    TIOBuffer image;
    ProgramSettings settings;
};

TEST_F(Report, ListPagesHoldAHundredEntriesEach) {
    const struct {
        int used;
        std::size_t pages;
    } cases[] = {{0, 3}, {1, 3}, {100, 3}, {101, 4}, {500, 7}};
    for (const auto& c : cases) {
        image.ResetImage(lang::English);
        UseTransmitters(c.used);
        const Printed printed = Print();
        ASSERT_EQ(printed.pages.size(), c.pages) << c.used;
        for (int n = 3; n <= static_cast<int>(c.pages); ++n) {
            EXPECT_EQ(printed.TextAt(n, 25, 25), "Transmitters list") << c.used << " page " << n;
            EXPECT_EQ(printed.TextAt(n, 171, 26), "Page: " + std::to_string(n) + " / " + std::to_string(c.pages)) << c.used;
        }
    }
}

TEST_F(Report, ListSplitsEachPageIntoTwoHalvesOfFiftyRows) {
    UseTransmitters(102);
    image.Transmitter(7).Clear();  // the list closes up over empty entries
    const Printed printed = Print();

    const std::vector<Text> left = printed.Column(3, 28), right = printed.Column(3, 113);
    ASSERT_EQ(left.size(), 51u);  // heading and 50 rows
    ASSERT_EQ(right.size(), 51u);
    EXPECT_EQ(left[1].text, "1");
    EXPECT_EQ(left[1].y, 44);
    EXPECT_EQ(left[7].text, "8");
    EXPECT_EQ(left[50].y, 240);
    EXPECT_EQ(right[1].text, "52");
    EXPECT_EQ(right[1].y, 44);
    EXPECT_EQ(right[50].text, "101");

    const std::vector<Text> last = printed.Column(4, 28);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].text, "102");  // entry 102 is the 101st in use
    EXPECT_EQ(last[1].y, 44);
    EXPECT_EQ(printed.Column(4, 113).size(), 1u);
    EXPECT_EQ(last[1].font, (Font{"Courier New", 9}));
}

TEST_F(Report, NeverSavedUnnamedConfigurationPrintsPlaceholders) {
    const Printed unnamed = Print();
    EXPECT_EQ(unnamed.TextAt(1, 156, 15), "???");
    EXPECT_EQ(unnamed.TextAt(1, 158, 220), "---");
    EXPECT_EQ(unnamed.TextAt(1, 158, 224), "---");
    EXPECT_EQ(unnamed.TextAt(1, 156, 11), "09:30 @ 24/12/2025");

    image.ModificationDate = EncodeDate(2025, 12, 24);
    image.ModificationTime = EncodeTime(17, 5, 40);
    image.ProgrammingDate = EncodeDate(2026, 1, 2);
    image.ProgrammingTime = EncodeTime(8, 0, 0);
    settings.DatUS = true;
    const Printed named = Print("Étage 2 SITE.WEX");
    EXPECT_EQ(named.TextAt(1, 156, 15), "étage 2 site.wex");
    EXPECT_EQ(named.TextAt(1, 158, 220), "17:05 @ 12/24/2025");
    EXPECT_EQ(named.TextAt(1, 158, 224), "08:00 @ 01/02/2026");
    EXPECT_EQ(named.TextAt(1, 156, 11), "09:30 @ 12/24/2025");
}

TEST_F(Report, AcknowledgementColumnHasOneRowPerEntryTheControllerTakes) {
    image.TeleQuitEnabled = 1;
    image.QuitTransmitters[0] = 22;
    image.QuitTransmitters[5] = 6560;
    const struct {
        int entries;
        std::size_t rows;
    } cases[] = {{5, 5}, {32, 32}};
    for (const auto& c : cases) {
        const Printed printed = Print("", c.entries);
        const std::vector<Text> numbers = printed.Column(1, 143), codes = printed.Column(1, 151),
                                switches = printed.Column(1, 161);
        ASSERT_EQ(numbers.size(), c.rows + 2) << c.entries;  // with the title and the heading
        ASSERT_EQ(codes.size(), c.rows + 1) << c.entries;
        EXPECT_EQ(numbers[1].text, "Pos:");
        EXPECT_EQ(codes[0].text, "Code:");
        EXPECT_EQ(numbers.back().text, std::to_string(c.rows));
        EXPECT_EQ(numbers.back().y, 66 + 4 * static_cast<double>(c.rows));
        EXPECT_EQ(codes[1].text, "22");
        EXPECT_EQ(codes[2].text, "---");
        // The switch notation beside each code in use: 22 is 211 in base 3.
        ASSERT_EQ(switches.size(), c.rows > 5 ? 3u : 2u) << c.entries;
        EXPECT_EQ(switches[0].text, "Switches:");
        EXPECT_EQ(switches[1].text, "H3L12");
        EXPECT_EQ(switches[1].y, 70);
        if (c.rows > 5) {
            EXPECT_EQ(codes[6].text, "6560");
            EXPECT_EQ(switches[2].text, "H12345678");
        }
    }
    image.TeleQuitEnabled = 0;
    EXPECT_EQ(Print().TextAt(1, 151, 70), "---");
}

TEST_F(Report, SettingRowsOfTheAdvancedParametersOnlyForAZorvalink4) {
    const struct {
        int typeZL;
        double lastRow;
    } cases[] = {{3, 114}, {4, 246}, {5, 114}};
    for (const auto& c : cases) {
        settings.TypeZL = c.typeZL;
        const Printed printed = Print();
        const std::vector<Text> values = printed.Column(1, 98);
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.front().y, 70) << c.typeZL;
        EXPECT_EQ(values.back().y, c.lastRow) << c.typeZL;
        EXPECT_EQ(printed.TextAt(1, 28, c.lastRow), c.typeZL == 4 ? "Acknowledge Floor Room:" : "Relay function:");
        EXPECT_EQ(printed.TextAt(1, 28, c.lastRow + 4), "(none)");
    }
}

TEST_F(Report, SettingValuesFollowTheirPrintingRules) {
    image.NumberingMode = 1;
    image.RS232Function = 11;
    image.NightMode = 1;
    image.NightStart = EncodeTime(22, 0, 0);
    image.NightEnd = EncodeTime(6, 30, 0);
    image.QuitEnabled = 1;
    image.QuitCodeMode = 1;
    image.Language = 6;
    image.RelayMode = 1;
    image.RelayContact = 2;
    image.ESPABeepCodeForHelp = 99;
    image.ESPABeepCodeForAssistandFire = 7;
    image.ESPATechnicalEventsOnGrpPagerNbr = 0;
    image.RepeatedAlarmTimeRed = 1;
    image.NumberofEventBuffer = 0;
    image.ExtNumbering = 2;  // yes is 1 only
    const Printed printed = Print();
    const struct {
        double y;
        const char* value;
    } cases[] = {
        {70, "By Floor/Room/Bed"},     {74, "No"},       {82, "18"},  {86, "DeTeWe"},
        {90, "from 22:00:00 to 06:30:00"}, {94, "1"},    {98, "2"},   {102, "With access code"},
        {106, "No"},                   {110, "UK"},      {114, "Fire - On/Off"},
        {150, "1min."},                {222, "Disabled"}, {226, "7"}, {242, "No"},
    };
    for (const auto& c : cases) EXPECT_EQ(printed.TextAt(1, 98, c.y), c.value) << c.y;

    // Codes with no name print nothing; the row keeps its label.
    image.RS232Function = 15;
    image.Language = 7;
    image.RelayMode = 3;
    image.NightMode = 0;
    image.QuitEnabled = 2;
    const Printed unnamed = Print();
    for (const double y : {86.0, 110.0, 114.0}) {
        EXPECT_EQ(unnamed.TextAt(1, 98, y), "(none)") << y;
        EXPECT_NE(unnamed.TextAt(1, 28, y), "(none)") << y;
    }
    EXPECT_EQ(unnamed.TextAt(1, 98, 90), "No");
    EXPECT_EQ(unnamed.TextAt(1, 98, 102), "No");
}

TEST_F(Report, ListColumnsFollowTheNumberingMode) {
    TransmitterRecord& entry = image.Transmitter(1);
    entry.IDCode = EncodeIDCode(kTypeFire, 40);
    entry.Floor = 3;
    entry.Room = 12;
    entry.PagerBed = 157;  // group 15, bed 7
    entry.ExtNumber.Assign("A12b");
    image.Transmitter(2).IDCode = EncodeIDCode(kTypeR27, 4095);  // floor, room and bed unset
    image.Transmitter(3).IDCode = 20000;                         // in no type range
    const struct {
        int numberingMode;
        int extNumbering;
        std::vector<std::string> headings;  // left to right
        std::vector<std::string> cells;     // of entry 1 under each heading
        const char* unsetFloor;             // under the heading after the code's for the entry without floor, room and bed
    } cases[] = {
        // Beside floor, room and bed the switch notation has no room.
        {1, 1, {"Pos:", "Type:", "Code:", "Floor:", "Room:", "Bed:", "Pag:"}, {"1", "Fire", "40", "3", "12", "7", "15"},
         "(none)"},
        {0, 1, {"Pos:", "Type:", "Code:", "Switches:", "No:", "Pag:"}, {"1", "Fire", "40", "L1234", "A12b", "15"}, "    "},
        {0, 0, {"Pos:", "Type:", "Code:", "Switches:", "No:", "Pag:"}, {"1", "Fire", "40", "L1234", "3", "15"}, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.numberingMode << ", ext " << c.extNumbering);
        image.NumberingMode = static_cast<std::uint8_t>(c.numberingMode);
        image.ExtNumbering = static_cast<std::uint8_t>(c.extNumbering);
        const Printed printed = Print();
        const std::vector<Text> left = printed.ListHeadings(3, false), right = printed.ListHeadings(3, true);
        std::vector<std::string> shown, cells;
        for (const Text& heading : left) {
            shown.push_back(heading.text);
            cells.push_back(printed.TextAt(3, heading.x, 44));
        }
        EXPECT_EQ(shown, c.headings);
        EXPECT_EQ(cells, c.cells);
        // The right half is the left one moved over, by 85 mm where the half leaves room.
        ASSERT_EQ(right.size(), left.size());
        for (std::size_t i = 0; i < left.size(); ++i) {
            EXPECT_EQ(right[i].text, left[i].text);
            EXPECT_EQ(right[i].y, left[i].y);
            EXPECT_NEAR(right[i].x - left[i].x, right[0].x - left[0].x, 1e-9);
        }
        EXPECT_EQ(right[0].x - left[0].x, 85);
        const std::size_t place = left.size() - (c.numberingMode == 1 ? 4 : 2);  // the floor's or the number's
        EXPECT_EQ(printed.TextAt(3, left[place].x, 48), c.unsetFloor);
        // The columns of the type, code and, for an eight-switch code only, its switch notation.
        EXPECT_EQ(printed.TextAt(3, 36, 48), "R27");
        EXPECT_EQ(printed.TextAt(3, 52, 48), "4095");
        EXPECT_EQ(printed.TextAt(3, 36, 52), "???");
        EXPECT_EQ(printed.TextAt(3, 52, 52), "???");
        if (place == 4) {
            EXPECT_EQ(printed.TextAt(3, left[3].x, 48), "(none)");
            EXPECT_EQ(printed.TextAt(3, left[3].x, 52), "(none)");
        }
    }
}

TEST_F(Report, RelayUnitsBeyondSixteenOnlyWhenTheControllerHasThem) {
    image.Slaves[0] = 1;
    image.Slaves[1] = 3;
    image.Slaves[2] = 0;
    image.Slaves[31] = 1;
    const struct {
        int slaves;
        std::size_t rows;
    } cases[] = {{16, 16}, {32, 32}, {0, 16}, {40, 32}};
    for (const auto& c : cases) {
        settings.Slaves = c.slaves;
        const Printed printed = Print();
        // The states stand under their heading, right of the widest unit name.
        const std::optional<Text> heading = printed.Find(2, "Status:");
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->y, 37);
        const std::vector<Text> units = printed.Column(2, 28), states = printed.Column(2, heading->x);
        ASSERT_EQ(units.size(), c.rows + 1) << c.slaves;  // with "Pos:"
        ASSERT_EQ(states.size(), c.rows + 1) << c.slaves;
        EXPECT_EQ(units[1].text, "1 (A)");
        EXPECT_EQ(units[1].y, 54);
        EXPECT_EQ(states[1].text, "active");
        EXPECT_EQ(states[2].text, "inactive");
        EXPECT_EQ(states[3].text, "---");
        EXPECT_EQ(states[4].text, "Non-existent");
        EXPECT_EQ(units[16].text, "16 (P)");
        if (c.rows == 32) {
            EXPECT_EQ(units[17].text, "17 (Q)");
            EXPECT_EQ(units[27].text, "27 (a)");
            EXPECT_EQ(units[32].text, "32 (f)");
            EXPECT_EQ(units[32].y, 178);
            EXPECT_EQ(states[32].text, "active");
        }
    }
}

TEST_F(Report, HeaderLinesAndNotesPrintOnlyWhenSet) {
    settings.Str = {"Résidence Les Tilleuls", "", "Aile B"};
    settings.FntN = {"Times New Roman", "Arial", "Courier New"};
    settings.FntS = {14, 10, 8};
    image.UserField2.Assign("Chambre \xE9tage");  // Windows-1252 in the image
    const Printed printed = Print();
    EXPECT_EQ(printed.At(1, 25, 13), (Text{25, 13, {"Times New Roman", 14}, "Résidence Les Tilleuls"}));
    EXPECT_EQ(printed.At(1, 25, 19), std::nullopt);
    EXPECT_EQ(printed.At(1, 25, 24), (Text{25, 24, {"Courier New", 8}, "Aile B"}));
    // The notes stand after their label, lined up.
    EXPECT_EQ(printed.TextAt(1, 28, 46), "Notes:");
    const std::vector<Text> notes = printed.Row(1, 50);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, "Chambre étage");
    EXPECT_EQ(notes[0].font, (Font{"Arial", 9}));
    EXPECT_GT(notes[0].x, 28 + StandardMetrics().Width({"Arial", 9}, "Notes:"));
    EXPECT_EQ(printed.Row(1, 54).size(), 0u);

    image.UserField2.Assign("");
    EXPECT_EQ(Print().TextAt(1, 28, 46), "(none)");
}

TEST_F(Report, EveryPageHasTheFrameAndTitle) {
    UseTransmitters(1);
    const Printed printed = Print();
    for (int n = 1; n <= 3; ++n) {
        const std::vector<Operation> shapes = printed.Shapes(n);
        EXPECT_EQ(shapes.size(), n == 1 ? 4u : 3u);
        EXPECT_TRUE(std::ranges::count(shapes, Operation{Rectangle{21, 8, 190, 253, 0.6}}));
        EXPECT_TRUE(std::ranges::count(shapes, Operation{Line{24, 31, 187, 31, 0.3}}));
        EXPECT_TRUE(std::ranges::count(shapes, Operation{Line{28, 41, 185, 41, kHairline}}));
        EXPECT_EQ(printed.At(n, 100, 255), (Text{100, 255, {"Arial", 13}, "Wex Zorvalink Programming Software"}));
        EXPECT_EQ(printed.At(n, 171, 26)->font, (Font{"Arial", 9}));
    }
    EXPECT_TRUE(std::ranges::count(printed.Shapes(1), Operation{Line{28, 65, 185, 65, kHairline}}));
    EXPECT_EQ(printed.At(1, 28, 60)->font, (Font{"Arial", 11}));
    EXPECT_EQ(printed.At(2, 28, 37)->font, (Font{"Arial", 9}));
}

TEST_F(Report, TextsFollowTheInterfaceLanguage) {
    UseTransmitters(1);
    image.TeleQuitEnabled = 1;
    image.Slaves[0] = 1;
    const struct {
        int lang;
        std::vector<std::string> page1;  // (28, 36), (28, 60), (143, 60), (120, 11), (120, 15), (128, 220), (128, 224), row 106
        std::vector<std::string> others;  // (25, 25) of pages 2 and 3, page number of 3, unit A, its state, state heading
        std::vector<std::string> list;    // list headings of the left half
    } cases[] = {
        {lang::French,
         {"Projet", "Données générales", "Téléquittances", "Date d'impression:", "Fichier:", "Date de modification:",
          "Date de programmation:", "Oui"},
         {"Relay Units", "Liste des transmetteurs", "Page: 3 / 3", "1 (A)", "actif", "Etat:"},
         {"Pos:", "Type:", "Code:", "Codage:", "No:", "Pag:"}},
        {lang::German,
         {"Einsatz", "Allgemeine Daten", "Fernquittierungen", "Ausdruckdatum:", "Datei:", "Änderungsdatum:",
          "Programmierdatum:", "Ja"},
         {"Relay Units", "Liste der Sender", "Seite: 3 / 3", "1 (A)", "aktiv", "Zustand:"},
         {"Pos:", "Typ:", "Code:", "Kodierung:", "Nr.:", "Pag:"}},
        {lang::English,
         {"Project", "General Data", "Ack transmitter", "Date of print:", "File:", "Last modified:", "Last programmed:",
          "Yes"},
         {"Relay Units", "Transmitters list", "Page: 3 / 3", "1 (A)", "active", "Status:"},
         {"Pos:", "Type:", "Code:", "Switches:", "No:", "Pag:"}},
    };
    for (const auto& c : cases) {
        settings.Lang = c.lang;
        const Printed p = Print();
        const std::vector<std::string> page1{p.TextAt(1, 28, 36),   p.TextAt(1, 28, 60),  p.TextAt(1, 143, 60),
                                             p.TextAt(1, 120, 11),  p.TextAt(1, 120, 15), p.TextAt(1, 128, 220),
                                             p.TextAt(1, 128, 224), p.TextAt(1, 98, 106)};
        const std::vector<Text> unitA = p.Row(2, 54), stateHeadings = p.Row(2, 37);
        ASSERT_GE(unitA.size(), 2u);
        ASSERT_GE(stateHeadings.size(), 2u);
        const std::vector<std::string> others{p.TextAt(2, 25, 25), p.TextAt(3, 25, 25), p.TextAt(3, 171, 26),
                                              unitA[0].text,       unitA[1].text,       stateHeadings[1].text};
        std::vector<std::string> list;
        for (const Text& heading : p.ListHeadings(3, false)) list.push_back(heading.text);
        EXPECT_EQ(page1, c.page1) << c.lang;
        EXPECT_EQ(others, c.others) << c.lang;
        EXPECT_EQ(list, c.list) << c.lang;
        EXPECT_EQ(p.TextAt(1, 28, 70), lang::Main(c.lang).ModeLabel) << c.lang;
        EXPECT_EQ(p.TextAt(1, 28, 86), "RS232:") << c.lang;
    }
    settings.Lang = lang::German;
    image.ESPABeepCodeForHelp = 99;
    EXPECT_EQ(Print().TextAt(1, 98, 222), "Deaktiviert");
    EXPECT_EQ(Print().TextAt(3, 36, 44), "K52/K54");
}

}  // namespace
}  // namespace wex::report
