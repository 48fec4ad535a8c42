// The report's layout: no text over another in any language with every field at its longest,
// the fixed places kept where nothing collides, the rows of the general data in their order,
// header lines and file names fitted to their room, and what a reader needs to check a controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "lang/Wexlang.h"
#include "model/DayTime.h"
#include "model/RadioCode.h"
#include "model/Utf8Text.h"
#include "report/Wexprint.h"

namespace wex::report {
namespace {

constexpr DayStamp kPrinted{46015, 9.5 / 24};  // 24/12/2025 09:30
constexpr int kLongestSwitchCode = 3320;        // H1234L5678
constexpr double kTouching = 1e-6;

const TextMetrics& Metrics() { return StandardMetrics(); }

struct Box {
    double left, top, right, bottom;
};
Box BoxOf(const Text& text) {
    return {text.x, text.y, text.x + Metrics().Width(text.font, text.text), text.y + Metrics().Height(text.font)};
}
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right - kTouching && b.left < a.right - kTouching && a.top < b.bottom - kTouching &&
           b.top < a.bottom - kTouching;
}
std::string Described(const Text& text) {
    std::ostringstream out;
    out << '"' << text.text << "\" at (" << text.x << ", " << text.y << ") " << text.font.name << ' ' << text.font.points;
    return out.str();
}

std::vector<Text> TextsOf(const Page& page) {
    std::vector<Text> texts;
    for (const Operation& op : page)
        if (const auto* text = std::get_if<Text>(&op)) texts.push_back(*text);
    return texts;
}
std::optional<Text> TextAt(const Page& page, double x, double y) {
    for (const Text& text : TextsOf(page))
        if (text.x == x && text.y == y) return text;
    return std::nullopt;
}
std::vector<Text> RowAt(const Page& page, double y) {
    std::vector<Text> row;
    for (const Text& text : TextsOf(page))
        if (text.y == y) row.push_back(text);
    std::sort(row.begin(), row.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
    return row;
}

Report Build(const TIOBuffer& image, const ProgramSettings& settings, std::string fileName = "site.wex",
             std::string firmware = "") {
    ReportContext context;
    context.fileName = std::move(fileName);
    context.now = kPrinted;
    context.firmware = std::move(firmware);
    context.wexVersion = "5.1.0.0";
    return BuildReport(image, settings, context);
}

// Every field at the value that prints longest.
TIOBuffer LongestImage(int numberingMode) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    image.NumberingMode = static_cast<std::uint8_t>(numberingMode);
    image.ExtNumbering = 1;
    image.RS232Function = 2;  // "Alarm Management Software"
    image.NightMode = 1;
    image.QuitEnabled = 1;
    image.Language = 4;
    image.RelayMode = 2;
    image.RelayContact = 1;
    image.ESPABeepCodeForHelp = image.ESPABeepCodeForAssistandFire = image.ESPABeepCodeForAcknowledgment = 99;
    image.AssistAckDuration = image.AccLowLimit = image.IdZL = image.IdPS = 255;
    image.ModificationDate = EncodeDate(2025, 12, 24);
    image.ModificationTime = EncodeTime(17, 5, 0);
    image.ProgrammingDate = EncodeDate(2025, 12, 23);
    image.ProgrammingTime = EncodeTime(8, 45, 0);
    const std::string notes(40, 'W');
    image.UserField1.Assign(notes);
    image.UserField2.Assign(notes);
    image.UserField3.Assign(notes);
    for (int k = 1; k <= kTransmitterCount; ++k) {
        TransmitterRecord& entry = image.Transmitter(k);
        const int type = k % 3;
        entry.IDCode = EncodeIDCode(type, type == kTypeR27 ? 4095 : kLongestSwitchCode);
        entry.Floor = entry.Room = 254;
        entry.PagerBed = 254;
        entry.ExtNumber.Assign("WWWW");
    }
    image.TeleQuitEnabled = 1;
    image.QuitTransmitters.fill(static_cast<std::int16_t>(kLongestSwitchCode));
    image.Slaves.fill(255);
    return image;
}

ProgramSettings LongestSettings(int lang, int typeZL) {
    ProgramSettings settings;
    settings.Lang = lang;
    settings.TypeZL = typeZL;
    settings.TXs = 300;
    settings.Slaves = 32;
    settings.Str.fill(std::string(40, 'W'));
    settings.FntS = {28, 24, 20};
    return settings;
}

struct LayoutCase {
    int lang;
    int typeZL;
    int numberingMode;
};
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << "language " << c.lang << ", Zorvalink " << c.typeZL << ", numbering mode " << c.numberingMode;
}

class NothingPrintedOverAnything : public ::testing::TestWithParam<LayoutCase> {};

// Each text stays inside the frame (the title below it, on the paper) and clear of every other.
TEST_P(NothingPrintedOverAnything, WithEveryFieldAtItsLongest) {
    const LayoutCase c = GetParam();
    const Report report = Build(LongestImage(c.numberingMode), LongestSettings(c.lang, c.typeZL),
                                std::string(60, 'W') + " - site de la residence.wex", "111.12B");
    ASSERT_EQ(report.pages.size(), 8u);  // 500 entries and the line before those beyond 300
    for (std::size_t n = 0; n < report.pages.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "page " << n + 1);
        const std::vector<Text> texts = TextsOf(report.pages[n]);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Box box = BoxOf(texts[i]);
            const bool below = texts[i].y >= 255;  // the title and the whole file name
            EXPECT_GE(box.left, below ? 0 : 21.3) << Described(texts[i]);
            EXPECT_LE(box.right, below ? 210 : 189.7) << Described(texts[i]);
            EXPECT_GE(box.top, below ? 253.3 : 8.3) << Described(texts[i]);
            EXPECT_LE(box.bottom, below ? 297 : 252.7) << Described(texts[i]);
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(box, BoxOf(texts[j]))) << Described(texts[i]) << " and " << Described(texts[j]);
        }
    }
}

// The transmitter list reads at a glance: one heading row, every value under its own heading, and
// the values of two columns at least 3 mm apart so that neighbours never read as one number. The
// position, type and code keep their fixed places (28, 36 and 52), whose values stand closer.
TEST_P(NothingPrintedOverAnything, ListValuesStandUnderTheirHeadingsAndApart) {
    const LayoutCase c = GetParam();
    const Report report = Build(LongestImage(c.numberingMode), LongestSettings(c.lang, c.typeZL));
    for (std::size_t n = 2; n < report.pages.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "page " << n + 1);
        std::vector<Text> headings, values;
        for (const Text& text : TextsOf(report.pages[n])) {
            if (text.y > 31 && text.y < 41) headings.push_back(text);
            if (text.y >= 44 && text.y < 253) values.push_back(text);
        }
        ASSERT_FALSE(headings.empty());
        std::sort(headings.begin(), headings.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
        const double rightHalf = std::find_if(headings.begin() + 1, headings.end(), [&](const Text& t) {
                                     return t.text == headings[0].text;
                                 })->x;
        const auto halfOf = [&](double x) { return x < rightHalf ? 0.0 : rightHalf - headings[0].x; };
        for (const Text& heading : headings) EXPECT_EQ(heading.y, 37) << Described(heading);

        for (const double y : std::vector<double>{44, 100, 240}) {
            std::vector<Text> row;
            std::ranges::copy_if(values, std::back_inserter(row), [&](const Text& t) { return t.y == y; });
            std::sort(row.begin(), row.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
            for (std::size_t i = 0; i < row.size(); ++i) {
                const double half = halfOf(row[i].x);
                const auto under = std::ranges::count_if(headings, [&](const Text& h) { return h.x == row[i].x; });
                if (row.size() > 1) {
                    EXPECT_EQ(under, 1) << Described(row[i]) << " has no heading of its own";
                }
                if (i == 0 || halfOf(row[i - 1].x) != half) continue;
                const bool fixed = row[i].x - half == 36 || row[i].x - half == 52;
                EXPECT_GE(row[i].x - BoxOf(row[i - 1]).right, fixed ? 1.5 : 3.0 - kTouching)
                    << Described(row[i - 1]) << " and " << Described(row[i]);
            }
        }
    }
}

std::vector<LayoutCase> AllLayouts() {
    std::vector<LayoutCase> cases;
    for (const int lang : {lang::French, lang::German, lang::English})
        for (const int typeZL : {3, 4})
            for (const int mode : {0, 1}) cases.push_back({lang, typeZL, mode});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Languages, NothingPrintedOverAnything, ::testing::ValuesIn(AllLayouts()));

// The rows of the general data, label at x 28 from y 70, every 4 mm: what a reader compares with
// the parameter pages. A Zorvalink 3 has the first twelve.
struct LabelRow {
    double y;
    const char* french;
    const char* german;
    const char* english;
};
void PrintTo(const LabelRow& row, std::ostream* out) { *out << "y " << row.y << " \"" << row.english << '"'; }

constexpr LabelRow kLabelRows[] = {
    {70, "Mode:", "Modus:", "Mode:"},
    {74, "No de chambre à 4 caractères:", "Zimmer Nummer 4 stellig:", "Room Number with 4 digits:"},
    {78, "Mode localisation:", "Lokalisierung:", "Locating mode:"},
    {82, "Taille buffer évènements:", "Größe Ereignisspeicher:", "Event Memory Size:"},
    {86, "RS232:", "RS232:", "RS232:"},
    {90, "Déviation nocturne:", "Umleitung bei Nacht:", "Day Night switch:"},
    {94, "ID Zorvalink:", "ID Zorvalink:", "ID Zorvalink:"},
    {98, "ID Paging:", "ID Paging:", "ID Paging:"},
    {102, "Acquittement local:", "Lokale Quittierung:", "Local Ack. possibility:"},
    {106, "Téléquittance:", "Fernquittierung:", "Ackn. transmitters:"},
    {110, "Langue:", "Sprache:", "Language:"},
    {114, "Comportement relais:", "Relais Funktion:", "Relay function:"},
    {118, "Durée assistance après quit. (s):", "Assistenzruf nach Quit. (in Sek.):", "Assistance Alarm after Ackn.(s):"},
    {122, "Fonction tracking:", "Tracking Funktion:", "Tracking Function:"},
    {126, "Appel fugue:", "Demenz Ruf:", "Dementia management:"},
    {130, "Extension portes appel fugue:", "Demenz Bereich Erweiterung:", "Dementia Gates extension:"},
    {134, "Fonction accompagnement:", "Begleitfunktion:", "Accompany Function:"},
    {138, "Plage fonction accompagnenent:", "Begleitfunktion ab Adresse:", "Accompany Low Limit:"},
    {142, "Vérification bruit radio:", "Radio Noise Check:", "Radio Noise Check:"},
    {146, "Relais activé pour le bruit radio:", "Radio Noise Relais aktiviert:", "Radio Noise Relay activated:"},
    {150, "Durée de répétition pour le bus RS232:", "Wiederholzeit für die RS232 Schnittstelle:",
     "Repeat time for RS232 Interface:"},
    {154, "Désactivation test 24h:", "24 Stunden Meldung deaktiviert:", "Daily Code check disabled:"},
    {158, "Priorité assistance et feu:", "Priorität für Assistenz- und Feueralarm:", "Assistance and Fire priority:"},
    {162, "Mode Zorvalink universel:", "Universal Zorvalink:", "Universal Zorvalink Mode:"},
    {166, "Conv. du code ID (universel ZL):", "Uni. ZL: Konvertierung der Sender ID:", "Universal ZL Conversion ID Code:"},
    {170, "Textes spéciaux en allemand:", "Spezielle Texte in Deutsch:", "Special Texts in German:"},
    {174, "Alarm Manage. avec code ID sur le RS232:", "Alarm Management SW mit Sender ID via RS232:",
     "Alarm Manage. Soft with ID Code RS232:"},
    {178, "Filtre critère:", "Filter Kriterium:", "Filter Criterion:"},
    {182, "Espacements affichés après critère:", "Filter Kriterium Leerstellen:", "Spaces after Criterion:"},
    {186, "Filtre étage (f) :", "Filter Stock:", "Filter Floor:"},
    {190, "Espacements affichés après étage:", "Filter Stock Leerstellen", "Spaces after Floor:"},
    {194, "Filtre chambre (r) :", "Filter Zimmer:", "Filter Room:"},
    {198, "Espacements affichés après chambre:", "Filter Zimmer Leerstellen:", "Spaces after Room:"},
    {202, "Filtre lit (b) :", "Filter Bett:", "Filter Bed:"},
    {206, "Espacements affichés après lit/num.:", "Filter Bett/Nummer Leerstellen:", "Spaces after Bed/Number:"},
    {210, "Texte POS affiché en paging:", "Anzeige POS", "Paging POS string displayed:"},
    {214, "Nombre de chiffre pour ESPA 4.4.4:", "Anzahl Stellen des ESAP Empfängers:", "No. of digits for ESPA receiver:"},
    {218, "Mode mix ESPA 4.4.4 / Alarm Management SW:", "Mix Mode ESPA 4.4.4 / Alarm Management SW:",
     "Mix Mode ESPA 4.4.4 / Alarm Management SW:"},
    {222, "Nb beeps pour alarme en ESPA:", "Beep Code ESPA Hilfe: ", "Beep Code ESPA Help:"},
    {226, "Nb beeps pour assistance en ESPA:", "Beep Code ESPA Assistenz: ", "Beep Code ESPA Assistance:"},
    {230, "Nb beeps pour acquittement en ESPA:", "Beep Code ESPA Quittierung: ", "Beep Code ESPA Acknowledge:"},
    {234, "Premier chiffre pour paging système DeTeWe:", "Erste Nummer für DeTeWe PSA System:",
     "First Number for DeTeWe paging system:"},
    {238, "Valeur X pour adresse 001Xyyy POCSAG:", "Address Digit X für die POCSAG Adr. 001Xyyy:",
     "Address digit X POCSAG 001Xyyy:"},
    {242, "Groupe ESPA pour événements techniques:", "ESPA Gruppe für technische Ereignisse:",
     "ESPA paging group for technical events:"},
    {246, "Acquittement Etage Chambre:", "Quittierung Etage Zimmer:", "Acknowledge Floor Room:"},
};

class LabelColumn : public ::testing::TestWithParam<LabelRow> {};

TEST_P(LabelColumn, HasEachRowInItsPlaceInTheThreeLanguages) {
    const LabelRow row = GetParam();
    TIOBuffer image;
    image.ResetImage(lang::English);
    for (const int typeZL : {4, 3}) {
        const struct {
            int lang;
            const char* label;
        } languages[] = {{lang::French, row.french}, {lang::German, row.german}, {lang::English, row.english}};
        for (const auto& l : languages) {
            ProgramSettings settings;
            settings.Lang = l.lang;
            settings.TypeZL = typeZL;
            const std::optional<Text> label = TextAt(Build(image, settings).pages[0], 28, row.y);
            if (typeZL == 3 && row.y > 114) {
                EXPECT_EQ(label, std::nullopt) << "language " << l.lang;
                continue;
            }
            ASSERT_TRUE(label) << "Zorvalink " << typeZL << ", language " << l.lang;
            EXPECT_EQ(label->text, l.label) << "Zorvalink " << typeZL;
            EXPECT_EQ(label->font, (Font{"Arial", 9}));
        }
    }
}
INSTANTIATE_TEST_SUITE_P(GeneralData, LabelColumn, ::testing::ValuesIn(kLabelRows));

// A value stays at x 98 (158 for the stamps) unless its label reaches it; then it stands clear
// after the label, on the same row where the line has room, else on the next one at the column.
TEST(ReportLayout, ValuesGiveWayOnlyToLabelsThatReachThem) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    image.ModificationDate = EncodeDate(2025, 12, 24);
    image.ModificationTime = EncodeTime(17, 5, 0);
    for (const int lang : {lang::French, lang::German, lang::English}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        ProgramSettings settings;
        settings.Lang = lang;
        const Page page = Build(image, settings).pages[0];
        std::vector<std::string> moved;
        for (const auto& [labelX, valueX] : {std::pair{28.0, 98.0}, std::pair{128.0, 158.0}}) {
            for (const Text& label : TextsOf(page)) {
                if (label.x != labelX || label.y < (labelX == 28 ? 70 : 220)) continue;
                const std::vector<Text> row = RowAt(page, label.y);
                const auto value = std::find_if(row.begin(), row.end(), [&](const Text& t) {
                    return t.x > labelX && (labelX != 28 || t.x < 128);  // not the next column
                });
                const double labelEnd = BoxOf(label).right;
                if (labelEnd + 1.5 <= valueX) {
                    ASSERT_NE(value, row.end()) << Described(label);
                    EXPECT_EQ(value->x, valueX) << Described(label);
                    continue;
                }
                moved.push_back(label.text);
                if (value != row.end()) {
                    EXPECT_GE(value->x, labelEnd + 1.5) << Described(label);
                } else {
                    // Wrapped: the value is alone on the next row, at its column.
                    const std::vector<Text> next = RowAt(page, label.y + 4);
                    EXPECT_TRUE(std::ranges::any_of(next, [&](const Text& t) { return t.x == valueX; }))
                        << Described(label);
                }
            }
        }
        // The labels that ran into their values before.
        const struct {
            int lang;
            const char* label;
        } longLabels[] = {{lang::French, "Date de programmation:"},
                          {lang::French, "Date de modification:"},
                          {lang::German, "Alarm Management SW mit Sender ID via RS232:"}};
        for (const auto& l : longLabels) {
            if (l.lang == lang) {
                EXPECT_TRUE(std::ranges::count(moved, l.label)) << l.label;
            }
        }
        if (lang == lang::English) {
            EXPECT_EQ(moved.size(), 0u);
        }
        // The controller's rows above the stamps line their values up after the longest label.
        std::vector<double> valueXs;
        double labelsEnd = 0;
        for (double y = 200; y <= 216; y += 4) {
            const std::vector<Text> row = RowAt(page, y);
            ASSERT_EQ(row.size(), 2u) << y;  // the general data's rows stand between these
            labelsEnd = std::max(labelsEnd, BoxOf(row[0]).right);
            valueXs.push_back(row[1].x);
        }
        EXPECT_TRUE(std::ranges::all_of(valueXs, [&](double x) { return x == valueXs[0]; }));
        EXPECT_NEAR(valueXs[0], std::max(158.0, labelsEnd + 1.5), 1e-9);
    }
}

// Each header line within its band: the first two above the next line's top, the third clear of
// the rule at 31 mm (0.3 mm wide) with its descenders.
TEST(ReportLayout, HeaderLinesShrinkToTheirRoom) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    constexpr double kTops[] = {13, 19, 24};
    constexpr double kBottoms[] = {19, 24, 30.5};
    const struct {
        std::size_t line;
        std::string text;
        double points;
        bool shrinks;
        double least;  // what it keeps at least
    } cases[] = {
        {0, "Résidence Les Tilleuls", 11, false, 11},
        {0, std::string(40, 'M'), 11, true, 7.5},  // 40 characters at the default font reach the print date at 120 mm
        {0, "Aile B", 40, true, 15},              // taller than its band
        {2, "Soins gériatriques", 36, true, 15},
        {2, "Soins", 15, false, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line + 1 << " \"" << c.text << "\" at " << c.points);
        ProgramSettings settings;
        settings.Str[c.line] = c.text;
        settings.FntS[c.line] = static_cast<int>(c.points);
        const std::optional<Text> line = TextAt(Build(image, settings).pages[0], 25, kTops[c.line]);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text, c.text);
        EXPECT_EQ(line->font.points < c.points, c.shrinks);
        EXPECT_LE(BoxOf(*line).right, (c.line == 2 ? 171 : 120) - 1.5);  // the page number, the print date
        EXPECT_LE(BoxOf(*line).bottom, kBottoms[c.line]);
        EXPECT_GE(line->font.points, c.least);
    }
}

// The header shortens a long name in the middle; the whole name then stands below the frame, on
// every page, broken over lines where even a small size does not fit it on one.
TEST(ReportLayout, LongFileNamesAreShortenedInTheMiddleAndPrintedWholeBelow) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    const struct {
        std::string name;
        std::string start, end;  // of what the header prints; the whole name when it fits
        std::size_t wholeLines;  // below the frame
    } cases[] = {
        {"site.wex", "site.wex", "site.wex", 0},
        {"Résidence Les Tilleuls - aile B - second étage - 2025-12-24.wex", "rés", "12-24.wex", 1},
        {"hopital-saint-eloi-geriatrie-batiment-b-2026-12-24.wex", "hop", "12-24.wex", 1},
        {std::string(80, 'w') + "-final.zlm", "ww", "w-final.zlm", 1},
        {"notes." + std::string(60, 'x'), "\u2026", "xxx", 1},  // an extension longer than the room
        {std::string(250, 'W') + ".wex", "ww", "www.wex", 3},  // the longest a system names a file
    };
    for (const auto& c : cases) {
        for (const int lang : {lang::French, lang::German, lang::English}) {
            SCOPED_TRACE(testing::Message() << c.name << ", language " << lang);
            ProgramSettings settings;
            settings.Lang = lang;
            const Report report = Build(image, settings, c.name);
            const std::string name = LowerCaseText(c.name);
            for (const Page& page : report.pages) {
                const std::vector<Text> row = RowAt(page, 15);
                ASSERT_EQ(row.size(), 2u);
                const std::string& shown = row[1].text;
                EXPECT_TRUE(shown.starts_with(LowerCaseText(c.start))) << shown;
                EXPECT_TRUE(shown.ends_with(LowerCaseText(c.end))) << shown;
                EXPECT_EQ(shown.find("\u2026") != std::string::npos, c.start != c.end) << shown;
                EXPECT_LE(BoxOf(row[1]).right, 188) << shown;

                std::string whole;
                std::size_t lines = 0;
                for (const Text& text : TextsOf(page)) {
                    if (text.y <= 255) continue;
                    whole += text.text;
                    ++lines;
                    EXPECT_EQ(text.x, 21) << Described(text);
                    EXPECT_GE(text.font.points, 6) << Described(text);
                }
                EXPECT_EQ(lines, c.wholeLines);
                if (c.wholeLines > 0) {
                    EXPECT_EQ(whole, row[0].text + " " + name);
                }
            }
        }
    }
}

// Pages are read loose: each names its file, its print date and its place among all.
TEST(ReportLayout, EveryPageIsTraceable) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    for (int k = 1; k <= 150; ++k) image.Transmitter(k).IDCode = EncodeIDCode(kTypeK52, k);
    const struct {
        int lang;
        const char* date;
        const char* file;
        const char* page;
    } cases[] = {
        {lang::French, "Date d'impression:", "Fichier:", "Page: "},
        {lang::German, "Ausdruckdatum:", "Datei:", "Seite: "},
        {lang::English, "Date of print:", "File:", "Page: "},
    };
    for (const auto& c : cases) {
        ProgramSettings settings;
        settings.Lang = c.lang;
        const Report report = Build(image, settings, "Site1.WEX");
        EXPECT_EQ(report.title, "site1.wex");
        EXPECT_EQ(report.creator, "Wex 5.1.0.0");
        ASSERT_EQ(report.pages.size(), 4u);
        for (std::size_t n = 0; n < report.pages.size(); ++n) {
            const Page& page = report.pages[n];
            SCOPED_TRACE(testing::Message() << "language " << c.lang << ", page " << n + 1);
            const std::vector<Text> date = RowAt(page, 11), file = RowAt(page, 15);
            ASSERT_EQ(date.size(), 2u);
            ASSERT_EQ(file.size(), 2u);
            EXPECT_EQ(date[0].text, c.date);
            EXPECT_EQ(date[1].text, "09:30 @ 24/12/2025");
            EXPECT_EQ(file[0].text, c.file);
            EXPECT_EQ(file[1].text, "site1.wex");
            const std::optional<Text> number = TextAt(page, 171, 26);
            ASSERT_TRUE(number);
            EXPECT_EQ(number->text, c.page + std::to_string(n + 1) + " / 4");
        }
    }
}

// The controller the report is for, under the acknowledgement column, above the two stamps.
TEST(ReportLayout, FirstPageNamesTheControllerAndTheProgram) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    const struct {
        int lang;
        int typeZL, txs, slaves;
        std::string firmware;
        std::vector<std::string> rows;  // y 200 to 216, label then value
    } cases[] = {
        {lang::French, 4, 500, 32, "111.5B",
         {"Type de Zorvalink:", "Zorvalink 4", "Version Zorvalink:", "111.5B", "Version Wex:", "5.1.0.0",
          "Émetteurs configurés:", "500", "Unités relais configurées:", "32"}},
        {lang::German, 3, 300, 16, "",
         {"Zorvalink-Typ:", "Zorvalink 3", "Zorvalink Version:", "unbekannt", "Wex Version:", "5.1.0.0",
          "Konfigurierte Sender:", "300", "Konfigurierte Relay Units:", "16"}},
        {lang::English, 4, 300, 32, "",
         {"Zorvalink type:", "Zorvalink 4", "Zorvalink version:", "unknown", "Wex version:", "5.1.0.0",
          "Transmitters configured:", "300", "Relay units configured:", "32"}},
    };
    for (const auto& c : cases) {
        ProgramSettings settings;
        settings.Lang = c.lang;
        settings.TypeZL = c.typeZL;
        settings.TXs = c.txs;
        settings.Slaves = c.slaves;
        const Page page = Build(image, settings, "site.wex", c.firmware).pages[0];
        std::vector<std::string> rows;
        for (double y = 200; y <= 216; y += 4) {
            const std::vector<Text> row = RowAt(page, y);
            const auto label = std::find_if(row.begin(), row.end(), [](const Text& t) { return t.x == 128; });
            ASSERT_NE(label, row.end()) << "language " << c.lang << ", y " << y;
            ASSERT_NE(label + 1, row.end()) << "language " << c.lang << ", y " << y;
            rows.push_back(label->text);
            rows.push_back((label + 1)->text);
        }
        EXPECT_EQ(rows, c.rows) << "language " << c.lang;
    }
}

// Entries past the configured number of transmitters are not programmed: one line says so where
// the list passes the limit.
TEST(ReportLayout, TransmittersBeyondTheConfiguredNumberFollowALineThatSaysSo) {
    const struct {
        int used;  // entries 1..used, and entry 450
        int txs;
        std::size_t pages;
        std::size_t markAt;  // line index (0-based) of the mark, 0 for none
    } cases[] = {{300, 300, 6, 300}, {299, 300, 6, 299}, {449, 500, 7, 0}, {120, 300, 4, 120}};
    for (const auto& c : cases) {
        TIOBuffer image;
        image.ResetImage(lang::English);
        for (int k = 1; k <= c.used; ++k) image.Transmitter(k).IDCode = EncodeIDCode(kTypeK52, k);
        image.Transmitter(450).IDCode = EncodeIDCode(kTypeR27, 450);
        ProgramSettings settings;
        settings.TXs = c.txs;
        const Report report = Build(image, settings);
        SCOPED_TRACE(testing::Message() << c.used << " used, TXs " << c.txs);
        ASSERT_EQ(report.pages.size(), c.pages);
        // The lines in order: the left column of each list page, then its right one.
        std::vector<Text> lines;
        for (std::size_t n = 2; n < report.pages.size(); ++n) {
            std::vector<Text> left, right;
            for (const Text& text : TextsOf(report.pages[n])) {
                if (text.y < 44 || text.y > 240) continue;
                if (text.x == 28) left.push_back(text);
                if (text.x > 100 && text.x < 115 && text.font.name == "Courier New") right.push_back(text);
            }
            const auto byY = [](const Text& a, const Text& b) { return a.y < b.y; };
            std::sort(left.begin(), left.end(), byY);
            std::sort(right.begin(), right.end(), byY);
            lines.insert(lines.end(), left.begin(), left.end());
            lines.insert(lines.end(), right.begin(), right.end());
        }
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.used) + 1 + (c.markAt ? 1 : 0));
        const std::size_t beyond = c.markAt ? c.markAt : lines.size() - 1;
        for (std::size_t i = 0; i < beyond; ++i) EXPECT_EQ(lines[i].text, std::to_string(i + 1));
        if (c.markAt) {
            EXPECT_EQ(lines[c.markAt].text, "Not programmed (beyond " + std::to_string(c.txs) + "):");
            EXPECT_EQ(lines[c.markAt + 1].text, "450");
        } else {
            EXPECT_EQ(lines.back().text, "450");
        }
    }
}

// The counters of the Statistics page, beside the relay units.
TEST(ReportLayout, RelayPageCarriesTheTotalsOfTheTables) {
    TIOBuffer image;
    image.ResetImage(lang::English);
    for (int k = 1; k <= 7; ++k) image.Transmitter(k).IDCode = EncodeIDCode(kTypeK52, k);
    for (int k = 8; k <= 10; ++k) image.Transmitter(k).IDCode = EncodeIDCode(kTypeFire, k);
    image.Transmitter(400).IDCode = EncodeIDCode(kTypeR27, 1);
    image.Slaves.fill(255);
    image.Slaves[0] = image.Slaves[20] = 1;
    image.Slaves[31] = 3;
    image.QuitTransmitters[0] = 5;
    image.QuitTransmitters[9] = 6;
    const struct {
        int teleQuit;
        std::vector<std::string> values;  // K52/K54, fire, R27, total, active, inactive, ack transmitters
    } cases[] = {{1, {"7", "3", "1", "11", "2", "1", "2"}}, {0, {"7", "3", "1", "11", "2", "1", "0"}}};
    for (const auto& c : cases) {
        image.TeleQuitEnabled = static_cast<std::uint8_t>(c.teleQuit);
        const Page page = Build(image, ProgramSettings{}).pages[1];
        std::vector<std::string> values;
        for (const Text& text : TextsOf(page))
            if (text.x == 158) values.push_back(text.text);
        EXPECT_EQ(values, c.values) << c.teleQuit;
        EXPECT_EQ(TextAt(page, 113, 54)->text, "Transmitters:");
        EXPECT_EQ(TextAt(page, 118, 70)->text, "Total:");
    }
}

}  // namespace
}  // namespace wex::report
