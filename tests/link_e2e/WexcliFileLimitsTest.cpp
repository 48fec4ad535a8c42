// wexcli on what is no configuration file, and under a file-size limit: it ends with a message,
// neither waiting for ever nor killed, and leaves the previous file as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <iterator>

#include "model/IOBuffer.h"
#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/RunWexcli.h"

namespace wex::e2e {
namespace {

using testing::HasSubstr;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WexcliFileLimits, PipeGivenAsAFileIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe"), in = dir.filePath("in.wex"), out = dir.filePath("out.wex");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);  // nobody writes it: opening it would wait
    SaveImage(TIOBuffer{}, in.toStdString());
    const QStringList commands[] = {
        {"dump", pipe},
        {"convert", pipe, out},
        {"import-csv", in, pipe, out},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliResult result = RunWexcli(args);
        EXPECT_EQ(result.code, 3);
        EXPECT_EQ(result.errors, "wexcli: " + pipe.toStdString() + ": Not a regular file\n");
    }
    EXPECT_FALSE(QFileInfo::exists(out));
}

struct Limited {
    const char* command;
    const char* target;
    const char* message;
};
void PrintTo(const Limited& l, std::ostream* os) { *os << l.command; }

class WexcliUnderFileSizeLimit : public testing::TestWithParam<Limited> {};

// The limit is set in a child of its own with the signal at its default, as a shell's `ulimit -f`
// leaves it: only wexcli itself can keep the signal from ending it.
TEST_P(WexcliUnderFileSizeLimit, FailsWithItsMessageAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    const std::string in = dir.filePath("in.wex").toStdString(), target = dir.filePath(GetParam().target).toStdString();
    const std::string errors = dir.filePath("errors.txt").toStdString();
    SaveImage(VariedImage(Numbering::FloorRoom), in);  // every transmitter: its CSV is far above the limit
    std::ofstream(target) << "previous";
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{4096, 4096};
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || ::dup2(err, 2) < 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(99);
        std::signal(SIGXFSZ, SIG_DFL);
        ::execl(WEXCLI_PATH, "wexcli", GetParam().command, in.c_str(), target.c_str(), nullptr);
        ::_exit(98);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadText(errors), "wexcli: " + target + ": " + GetParam().message + "\n");
    EXPECT_EQ(ReadText(target), "previous");
    QStringList left{"errors.txt", GetParam().target, "in.wex"};
    left.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), left);
}

INSTANTIATE_TEST_SUITE_P(Saves, WexcliUnderFileSizeLimit,
                         testing::Values(Limited{"convert", "out.wex", "Error accessing to disk: File too large"},
                                         Limited{"export-csv", "out.csv", "File too large"}),
                         [](const auto& test) { return std::string(test.param.command).erase(6, 1); });

}  // namespace
}  // namespace wex::e2e
