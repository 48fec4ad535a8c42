// The one message that tells why a guarded programming stopped short: the cause, then what it means.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "lang/Wexlang.h"
#include "link/LinkTexts.h"

namespace wex::test {
namespace {

struct EndCase {
    const char* name;
    SessionEnd end;
    std::optional<LinkErrorCode> cause;
    const char* why;
    std::string text;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class SessionEndMessage : public testing::TestWithParam<EndCase> {};

TEST_P(SessionEndMessage, CauseComesFirst) {
    const EndCase& c = GetParam();
    SessionOutcome outcome;
    outcome.end = c.end;
    outcome.cause = c.cause;
    outcome.why = c.why;
    EXPECT_EQ(SessionEndText(lang::English, outcome, "\n"), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SessionEndMessage,
    testing::Values(
        EndCase{"BackupNotRead", SessionEnd::BackupNotRead, LinkErrorCode::Crc, "",
                "CRC Error\nThe Zorvalink could not be read for its backup: it has not been programmed."},
        EndCase{"BackupNotReadSilent", SessionEnd::BackupNotRead, LinkErrorCode::NoAnswer, "",
                "No answer from Zorvalink\nThe Zorvalink could not be read for its backup: it has not been programmed."},
        EndCase{"BackupNotSaved", SessionEnd::BackupNotSaved, std::nullopt, "D:/backups: disk full",
                "The backup of the Zorvalink could not be saved (D:/backups: disk full): it has not been programmed."},
        EndCase{"NotProgrammed", SessionEnd::NotProgrammed, LinkErrorCode::TransmissionError, "", ""},
        EndCase{"Programmed", SessionEnd::Programmed, std::nullopt, "", ""},
        EndCase{"CheckNotRead", SessionEnd::CheckNotRead, LinkErrorCode::WrongData, "",
                "Wrong Data\nThe Zorvalink could not be read back: the programming is not confirmed."},
        EndCase{"Checked", SessionEnd::Checked, std::nullopt, "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::test
