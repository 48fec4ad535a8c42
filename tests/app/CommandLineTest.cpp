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
