#include "lang/Wexlang.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <set>
#include <string>

#include "lang/WexlangFill.h"

namespace wex::lang {
namespace {

constexpr int kShownLanguages[] = {French, German, English};

// Views one row as the array of its texts; the size check fails when a member of another type or
// an entry count change slips into a table.
template <std::size_t N, typename Row>
std::array<const char*, N> TextsOf(const Row& row)
{
    static_assert(sizeof(Row) == N * sizeof(const char*), "a table row holds only its N texts");
    return std::bit_cast<std::array<const char*, N>>(row);
}

template <std::size_t N, typename Row>
void ExpectTableRows(const Row& (*table)(int), const std::set<std::size_t>& emptyEntries = {})
{
    for (const char* text : TextsOf<N>(table(Reserved))) {
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, "");
    }
    for (int lang : kShownLanguages) {
        const auto texts = TextsOf<N>(table(lang));
        for (std::size_t i = 0; i < N; ++i) {
            SCOPED_TRACE("language " + std::to_string(lang) + ", entry " + std::to_string(i));
            ASSERT_NE(texts[i], nullptr);
            EXPECT_EQ(std::strlen(texts[i]) == 0, emptyEntries.count(i) == 1);
        }
    }
}

TEST(WexlangTables, ReservedRowEmptyAndShownRowsComplete)
{
    ExpectTableRows<33>(&Menu);
    ExpectTableRows<123>(&Main);
    ExpectTableRows<10>(&Night);
    ExpectTableRows<12>(&Settings);
    ExpectTableRows<7>(&Notes);
    ExpectTableRows<4>(&Clock);
    ExpectTableRows<6>(&FileDialogs);
    ExpectTableRows<25>(&Editors);
    ExpectTableRows<23>(&Report);
    ExpectTableRows<19>(&Serial, {12 + 1});  // link error text number 1 is empty
    ExpectTableRows<5>(&About);
}

TEST(WexlangTables, TextsKeepTheirBlanksAndAccents)
{
    const struct {
        const char* actual;
        const char* expected;
    } cases[] = {
        {Serial(French).NoPort, " Port série ?"},
        {Serial(French).ZorvalinkNotResponding, " Zorvalink ne répond pas"},
        {Serial(English).Programming, " Programming Zorvalink..."},
        {Main(French).NoteButton, "Pr&ojet   "},
        {Main(French).StatsGroup, "Statistiques "},
        {Main(German).ESPABeepCodeForHelpLabel, "Beep Code ESPA Hilfe: "},
        {Main(German).RS232Printer, "Printer"},
        {Main(German).FunctionPrinter, "Drucker"},
        {Main(English).PageRelayUnits, " Relay &Units "},
        {Main(English).PageAckTransmitters, " Ac&k Transmitters "},
        {Main(English).SlaveInactive, "Non active"},
        {Main(English).FunctionInactive, "Inactive"},
        {Main(English).FunctionEspaOther, "ESPA 444 (others)"},
        {Main(English).TechnicalEventsOff, "Off"},
        {Main(English).NewParamsNotSupported,
         "The settings \"ESPA paging group for technical events\" and \"Acknowledge Floor Room\" are not supported "
         "by this version of Zorvalink."},
        {Main(French).NewParamsNotSupported,
         "Les paramètres \"Acquittement Etage Chambre\" et \"Groupe ESPA pour événements techniques\" ne sont pas "
         "supportés par cette version de Zorvalink."},
        {Menu(German).OpenFile, "&Öffnen..."},
        {Menu(English).TimeZL, "Set Date and &Time"},
        {Menu(French).SortByFloorRoomBed, "Trier la liste par Etage/Chambre/Lit"},
        {Editors(English).EditTransmitterCaption, "Edit transmitter No  "},
        {Editors(French).CodeLabel, "ID émetteur  (&décimal) :"},
        {Editors(German).DuplicateAckTransmitter, "Quittiersender "},
        {Night(French).To, " à "},
        {Settings(German).TypeN, "Zorvalink Typ:"},
        {Settings(English).AbanButton, "&Quit"},
        {Notes(German).UserLabel3, "Feld &3"},
        {Notes(French).Characters, " caractères"},
        {Clock(English).Caption, "Set Zorvalink Date and Time ?"},
        {FileDialogs(German).OverwriteQuestion, "Diese Datei besteht schon... überschreiben"},
        {Report(German).Project, "Einsatz"},
        {Report(English).Page, "Page: "},
        {About(English).Unknown, "N/A"},
        {LinkErrorText(German, 6), "Übertragungsfehler"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.actual, c.expected);
}

TEST(WexlangTables, NightTimeMessageIsTheSameInEveryLanguage)
{
    for (int lang : kShownLanguages)
        EXPECT_STREQ(Night(lang).InvalidTimes, "Une des heures saisies n'est pas correcte. (format hh:mm:ss)");
}

TEST(WexlangLanguage, StoredIndexAndTableRow)
{
    const struct {
        int stored;
        int normalized;
        int row;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 3, 2}, {3, 3, 3}, {7, 3, 3}, {-1, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(NormalizeLanguage(c.stored), c.normalized);
        EXPECT_EQ(TableRow(c.stored), c.row);
        EXPECT_EQ(&Menu(c.stored), &Menu(c.row));
        EXPECT_EQ(&Serial(c.stored), &Serial(c.row));
    }
}

TEST(WexlangLinkErrors, CodesGiveTheirMessages)
{
    const struct {
        int lang;
        int code;
        const char* expected;
    } cases[] = {
        {English, 3, "CRC Error"},
        {English, 4, "Bad length"},
        {English, 248, "Wrong Data"},
        {English, 249, "No answer from Zorvalink"},
        {English, 250, "Communication error"},
        {English, 17, "Wrong datagram"},
        {French, 249, "Zorvalink ne répond pas"},
        {German, 4, "Falsche Länge"},
        {9, 3, "CRC Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(LinkErrorMessage(c.lang, c.code), c.expected);
    }
}

TEST(WexlangLinkErrors, NumbersOutsideTheTableGiveEmptyText)
{
    EXPECT_STREQ(LinkErrorText(English, 1), "");
    EXPECT_STREQ(LinkErrorText(English, 7), "");
    EXPECT_STREQ(LinkErrorText(English, -1), "");
}

TEST(WexlangFill, EveryMarkTakesItsValueOnce)
{
    EXPECT_EQ(Filled("%2 of %1, %1", {"a", "b"}), "b of a, a");
    EXPECT_EQ(Filled("%1 and %3, 100%", {"%2", "x"}), "%2 and %3, 100%");  // values are not searched
    EXPECT_EQ(Filled("%1", {}), "%1");
}

TEST(WexlangNotices, BeyondTxsNoticeNamesTheConfiguredCount)
{
    EXPECT_EQ(BeyondTxsNotice(English, 300),
              "The transmitter table holds more transmitters than the configured number of transmitters (300). "
              "The transmitters beyond this number will not be programmed.");
    for (int lang : {French, German}) {
        const std::string text = BeyondTxsNotice(lang, 500);
        EXPECT_NE(text.find("(500)"), std::string::npos) << text;
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace wex::lang
