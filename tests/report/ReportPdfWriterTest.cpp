// The PDF file wexcli writes, read back as bytes: strings escaped so that no byte of a name
// changes the syntax around it, texts in Windows-1252 moved on by the widths the layout used, and
// a cross-reference table that points at every object.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "report/StandardFonts.h"
#include "report/pdf/PdfFonts.h"
#include "report/pdf/PdfPageContent.h"
#include "report/pdf/PdfSyntax.h"
#include "report/pdf/ReportPdf.h"

namespace wex::report::pdf {
namespace {

TEST(PdfSyntax, StringsKeepEveryByteAndTheSyntaxAroundThem) {
    const struct {
        std::string bytes, literal;
    } cases[] = {
        {"site.wex", "(site.wex)"},
        {"aile (b)", "(aile \\(b\\))"},
        {"unbalanced ((", "(unbalanced \\(\\()"},
        {"c:\\sites\\", "(c:\\\\sites\\\\)"},
        {"\xE9t\xE9", "(\\351t\\351)"},  // Windows-1252 "été"
        {"\x80 \xFF", "(\\200 \\377)"},
        {"line\nend\r", "(line\\012end\\015)"},  // a raw line end would be read back as \n
        {std::string("nul\0", 4), "(nul\\000)"},
        {"\x7F", "(\\177)"},
        {"", "()"},
    };
    for (const auto& c : cases) EXPECT_EQ(LiteralString(c.bytes), c.literal) << c.bytes;
}

TEST(PdfSyntax, TextStringsAreUtf16WithTheirMark) {
    const struct {
        std::string utf8, hex;
    } cases[] = {
        {"site.wex", "<FEFF0073006900740065002E007700650078>"},
        {"r\xC3\xA9sidence (b)", "<FEFF007200E90073006900640065006E006300650020002800620029>"},
        {"\xF0\x9F\x98\x80", "<FEFFD83DDE00>"},  // beyond the first plane: a surrogate pair
        {"a\xFF", "<FEFF0061FFFD>"},             // a malformed byte
        {"", "<FEFF>"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextString(c.utf8), c.hex) << c.utf8;
}

TEST(PdfSyntax, NumbersHaveAPointWhateverTheLocaleAndNoExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"}, {12.5, "12.5"}, {-3, "-3"}, {595.275591, "595.2756"}, {1e-7, "0"}, {-0.00001, "0"},
                 {1e9, "1000000000"}, {0.30000000000000004, "0.3"}};
    for (const auto& c : cases) EXPECT_EQ(Number(c.value), c.text) << c.value;
}

// Characters without a Windows-1252 form print as "?" and keep the em the layout gave them, so the
// rest of the text stays where the layout measured it.
TEST(PdfFonts, TextsAreWindows1252MovedOnByTheLayoutsWidths) {
    const struct {
        std::string utf8;
        StandardFamily family;
        std::string shown;
    } cases[] = {
        {"Date of print:", StandardFamily::Helvetica, "(Date of print:) Tj"},
        {"R\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC" "5", StandardFamily::Helvetica, "(R\\351sum\\351 \\2005) Tj"},
        {"Donn\xC3\xA9" "es (1)", StandardFamily::Courier, "(Donn\\351es \\(1\\)) Tj"},
        {"a\xC2\xAD" "b", StandardFamily::Helvetica, "(ab) Tj"},  // the soft hyphen prints nothing
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", StandardFamily::Helvetica, "[(?) -443.8477 (\\363d?) -443.8477 ] TJ"},  // Łódź
        {"\xC5\x81" "a", StandardFamily::Courier, "[(?) -399.9023 (a)] TJ"},
        {"x\xFFy", StandardFamily::Helvetica, "[(x?) -443.8477 (y)] TJ"},  // a stray byte
    };
    for (const auto& c : cases) EXPECT_EQ(ShowText(c.utf8, c.family), c.shown) << c.utf8;
}

TEST(PdfFonts, HeaderFontsPrintInTheNearestStandardFamily) {
    const struct {
        const char* name;
        StandardFamily family;
        bool standard;
    } cases[] = {
        {"Arial", StandardFamily::Helvetica, true},          {"Courier New", StandardFamily::Courier, true},
        {"helvetica", StandardFamily::Helvetica, true},      {"Courier", StandardFamily::Courier, true},
        {"Times New Roman", StandardFamily::Helvetica, false}, {"Lucida Console", StandardFamily::Courier, false},
        {"Consolas", StandardFamily::Courier, false},        {"DejaVu Sans Mono", StandardFamily::Courier, false},
        {"Comic Sans MS", StandardFamily::Helvetica, false},  {"Monotype Corsiva", StandardFamily::Helvetica, false},
        {"Liberation Mono", StandardFamily::Courier, false},  {"Menlo", StandardFamily::Courier, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FamilyOf(c.name), c.family) << c.name;
        EXPECT_EQ(IsStandardFont(c.name), c.standard) << c.name;
    }

    Report report{"site.wex", "Wex 5.1.0.0", {{}, {}}};
    for (const char* name : {"Arial", "Times New Roman", "Courier New", "Consolas"})
        report.pages[1].push_back(Text{25, 13, Font{name, 12}, "Aile B"});
    report.pages[0].push_back(Text{25, 13, Font{"Consolas", 12}, "Aile B"});
    const std::vector<Substitution> expected{{"Consolas", "Courier"}, {"Times New Roman", "Helvetica"}};
    EXPECT_EQ(SubstitutedFonts(report), expected);
}

// The millimetres from the page's top-left corner become points from its bottom-left; fonts and
// pens take whole dots of 1/1270 inch, as the window sets them.
TEST(PdfPageContent, PlacesTextsAndLinesAtTheirMillimetres) {
    const Page page{
        Rectangle{21, 8, 190, 253, 0.6},
        Line{24, 31, 187, 31, 0.3},
        Line{28, 41, 185, 41, kHairline},
        Text{28, 70, Font{"Arial", 9}, "Mode:"},
        Text{98, 70, Font{"Arial", 9}, "By Number"},
        Text{28, 74, Font{"Courier New", 9}, "1 (A)"},
    };
    const std::string content = PageContent(page);
    const std::string expected =
        "2 J 2 j\n"
        "1.7008 w\n59.5276 124.8346 479.0551 694.4882 re S\n"
        "0.8504 w\n68.0315 754.1260 m 530.0787 754.1260 l S\n"
        "0 w\n79.3701 725.7795 m 524.4094 725.7795 l S\n"
        "/F1 9.0142 Tf\n"
        "BT 79.3701 637.1026 Td (Mode:) Tj ET\n"
        "BT 277.7953 637.1026 Td (By Number) Tj ET\n"
        "/F2 9.0142 Tf\n"
        "BT 79.3701 626.5663 Td (1 \\(A\\)) Tj ET\n";
    // Numbers lose their trailing zeros.
    EXPECT_EQ(content, std::regex_replace(expected, std::regex("(\\.\\d*?)0+ "), "$1 "));
}

// Every entry of the cross-reference table gives the offset of its object, the trailer the
// table's, and every stream its length.
TEST(ReportPdf, CrossReferencePointsAtEveryObject) {
    Report report{"r\xC3\xA9sidence (b).wex", "Wex 5.1.0.0", {}};
    for (int n = 1; n <= 3; ++n)
        report.pages.push_back({Text{100, 255, Font{"Arial", 13}, "Wex Zorvalink Programming Software"},
                                Text{171, 26, Font{"Arial", 9}, "Page: " + std::to_string(n) + " / 3"}});
    const std::string file = ReportPdf(report);
    ASSERT_TRUE(file.starts_with("%PDF-1.4\n"));
    ASSERT_TRUE(file.ends_with("%%EOF\n"));

    std::smatch start;
    ASSERT_TRUE(std::regex_search(file, start, std::regex("startxref\n(\\d+)\n%%EOF\n$")));
    const std::size_t xref = std::stoul(start[1]);
    ASSERT_EQ(file.compare(xref, 5, "xref\n"), 0);
    std::smatch header;
    const std::string table = file.substr(xref);
    ASSERT_TRUE(std::regex_search(table, header, std::regex("^xref\n0 (\\d+)\n0000000000 65535 f \n")));
    const int objects = std::stoi(header[1]);
    EXPECT_EQ(objects, 1 + 4 + 4 + 2 * 3);  // catalogue, pages, information, resources, two fonts, three pages
    for (int n = 1; n < objects; ++n) {
        const std::string entry = table.substr(header.length() + 20 * static_cast<std::size_t>(n - 1), 20);
        ASSERT_TRUE(std::regex_match(entry, std::regex("\\d{10} 00000 n \n"))) << entry;
        const std::string object = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(file.compare(std::stoul(entry.substr(0, 10)), object.size(), object), 0) << "object " << n;
    }
    EXPECT_NE(table.find("trailer\n<< /Size " + std::to_string(objects) + " /Root 1 0 R /Info 3 0 R >>"), std::string::npos);

    const std::regex stream("/Length (\\d+) >>\nstream\n");
    int streams = 0;
    for (auto it = std::sregex_iterator(file.begin(), file.end(), stream); it != std::sregex_iterator(); ++it, ++streams) {
        const std::size_t data = static_cast<std::size_t>(it->position() + it->length());
        EXPECT_EQ(file.compare(data + std::stoul((*it)[1]), 11, "\nendstream\n"), 0);
    }
    EXPECT_EQ(streams, 3);
    EXPECT_NE(file.find("/Type /Pages /Kids [9 0 R 11 0 R 13 0 R] /Count 3"), std::string::npos);
    EXPECT_NE(file.find("/Title <FEFF007200E90073"), std::string::npos);
}

}  // namespace
}  // namespace wex::report::pdf
