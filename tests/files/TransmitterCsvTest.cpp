#include <gtest/gtest.h>

#include "files/TransmitterCsv.h"
#include "model/RadioCode.h"
#include "tests/files/CsvTestSupport.h"

namespace wex {
namespace {

// All three types, fields set and unset, external numbers with and without blanks, gaps in the table.
TIOBuffer Varied() {
    TIOBuffer image = Defaults();
    image.Transmitter(1) = {EncodeIDCode(kTypeK52, 5), 1, 2, 123, {}};
    image.Transmitter(1).ExtNumber.Assign("00A1");
    image.Transmitter(4) = {EncodeIDCode(kTypeFire, 6560), 0, 254, 249, {}};
    image.Transmitter(4).ExtNumber.Assign("    ");
    image.Transmitter(9) = {EncodeIDCode(kTypeR27, 4095), kNotSet, kNotSet, kNotSet, {}};
    image.Transmitter(9).ExtNumber.Assign("0000");
    image.Transmitter(500) = {EncodeIDCode(kTypeK52, 0), 254, 0, 0, {}};
    image.Transmitter(500).ExtNumber.Assign("ZZ99");
    image.Transmitter(200).ExtNumber.Assign("1234");  // an empty entry keeps what Delete left
    return image;
}

TEST(TransmitterCsv, ExportWritesOneQuotedRowPerUsedEntry) {
    TIOBuffer image = Varied();
    image.Transmitter(300).IDCode = 17300;  // no type stands for it: written as it is stored

    EXPECT_EQ(TransmittersToCsv(image), std::string("\xEF\xBB\xBF") + kHeader +
                                            "1,K52/K54,5,H1L2,1,2,3,12,\"=\"\"00A1\"\"\"\r\n"
                                            "4,Fire,6560,H12345678,0,254,9,24,\"=\"\"    \"\"\"\r\n"
                                            "9,R27,4095,,,,,,\"=\"\"0000\"\"\"\r\n"
                                            "300,,\"=\"\"17300\"\"\",,,,,,\"=\"\"    \"\"\"\r\n"
                                            "500,K52/K54,0,,254,0,0,0,\"=\"\"ZZ99\"\"\"\r\n");
}

TEST(TransmitterCsv, ExportThenImportGivesTheIdenticalTable) {
    const TIOBuffer image = Varied();
    TIOBuffer copy = image;
    for (int k = 1; k <= 60; ++k) copy.Transmitter(k).Clear();  // the import must set them again

    const CsvImport imported = TransmittersFromCsv(TransmittersToCsv(image), copy, 500);

    ASSERT_TRUE(imported.Ok()) << CsvProblemsText(imported, 3);
    for (int k = 1; k <= kTransmitterCount; ++k)
        EXPECT_EQ(imported.table[static_cast<std::size_t>(k - 1)], image.Transmitter(k)) << "entry " << k;
}

// Listed entries are set as the dialog's OK sets them; the others are emptied as Delete empties
// them, external number kept.
TEST(TransmitterCsv, ImportSetsTheListedEntriesAndEmptiesTheOthers) {
    TIOBuffer image = Varied();
    const CsvImport imported = TransmittersFromCsv(std::string(kHeader) + "7,k52/k54,,l21h3,3,,,2,a1\n", image, 500);

    ASSERT_TRUE(imported.Ok()) << CsvProblemsText(imported, 3);
    const TransmitterRecord& seven = imported.table[6];
    EXPECT_EQ(seven.IDCode, 22);
    EXPECT_EQ(seven.Floor, 3);
    EXPECT_EQ(seven.Room, kNotSet);
    EXPECT_EQ(seven.PagerBed, 20);
    EXPECT_EQ(seven.ExtNumber.Bytes(), "00A1");
    const TransmitterRecord& one = imported.table[0];
    EXPECT_FALSE(one.Used());
    EXPECT_EQ(one.Floor, kNotSet);
    EXPECT_EQ(one.PagerBed, kNotSet);
    EXPECT_EQ(one.ExtNumber.Bytes(), "00A1");
}

// As a spreadsheet in a French locale saves it: semicolons, no byte-order mark, the French type
// name, a code given only in its switch notation, leading zeros lost, an empty row at the end.
TEST(TransmitterCsv, SemicolonFileFromAFrenchSpreadsheet) {
    const std::string csv =
        "Number;Type;Code;CodeText;Floor;Room;Bed;PagingGroup;ExtNumber\r\n"
        "1;Feu;;H1L2;1;12;3;4;12\r\n"
        "2;Feuer;7;;;;;;\r\n"
        "3;K52/K54;\"7\";L1H2;0;1;;;\r\n"
        ";;;;;;;;\r\n";

    const CsvImport imported = TransmittersFromCsv(csv, Defaults(), 300);

    ASSERT_TRUE(imported.Ok()) << CsvProblemsText(imported, 0);
    EXPECT_EQ(imported.table[0], (TransmitterRecord{EncodeIDCode(kTypeFire, 5), 1, 12, 43, imported.table[0].ExtNumber}));
    EXPECT_EQ(imported.table[0].ExtNumber.Bytes(), "0012");
    EXPECT_EQ(imported.table[1].IDCode, EncodeIDCode(kTypeFire, 7));
    EXPECT_EQ(imported.table[1].ExtNumber.Bytes(), "    ");
    EXPECT_EQ(imported.table[2].IDCode, 7);
    EXPECT_FALSE(imported.table[3].Used());
}

struct ErrorCase {
    const char* name;
    std::string rows;  // after the header
    CsvProblem problem;
};

class TransmitterCsvError : public testing::TestWithParam<ErrorCase> {};

TEST_P(TransmitterCsvError, NamesLineColumnAndReason) {
    TIOBuffer image = Defaults();
    image.TeleQuitEnabled = 1;
    image.QuitTransmitters[2] = 77;

    const CsvImport imported = TransmittersFromCsv(std::string(kHeader) + GetParam().rows, image, 300);

    ASSERT_EQ(imported.problems.size(), 1u) << CsvProblemsText(imported, 3);
    EXPECT_EQ(imported.problems[0], GetParam().problem) << CsvProblemsText(imported, 3);
}

using R = CsvReason;
INSTANTIATE_TEST_SUITE_P(
    Cases, TransmitterCsvError,
    testing::Values(ErrorCase{"NumberZero", "0,R27,1,,,,,,\n", {2, 1, R::NumberRange, 300}},
                    ErrorCase{"NumberBeyondTxs", "301,R27,1,,,,,,\n", {2, 1, R::NumberRange, 300}},
                    ErrorCase{"NumberTwice", "5,R27,1,,,,,,\n5,R27,2,,,,,,\n", {3, 1, R::NumberTwice, 2}},
                    ErrorCase{"Type", "1,K53,1,,,,,,\n", {2, 2, R::Type}},
                    ErrorCase{"CodeRange", "1,K52/K54,7000,,,,,,\n", {2, 3, R::CodeRange, 6560}},
                    ErrorCase{"R27CodeRange", "1,R27,4096,,,,,,\n", {2, 3, R::CodeRange, 4095}},
                    ErrorCase{"CodeNotANumber", "1,R27,1e3,,,,,,\n", {2, 3, R::CodeRange, 4095}},
                    ErrorCase{"CodeMissing", "1,Fire,,,,,,,\n", {2, 3, R::CodeMissing}},
                    ErrorCase{"CodeText", "1,Fire,,H9,,,,,\n", {2, 4, R::CodeText}},
                    ErrorCase{"CodeTextOfR27", "1,R27,5,H1L2,,,,,\n", {2, 4, R::CodeTextOfR27}},
                    ErrorCase{"CodeMismatch", "1,Fire,5,H1L1,,,,,\n", {2, 4, R::CodeMismatch, 1}},
                    ErrorCase{"Floor", "1,R27,1,,255,,,,\n", {2, 5, R::ValueRange, 254}},
                    ErrorCase{"Room", "1,R27,1,,,x,,,\n", {2, 6, R::ValueRange, 254}},
                    ErrorCase{"Bed", "1,R27,1,,,,10,,\n", {2, 7, R::ValueRange, 9}},
                    ErrorCase{"PagingGroup", "1,R27,1,,,,,25,\n", {2, 8, R::ValueRange, 24}},
                    ErrorCase{"ExtNumberLong", "1,R27,1,,,,,,12345\n", {2, 9, R::ExtNumber}},
                    ErrorCase{"ExtNumberCharacter", "1,R27,1,,,,,,1-2\n", {2, 9, R::ExtNumber}},
                    ErrorCase{"CodeOfTransmitter", "4,R27,9,,,,,,\n1,K52/K54,9,,,,,,\n2,R27,9,,,,,,\n",
                              {4, 3, R::CodeOfTransmitter, 4}},
                    ErrorCase{"CodeOfAckTransmitter", "1,K52/K54,77,,,,,,\n", {2, 3, R::CodeOfAckTransmitter, 3}},
                    ErrorCase{"TooFewFields", "1,R27,1,,,,,\n", {2, 9, R::FieldCount, 8, "9"}},
                    ErrorCase{"TooManyFields", "1,R27,1,,,,,,,\n", {2, 10, R::FieldCount, 10, "9"}},
                    ErrorCase{"QuoteNotClosed", "1,\"R27,1,,,,,,\n", {2, 2, R::QuoteNotClosed}},
                    ErrorCase{"ZeroByte", std::string("1,R27,1,,,,,,\n2,R27\0,2,,,,,,\n", 29),
                              {3, 0, R::NotText}}),
    [](const auto& test) { return std::string(test.param.name); });

// The header names the columns in any order, and columns are counted as they stand in the file.
TEST(TransmitterCsv, HeaderInAnyOrderButComplete) {
    const std::string reordered = "Code,Number,Type,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber\n"
                                  "5,1,R27,,,,,,\n"
                                  "5,2,K53,,,,,,\n";
    const CsvImport swapped = TransmittersFromCsv(reordered, Defaults(), 500);
    ASSERT_EQ(swapped.problems.size(), 1u);
    EXPECT_EQ(swapped.problems[0], (CsvProblem{3, 3, R::Type}));

    for (const std::string& csv : {std::string(), std::string("Number,Type,Code\n"),
                                   std::string("Number,Type,Code,CodeText,Floor,Room,Bed,Group,ExtNumber\n"),
                                   std::string("Number,Type,Code,Code,Floor,Room,Bed,PagingGroup,ExtNumber\n")}) {
        const CsvImport imported = TransmittersFromCsv(csv, Defaults(), 500);
        ASSERT_FALSE(imported.Ok()) << csv;
        EXPECT_EQ(imported.problems[0].line, 1) << csv;
    }
}

TEST(TransmitterCsv, ProblemsTextShowsTheFirstProblemsAndCountsTheRest) {
    std::string rows = kHeader;
    for (int k = 1; k <= 12; ++k) rows += std::to_string(k) + ",R27,1,,300,,,,\n";

    const CsvImport imported = TransmittersFromCsv(rows, Defaults(), 500);

    EXPECT_EQ(imported.problems.size(), 10u);
    EXPECT_EQ(imported.moreProblems, 2);
    const std::string text = CsvProblemsText(imported, 3);
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1)),
              "The file was not imported, nothing has changed:\n"
              "Line 2, column 5 (Floor): value 0 to 254 or empty expected");
    EXPECT_NE(text.find("\n... and 2 more errors"), std::string::npos);
    EXPECT_NE(CsvProblemsText(imported, 0).find("Ligne 2, colonne 5 (Floor) : valeur de 0 à 254"), std::string::npos);
}

}  // namespace
}  // namespace wex
