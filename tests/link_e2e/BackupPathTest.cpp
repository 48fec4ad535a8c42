// wexcli program --backup never replaces a file: a backup named as the file to be programmed, a
// link to it, another file or a link leading nowhere is refused before the port is opened, and
// every file stays as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/RunWexcli.h"

namespace wex::e2e {
namespace {

struct BackupPath {
    const char* name;
    const char* backup;  // under the test's folder
    const char* said;
};
void PrintTo(const BackupPath& c, std::ostream* os) { *os << c.name; }

class BackupPathRefused : public testing::TestWithParam<BackupPath> {
protected:
    QString File(const char* name) const { return dir_.filePath(name); }
    QByteArray Bytes(const char* name) const {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

// The port does not exist: a refusal after the port was tried would end with a link error, 1.
TEST_P(BackupPathRefused, BeforeAnythingIsSent) {
    SaveImage(VariedImage(Numbering::FloorRoom), File("in.wex").toStdString());
    SaveImage(VariedImage(Numbering::ExtNumber), File("other.wex").toStdString());
    ASSERT_TRUE(QFile::link(File("in.wex"), File("link-to-in.wex")));
    ASSERT_TRUE(QFile::link(File("missing.wex"), File("dangling.wex")));
    const QByteArray in = Bytes("in.wex"), other = Bytes("other.wex");

    const CliResult result = RunWexcli({"program", "--port", File("no-port"), "--type", "4", "--backup",
                                        File(GetParam().backup), File("in.wex")});

    EXPECT_EQ(result.code, 2);
    EXPECT_THAT(result.errors, testing::HasSubstr(GetParam().said));
    EXPECT_EQ(Bytes("in.wex"), in);
    EXPECT_EQ(Bytes("other.wex"), other);
    EXPECT_FALSE(QFile::exists(File("missing.wex")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupPathRefused,
    testing::Values(BackupPath{"TheInput", "in.wex", "is the file to be programmed"},
                    BackupPath{"ALinkToTheInput", "link-to-in.wex", "is the file to be programmed"},
                    BackupPath{"AnotherFile", "other.wex", "exists already"},
                    BackupPath{"ALinkLeadingNowhere", "dangling.wex", "exists already"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::e2e
