// The transmitter CSV as spreadsheets hand it back: every image comes back unchanged into the
// configuration it was exported from, values in the text form are taken as they are, and a value
// a spreadsheet made of an extended number is refused rather than taken for a new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "files/TransmitterCsv.h"
#include "lang/Wexlang.h"
#include "model/RadioCode.h"
#include "tests/files/CsvTestSupport.h"

namespace wex {
namespace {

TransmitterRecord Entry(int code, const std::string& ext) {
    TransmitterRecord t{EncodeIDCode(kTypeK52, code), 1, 2, 3, {}};
    t.ExtNumber.Assign(ext);
    return t;
}

struct HeldImage {
    const char* name;
    std::function<void(TIOBuffer&)> hold;  // what a file or a read left in the image
};
void PrintTo(const HeldImage& c, std::ostream* os) { *os << c.name; }

class ExportedAndImported : public testing::TestWithParam<HeldImage> {};

// Into the configuration it came from, byte for byte, filler and length bytes included.
TEST_P(ExportedAndImported, GivesTheTableBackUnchanged) {
    TIOBuffer image = Defaults();
    image.Transmitter(1) = Entry(5, "0012");
    image.Transmitter(2) = Entry(6, "ZZ99");
    GetParam().hold(image);

    const CsvImport imported = TransmittersFromCsv(TransmittersToCsv(image), image, 500);

    ASSERT_TRUE(imported.Ok()) << CsvProblemsText(imported, 3);
    for (int k = 1; k <= kTransmitterCount; ++k)
        ASSERT_EQ(imported.table[static_cast<std::size_t>(k - 1)], image.Transmitter(k)) << "entry " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportedAndImported,
    testing::Values(
        HeldImage{"Hyphen", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, "1-2A"); }},
        HeldImage{"Accent", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, "\xE9" "12A"); }},
        HeldImage{"LowerCase", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, "ab12"); }},
        HeldImage{"Exponent", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, "1E03"); }},
        HeldImage{"Blanks", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, "  12"); }},
        HeldImage{"Quote", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, "1\"2;"); }},
        HeldImage{"ControlCharacter", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, std::string("1\n\0A", 4)); }},
        HeldImage{"Shorter", [](TIOBuffer& i) { i.Transmitter(3) = Entry(7, "12"); }},
        HeldImage{"LengthByteBeyondFour", [](TIOBuffer& i) { i.Transmitter(1).ExtNumber.length = 7; }},
        HeldImage{"Filler", [](TIOBuffer& i) { i.Transmitter(1).ExtNumber.Assign("1"), i.Transmitter(1).ExtNumber.chars[3] = 'x'; }},
        HeldImage{"FloorBeyond254", [](TIOBuffer& i) { i.Transmitter(1).Floor = 300; }},
        HeldImage{"NegativeRoom", [](TIOBuffer& i) { i.Transmitter(1).Room = -4; }},
        HeldImage{"PagingGroup25", [](TIOBuffer& i) { i.Transmitter(1).PagerBed = 254; }},
        HeldImage{"NegativePagerBed", [](TIOBuffer& i) { i.Transmitter(1).PagerBed = -17; }},
        HeldImage{"CodeOfNoType", [](TIOBuffer& i) { i.Transmitter(3).IDCode = 17300; }},
        HeldImage{"NegativeCode", [](TIOBuffer& i) { i.Transmitter(3).IDCode = -300; }},
        HeldImage{"CodeTwice", [](TIOBuffer& i) { i.Transmitter(2).IDCode = i.Transmitter(1).IDCode; }},
        HeldImage{"CodeOfAnAckTransmitter",
                  [](TIOBuffer& i) { i.TeleQuitEnabled = 1, i.QuitTransmitters[4] = i.Transmitter(1).IDCode; }},
        HeldImage{"EmptyEntryWithFields", [](TIOBuffer& i) { i.Transmitter(9).Floor = i.Transmitter(9).Room = 3; }},
        HeldImage{"EntryBeyond300", [](TIOBuffer& i) { i.Transmitter(480) = Entry(9, "4321"); }}),
    [](const auto& test) { return std::string(test.param.name); });

struct Arrival {
    const char* name;
    std::string held;   // the entry's extended number in the configuration
    std::string field;  // what the spreadsheet wrote in its row
    std::string stored;      // the extended number imported; empty when refused
    CsvProblem problem = {};  // when refused
};
void PrintTo(const Arrival& c, std::ostream* os) { *os << c.name; }

class ExtNumberFromASpreadsheet : public testing::TestWithParam<Arrival> {};

TEST_P(ExtNumberFromASpreadsheet, IsKeptTakenOrRefused) {
    const Arrival& a = GetParam();
    TIOBuffer image = Defaults();
    if (!a.held.empty()) image.Transmitter(3) = Entry(7, a.held);
    const std::string row = "3,K52/K54,7,,1,2,3,0," + a.field + "\r\n";

    const CsvImport imported = TransmittersFromCsv(std::string(kHeader) + row, image, 500);

    if (a.stored.empty()) {
        ASSERT_EQ(imported.problems.size(), 1u) << CsvProblemsText(imported, 3);
        EXPECT_EQ(imported.problems[0], a.problem) << CsvProblemsText(imported, 3);
    } else {
        ASSERT_TRUE(imported.Ok()) << CsvProblemsText(imported, 3);
        EXPECT_EQ(imported.table[2].ExtNumber.Bytes(), a.stored);
    }
}

using R = CsvReason;
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtNumberFromASpreadsheet,
    testing::Values(
        // Spreadsheets that evaluate the text form give the text back; the others keep the form.
        Arrival{"ExponentEvaluated", "1E03", "1E03", "1E03"},
        Arrival{"ExponentInTheTextForm", "1E03", "\"=\"\"1E03\"\"\"", "1E03"},
        Arrival{"LowerCaseEvaluated", "ab12", "ab12", "ab12"},
        Arrival{"HyphenEvaluated", "1-2A", "1-2A", "1-2A"},
        Arrival{"AccentEvaluated", "\xE9" "12A", "\xC3\xA9" "12A", "\xE9" "12A"},
        // Made into numbers where the column was not text.
        Arrival{"1E03As1000", "1E03", "1000", "", {2, 9, R::SpreadsheetNumberOf, 0, "1E03"}},
        Arrival{"01E1As10", "01E1", "10", "", {2, 9, R::SpreadsheetNumberOf, 0, "01E1"}},
        Arrival{"02E3As2000", "02E3", "2000", "", {2, 9, R::SpreadsheetNumberOf, 0, "02E3"}},
        Arrival{"1E03InScientificNotation", "1E03", "1.00E+03", "", {2, 9, R::SpreadsheetNumberOf, 0, "1E03"}},
        Arrival{"1E03WithADecimalComma", "1E03", "\"1,00E+03\"", "", {2, 9, R::SpreadsheetNumberOf, 0, "1E03"}},
        Arrival{"BlanksLost", "  12", "12", "", {2, 9, R::SpreadsheetNumberOf, 0, "  12"}},
        Arrival{"ScientificNotationOfANewEntry", "", "1.00E+03", "", {2, 9, R::SpreadsheetNumber}},
        // Leading zeros lost come back as OK fills a short number.
        Arrival{"LeadingZerosLost", "0012", "12", "0012"},
        // Typed anew: the dialog's rules, or the text form as it is.
        Arrival{"TypedAnew", "0012", "a7", "00A7"},
        Arrival{"TypedInTheTextForm", "", "\"=\"\"b-1\"\"\"", "0b-1"},
        Arrival{"AccentInTheTextForm", "", "\"=\"\"\xC3\xA9" "12a\"\"\"", "\xE9" "12a"},
        Arrival{"TextFormTooLong", "", "\"=\"\"12345\"\"\"", "", {2, 9, R::ExtNumber}},
        Arrival{"TextFormBeyondWindows1252", "", "\"=\"\"\xC5\x81" "12\"\"\"", "", {2, 9, R::ExtNumber}},
        // The export shows a control character as U+FFFD, so none taken could come back.
        Arrival{"ControlCharacterInTheTextForm", "", "\"=\"\"ab1\x0F\"\"\"", "", {2, 9, R::ExtNumber}}),
    [](const auto& test) { return std::string(test.param.name); });

struct FileForm {
    const char* name;
    std::string csv;
    CsvReason reason;
};
void PrintTo(const FileForm& c, std::ostream* os) { *os << c.name; }

class CsvFileForm : public testing::TestWithParam<FileForm> {};

// Files a spreadsheet or an editor saved in a form the import does not take are named as such.
TEST_P(CsvFileForm, IsToldWhatItIs) {
    const CsvImport imported = TransmittersFromCsv(GetParam().csv, Defaults(), 500);
    ASSERT_EQ(imported.problems.size(), 1u) << CsvProblemsText(imported, 3);
    EXPECT_EQ(imported.problems[0], (CsvProblem{0, 0, GetParam().reason})) << CsvProblemsText(imported, 3);
}

std::string Utf16(std::string_view ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFileForm,
    testing::Values(FileForm{"Utf16LittleEndian", Utf16("Number,Type\r\n", false), R::Utf16},
                    FileForm{"Utf16BigEndian", Utf16("Number,Type\r\n", true), R::Utf16},
                    FileForm{"Utf16WithoutMark", Utf16("Number,Type\r\n", false).substr(2), R::Utf16},
                    FileForm{"TabSeparated", "Number\tType\tCode\tCodeText\tFloor\tRoom\tBed\tPagingGroup\tExtNumber\r\n",
                             R::TabSeparated},
                    FileForm{"CarriageReturnsOnly", std::string(kHeader).substr(0, std::string(kHeader).size() - 1) +
                                                        "1,R27,1,,,,,,\r",
                             R::CrOnly},
                    FileForm{"MarkReadAsWindows1252", std::string("\xC3\xAF\xC2\xBB\xC2\xBF") + kHeader, R::BomAsText},
                    FileForm{"MarkReadAsWindows1252Quoted", std::string("\"\xC3\xAF\xC2\xBB\xC2\xBFNumber\",\"Type\"\r\n"),
                             R::BomAsText}),
    [](const auto& test) { return std::string(test.param.name); });

// Excel saves CSV in the system's code page: Windows-1252 text is read as such.
TEST(TransmitterCsvText, Windows1252FileIsRead) {
    const std::string csv = std::string(kHeader) + "3,K52/K54,7,,,,,,\"=\"\"\xE9" "12A\"\"\"\r\n";
    const CsvImport imported = TransmittersFromCsv(csv, Defaults(), 500);
    ASSERT_TRUE(imported.Ok()) << CsvProblemsText(imported, 3);
    EXPECT_EQ(imported.table[2].ExtNumber.Bytes(), "\xE9" "12A");
}

struct Located {
    const char* name;
    std::string csv;
    std::string first;  // the first problem as the user reads it
};
void PrintTo(const Located& c, std::ostream* os) { *os << c.name; }

class CsvProblemPlace : public testing::TestWithParam<Located> {};

TEST_P(CsvProblemPlace, IsTheFilesOwn) {
    const std::string text = CsvProblemsText(TransmittersFromCsv(GetParam().csv, Defaults(), 500), 3);
    const auto start = text.find('\n') + 1;
    EXPECT_EQ(text.substr(start, text.find('\n', start) - start), GetParam().first) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvProblemPlace,
    testing::Values(
        Located{"ReorderedColumns", "Number,Type,Code,Room,CodeText,Floor,Bed,PagingGroup,ExtNumber\n1,R27,1,x,,,,,\n",
                "Line 2, column 4 (Room): value 0 to 254 or empty expected"},
        Located{"ColumnOfTheUsersOwn", "Number,Notes,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber\n"
                                       "1,call Anna,R27,1,,,x,,,\n",
                "Line 2, column 7 (Room): value 0 to 254 or empty expected"},
        Located{"DeletedColumn", "Number,Type,Code,CodeText,Floor,Bed,PagingGroup,ExtNumber\n1,R27,1,,,,,\n",
                "Line 1: column Room missing"},
        Located{"ColumnTwice", "Number,Type,Code,CodeText,Floor,Room,Room,Bed,PagingGroup,ExtNumber\n",
                "Line 1, column 7 (Room): this column is given twice"},
        Located{"NoHeader", "1,R27,1,,,,,,\n",
                "Line 1: the first line must be Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber"},
        Located{"FieldMissing", std::string(kHeader) + "1,R27,1,,,,\n", "Line 2, column 8 (PagingGroup): 7 fields where the first line has 9"},
        Located{"FieldBeyondTheHeader", std::string(kHeader) + "1,R27,1,,,,,,,,\n", "Line 2, column 10 (-): 11 fields where the first line has 9"}),
    [](const auto& test) { return std::string(test.param.name); });

struct BlankLines {
    const char* name;
    std::string before;  // blank lines before the refused row, after one good row
    int line;            // the refused row's line in the file
};
void PrintTo(const BlankLines& c, std::ostream* os) { *os << c.name; }

class CsvLineAfterBlankLines : public testing::TestWithParam<BlankLines> {};

TEST_P(CsvLineAfterBlankLines, IsTheFilesLine) {
    for (const char separator : {',', ';'}) {
        SCOPED_TRACE(separator);
        std::string csv = std::string(kHeader) + "1,R27,1,,,,,,\n" + GetParam().before + "2,R27,2,,300,,,,\n";
        std::replace(csv.begin(), csv.end(), ',', separator);
        const CsvImport imported = TransmittersFromCsv(csv, Defaults(), 500);
        ASSERT_EQ(imported.problems.size(), 1u) << CsvProblemsText(imported, 3);
        EXPECT_EQ(imported.problems[0], (CsvProblem{GetParam().line, 5, R::ValueRange, 254}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvLineAfterBlankLines,
    testing::Values(BlankLines{"None", "", 3}, BlankLines{"Empty", "\n", 4}, BlankLines{"EmptyWithCr", "\r\n", 4},
                    BlankLines{"Separators", ",,,,,,,,\n", 4}, BlankLines{"FewerSeparators", ",,\r\n", 4},
                    BlankLines{"Blanks", "   \n", 4}, BlankLines{"Tab", "\t\n", 4},
                    BlankLines{"Several", "\n\r\n,,,,,,,,\n \n", 7}),
    [](const auto& test) { return std::string(test.param.name); });

// Every reason has its words in the three languages, every place for a value filled.
TEST(TransmitterCsvText, EveryReasonIsWordedInEachLanguage) {
    for (int r = 0; r <= static_cast<int>(R::SpreadsheetNumberOf); ++r) {
        for (const int lang : {lang::French, lang::German, lang::English}) {
            SCOPED_TRACE(testing::Message() << "reason " << r << " language " << lang);
            CsvImport import;
            import.columns = {"Number"};
            import.problems = {{2, 1, static_cast<R>(r), 7, "1E03"}, {0, 0, static_cast<R>(r), 7, "1E03"}};
            const std::string text = CsvProblemsText(import, lang);
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
            const auto reasonAlone = text.rfind('\n') + 1;  // the problem of the whole file: its words only
            EXPECT_GT(text.size() - reasonAlone, 0u) << text;
        }
    }
}

}  // namespace
}  // namespace wex
