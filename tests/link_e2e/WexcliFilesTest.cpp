// wexcli's file commands that compare configurations and move the transmitter table to and from
// spreadsheets: their output, what they leave in the files, and their exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/link_e2e/Images.h"
#include "tests/link_e2e/RunWexcli.h"

namespace wex::e2e {
namespace {

class WexcliFiles : public testing::Test {
protected:
    QString File(const char* name) const { return dir_.filePath(name); }
    QString Saved(const char* name, const TIOBuffer& image) const {
        SaveImage(image, File(name).toStdString());
        return File(name);
    }

private:
    QTemporaryDir dir_;
};

TEST_F(WexcliFiles, DiffPrintsEachDifferenceAndExitsFourWhenThereAreAny) {
    const TIOBuffer base = VariedImage(Numbering::FloorRoom);
    TIOBuffer transmitter = base, parameter = base;
    transmitter.Transmitter(7).Room = 99;
    parameter.RelayMode = 2;
    const QString a = Saved("a.wex", base);

    const CliResult same = RunWexcli({"diff", a, Saved("same.wex", base)});
    const CliResult oneTransmitter = RunWexcli({"diff", a, Saved("transmitter.wex", transmitter)});
    const CliResult oneParameter = RunWexcli({"diff", a, Saved("parameter.wex", parameter)});
    const CliResult missing = RunWexcli({"diff", a, File("missing.wex")});

    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.output, "");
    EXPECT_EQ(oneTransmitter.code, 4);
    EXPECT_EQ(oneTransmitter.output, "Transmitters[7].Room: 7 -> 99\n");
    EXPECT_EQ(oneParameter.code, 4);
    EXPECT_EQ(oneParameter.output, "RelayMode: 38 -> 2\n");
    EXPECT_EQ(missing.code, 3);
    EXPECT_THAT(missing.errors, testing::HasSubstr("missing.wex"));
}

}  // namespace
}  // namespace wex::e2e
