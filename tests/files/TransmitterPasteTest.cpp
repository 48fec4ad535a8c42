// Rows on the clipboard: what a copy writes, and a paste read as the import reads a file, but
// into the entries the rows name or the selected ones, every other entry kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/TransmitterCsv.h"
#include "model/RadioCode.h"
#include "tests/files/CsvTestSupport.h"

namespace wex {
namespace {

const std::string kTabHeader = "Number\tType\tCode\tCodeText\tFloor\tRoom\tBed\tPagingGroup\tExtNumber\r\n";
const std::string kNoNumber = "Type\tCode\tCodeText\tFloor\tRoom\tBed\tPagingGroup\tExtNumber\n";

// 1 and 3 used, 2, 4 and 5 empty; entry 4 keeps the extended number Delete left.
TIOBuffer Site() {
    TIOBuffer image = Defaults();
    image.Transmitter(1) = {EncodeIDCode(kTypeK52, 10), 1, 1, 11, {}};
    image.Transmitter(1).ExtNumber.Assign("0001");
    image.Transmitter(3) = {EncodeIDCode(kTypeFire, 30), 3, 3, 33, {}};
    image.Transmitter(3).ExtNumber.Assign("0003");
    image.Transmitter(4).ExtNumber.Assign("0404");
    return image;
}

TEST(TransmitterCopy, TabSeparatedRowsOfTheUsedEntriesWithTheHeaderInTheExportsForms) {
    EXPECT_EQ(TransmittersToText(Site(), {1, 2, 3}, '\t'), kTabHeader +
                                                               "1\tK52/K54\t10\tL13\t1\t1\t1\t1\t\"=\"\"0001\"\"\"\r\n"
                                                               "3\tFire\t30\tL24\t3\t3\t3\t3\t\"=\"\"0003\"\"\"\r\n");
    EXPECT_EQ(TransmittersToText(Site(), {2}, ','), std::string(kHeader));
}

// From a Wex window, or back from a spreadsheet that shows the text forms as their text.
TEST(TransmitterPaste, CopiedRowsComeBackUnchanged) {
    const TIOBuffer image = Site();
    std::string copied = TransmittersToText(image, {1, 3}, '\t');
    for (const std::string& text : {copied, TransmittersToText(image, {1, 3}, ','),
                                    std::string(kTabHeader) + "1\tK52/K54\t10\tL13\t1\t1\t1\t1\t0001\n"
                                                              "3\tFire\t30\tL24\t3\t3\t3\t3\t0003\n"}) {
        SCOPED_TRACE(text);
        const CsvImport pasted = TransmittersFromPaste(text, image, 500, 2);
        ASSERT_TRUE(pasted.Ok()) << CsvProblemsText(pasted, 3);
        EXPECT_EQ(pasted.entries, (std::vector<int>{1, 3}));
        EXPECT_EQ(pasted.table, image.Transmitters);
    }
}

struct PasteCase {
    const char* name;
    std::string text;
    int firstRow;
    std::vector<int> entries;    // written, in table order
    std::vector<int> codes;      // the IDCode of entries 1..5 afterwards
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class TransmitterPasteInto : public ::testing::TestWithParam<PasteCase> {};

TEST_P(TransmitterPasteInto, TheNamedOrTheSelectedAndFollowingEmptyEntries) {
    const PasteCase& c = GetParam();
    const CsvImport pasted = TransmittersFromPaste(c.text, Site(), 5, c.firstRow);
    ASSERT_TRUE(pasted.Ok()) << CsvProblemsText(pasted, 3);
    EXPECT_EQ(pasted.entries, c.entries);
    std::vector<int> codes;
    for (std::size_t k = 0; k < 5; ++k) codes.push_back(pasted.table[k].IDCode);
    EXPECT_EQ(codes, c.codes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransmitterPasteInto,
    ::testing::Values(
        PasteCase{"NumberedRowGoesToItsEntry", kTabHeader + "4\tK52/K54\t44\t\t2\t3\t4\t5\t\n", 1, {4}, {10, -1, 6591, 44, -1}},
        PasteCase{"WithoutNumbersTheSelectedThenTheEmptyOnes", kNoNumber + "R27\t7\t\t\t\t\t\t\nR27\t8\t\t\t\t\t\t\n", 2, {2, 4},
                  {10, 13129, 6591, 13130, -1}},
        PasteCase{"TheSelectedEntryEvenWhenUsed", kNoNumber + "R27\t7\t\t\t\t\t\t\nR27\t8\t\t\t\t\t\t\n", 1, {1, 2},
                  {13129, 13130, 6591, -1, -1}},
        PasteCase{"EmptyNumberAmongNumberedRows", kTabHeader + "5\tR27\t9\t\t\t\t\t\t\n\tR27\t7\t\t\t\t\t\t\n", 4, {4, 5},
                  {10, -1, 6591, 13129, 13131}},
        PasteCase{"ACodeMovesToAnEntryALaterRowFrees",
                  kTabHeader + "2\tFire\t30\t\t\t\t\t\t\n3\tFire\t31\t\t\t\t\t\t\n", 1, {2, 3}, {10, 6591, 6592, -1, -1}},
        PasteCase{"CsvFromAnotherProgram", std::string(kHeader) + "5,k52/k54,,h1,,,,,\n", 1, {5}, {10, -1, 6591, -1, 2}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TransmitterPaste, AnEmptyEntryKeepsItsExtendedNumberUnlessTheRowGivesOne) {
    const CsvImport pasted = TransmittersFromPaste(kTabHeader + "4\tR27\t1\t\t\t\t\t\t\n", Site(), 5, 1);
    ASSERT_TRUE(pasted.Ok()) << CsvProblemsText(pasted, 3);
    EXPECT_EQ(pasted.table[3].ExtNumber.Bytes(), "    ");  // as the import: no number is not set
}

struct RefusedCase {
    const char* name;
    std::string text;
    int firstRow;
    CsvProblem problem;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class TransmitterPasteRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TransmitterPasteRefused, NamesRowColumnAndReasonAsTheImportDoes) {
    const RefusedCase& c = GetParam();
    const CsvImport pasted = TransmittersFromPaste(c.text, Site(), 5, c.firstRow);
    ASSERT_FALSE(pasted.Ok());
    EXPECT_EQ(pasted.problems.front(), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransmitterPasteRefused,
    ::testing::Values(
        RefusedCase{"NoHeader", "K52/K54\t5\n", 1, {1, 0, CsvReason::Header}},
        RefusedCase{"ColumnMissing", "Number\tType\tCode\n1\tR27\t5\n", 1, {1, 0, CsvReason::ColumnMissing, 0, "CodeText"}},
        RefusedCase{"NoEmptyEntryLeft", kNoNumber + "R27\t7\t\t\t\t\t\t\nR27\t8\t\t\t\t\t\t\n", 5, {3, 0, CsvReason::NoEmptyEntry}},
        RefusedCase{"NumberBeyondTheRowsShown", kTabHeader + "6\tR27\t7\t\t\t\t\t\t\n", 1, {2, 1, CsvReason::NumberRange, 5}},
        RefusedCase{"NumberTakenByARowWithout", kTabHeader + "\tR27\t7\t\t\t\t\t\t\n2\tR27\t8\t\t\t\t\t\t\n", 2,
                    {3, 1, CsvReason::NumberTwice, 2}},
        RefusedCase{"CodeOfAnEntryNotPasted", kTabHeader + "2\tFire\t30\t\t\t\t\t\t\n", 1, {2, 3, CsvReason::CodeOfTransmitter, 3}},
        RefusedCase{"ValueOutOfRange", kTabHeader + "2\tR27\t1\t\t255\t\t\t\t\n", 1, {2, 5, CsvReason::ValueRange, 254}},
        RefusedCase{"QuoteNotClosed", kTabHeader + "2\tR27\t\"1\t\t\t\t\t\t\n", 1, {2, 3, CsvReason::QuoteNotClosed}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TransmitterPaste, TheProblemsTextSaysNothingWasPasted) {
    const CsvImport pasted = TransmittersFromPaste("nothing", Site(), 5, 1);
    EXPECT_EQ(CsvProblemsText(pasted, 3, "Nothing was pasted:"),
              "Nothing was pasted:\nLine 1: the first line must be Number,Type,Code,CodeText,Floor,Room,Bed,PagingGroup,ExtNumber");
}

}  // namespace
}  // namespace wex
