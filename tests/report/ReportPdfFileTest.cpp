// Where the report's PDF may go: the window's writer (Export PDF, and Print where there is no
// printer) and wexcli print respect the file they replace as a configuration save does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "files/Wexfile.h"
#include "model/NativeFile.h"
#include "model/Settings.h"
#include "report/Wexprint.h"
#include "report/qt/ReportPainter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullReportImage.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OrdinaryUser.h"

namespace wex::report {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMine = "my own file";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsPdf(const fs::path& path) { return Read(path).starts_with("%PDF-"); }

// wexcli with arguments as bytes, which a QStringList could not carry; its standard error when it
// failed, empty when it ended with 0.
std::string RunWexcli(const std::vector<std::string>& args) {
    int errors[2];
    if (::pipe(errors) != 0) return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>("wexcli")};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::dup2(errors[1], 2);
        ::execv(WEXCLI_PATH, argv.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(errors[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    return text.empty() ? "<ended without a message>" : text;
}

class ReportPdfTarget : public ::testing::Test {
protected:
    struct Writer {
        const char* name;
        // Empty on success, else the message the user reads.
        std::function<std::string(const fs::path& pdf)> write;
        // The message for `pdf` that gives `reason`.
        std::function<std::string(const fs::path& pdf, const std::string& reason)> message;
    };

    static void SetUpTestSuite() { test::EnsureGuiApplication(); }

    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wex-pdf-target-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        TIOBuffer image = test::FullReportImage();
        image.FileVersion.Assign("V5.1");
        ASSERT_EQ(WriteConfigImage((dir_ / "site.wex").string(), image), "");
        ReportContext context;
        context.fileName = "site.wex";
        context.metrics = &PaintedMetrics();
        const Report report = BuildReport(test::FullReportImage(), ProgramSettings{}, context);
        const std::string site = (dir_ / "site.wex").string();
        writers_ = {
            {"window", [report](const fs::path& pdf) { return WriteReportPdf(pdf.string(), report); },
             [](const fs::path&, const std::string& reason) { return reason; }},
            {"wexcli print", [site](const fs::path& pdf) { return RunWexcli({"print", site, "--pdf", pdf.string()}); },
             [](const fs::path& pdf, const std::string& reason) {
                 return "wexcli: " + pdf.string() + ": " + kDiskErrorText + ": " + reason + "\n";
             }},
        };
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Reason(FileRefusal refusal) { return make_error_code(refusal).message(); }
    fs::path Make(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }

    fs::path dir_;
    std::vector<Writer> writers_;
};

// A link planted by another user in a folder anyone may write (as /tmp), towards a file of the
// saver's or towards a name of the planter's choice: the save does not write through it.
TEST_F(ReportPdfTarget, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links of another user's";
    const fs::path shared = dir_ / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    const struct {
        const char* link;
        const char* points;
    } cases[] = {{"out.pdf", "mine.pdf"}, {"dangling.pdf", "planted.pdf"}};
    for (const Writer& writer : writers_) {
        const fs::path mine = Make("mine.pdf", kMine);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.link);
            const fs::path link = shared / c.link;
            fs::create_symlink(dir_ / c.points, link);
            test::GiveToOrdinaryUser(link);
            EXPECT_EQ(writer.write(link), writer.message(link, Reason(FileRefusal::LinkNotFollowed)));
            EXPECT_TRUE(fs::is_symlink(link));
            fs::remove(link);
        }
        EXPECT_EQ(Read(mine), kMine);
        EXPECT_FALSE(fs::exists(dir_ / "planted.pdf"));
        EXPECT_TRUE(fs::is_empty(shared));
    }
}

TEST_F(ReportPdfTarget, WhatIsNoRegularFileIsRefusedAndKept) {
    struct Special {
        const char* name;
        std::function<int(const char*)> make;
        bool (*is)(const fs::path&);
    };
    const Special cases[] = {
        {"fifo.pdf", [](const char* path) { return ::mkfifo(path, 0600); },
         [](const fs::path& path) { return fs::is_fifo(path); }},
        {"null.pdf", [](const char* path) { return ::mknod(path, S_IFCHR | 0666, makedev(1, 3)); },
         [](const fs::path& path) { return fs::is_character_file(path); }},
    };
    for (const Special& c : cases) {
        const fs::path path = dir_ / c.name;
        if (c.make(path.c_str()) != 0) {
            ADD_FAILURE_AT(__FILE__, __LINE__) << c.name << " could not be made";
            continue;
        }
        for (const Writer& writer : writers_) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
            EXPECT_EQ(writer.write(path), writer.message(path, Reason(FileRefusal::NotRegular)));
            EXPECT_TRUE(c.is(path));
        }
    }
}

// The name as the system gave it, byte for byte: the same name with U+FFFD in place of the byte
// would be another file, which may exist.
TEST_F(ReportPdfTarget, NameThatIsNoUtf8IsWrittenUnderItsOwnBytes) {
    const fs::path other = Make("lat\xEF\xBF\xBD.pdf", kMine);
    for (const Writer& writer : writers_) {
        SCOPED_TRACE(writer.name);
        const fs::path latin = dir_ / "lat\xE9.pdf";
        EXPECT_EQ(writer.write(latin), "");
        EXPECT_TRUE(IsPdf(latin));
        EXPECT_EQ(Read(other), kMine);
        fs::remove(latin);
    }
}

TEST_F(ReportPdfTarget, FullDiskGivesTheReasonAndKeepsThePreviousFile) {
    const fs::path previous = Make("report.pdf", "the previous report");
    const std::string tooLarge = std::make_error_code(std::errc::file_too_large).message();
    for (const Writer& writer : writers_) {
        SCOPED_TRACE(writer.name);
        std::string message;
        {
            const test::FileSizeLimit limit(4096);  // the disk fills up halfway through the PDF
            message = writer.write(previous);
        }
        EXPECT_EQ(message, writer.message(previous, tooLarge));
        EXPECT_EQ(Read(previous), "the previous report");
        std::vector<fs::path> left;
        for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
        EXPECT_EQ(left.size(), 2u) << "no temporary stays beside the report";
    }
}

}  // namespace
}  // namespace wex::report
