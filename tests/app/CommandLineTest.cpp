#include <gtest/gtest.h>

#include "app/cli/CommandLine.h"

namespace wex::cli {
namespace {

using Args = std::vector<std::string>;

#ifdef _WIN32
TEST(CommandLine, WideArgumentsArriveInUtf8) {
    std::string error;
    const wchar_t* line = L"wexcli.exe convert \"C:\\\u0141\u00F3d\u017A \u6771\u4EAC\\a.wex\" b.wex";
    EXPECT_EQ(ArgumentsOfCommandLine(line, error), (Args{"convert", "C:\\\u0141\u00F3d\u017A \u6771\u4EAC\\a.wex", "b.wex"}));
    EXPECT_EQ(error, "");
}

TEST(CommandLine, ArgumentWithoutAUtf8FormIsReportedByItsNumber) {
    std::string error;
    const std::wstring line = std::wstring(L"wexcli.exe dump C:\\a") + wchar_t(0xDC00) + L".wex";
    EXPECT_EQ(ArgumentsOfCommandLine(line.c_str(), error), std::nullopt);
    EXPECT_EQ(error, "argument 2 is no valid name: it holds a lone UTF-16 surrogate");
}
#else
TEST(CommandLine, ArgumentsAreTheirBytes) {
    char name[] = "wexcli", dump[] = "dump", file[] = "\xC5\x81\xF3" "d.wex";  // not UTF-8: taken as it is
    char* argv[] = {name, dump, file, nullptr};
    std::string error;
    EXPECT_EQ(CommandLineArguments(3, argv, error), (Args{"dump", file}));
}
#endif

}  // namespace
}  // namespace wex::cli

namespace wex::cli {
namespace {

TEST(CommandLine, DoubleDashEndsTheOptions) {
    const struct {
        Args args;
        Args mixed, operands;
    } cases[] = {
        {{"--pdf", "a.pdf", "b.wex"}, {"--pdf", "a.pdf", "b.wex"}, {}},
        {{"--pdf", "a.pdf", "--", "--odd.wex"}, {"--pdf", "a.pdf"}, {"--odd.wex"}},
        {{"--", "--", "-x"}, {}, {"--", "-x"}},  // only the first ends the options
        {{"a.wex", "--"}, {"a.wex"}, {}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        const SplitArgs split = SplitAtEndOfOptions(c.args);
        EXPECT_EQ(split.mixed, c.mixed);
        EXPECT_EQ(split.operands, c.operands);
        Args joined = c.mixed;
        joined.insert(joined.end(), c.operands.begin(), c.operands.end());
        EXPECT_EQ(Operands(c.args), joined);
    }
}

}  // namespace
}  // namespace wex::cli
