// File > Open backup is ours: the backup is chosen first, so a cancel changes nothing, and a
// backup that cannot be loaded leaves the configuration as it was; its dialog carries the
// command's caption and lists the newest backup first.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTreeView>

#include "files/qt/FileIOForm.h"
#include "lang/Wexlang.h"
#include "tests/qt/DialogTestSupport.h"
#include "tests/qt/MainFormFixture.h"

namespace wex::testing {
namespace {

struct Outcome {
    const char* name;
    QString chosen;        // what the dialog gives: nothing, or a file under the test's folder
    QStringList asked;     // the questions and dialogs after the backup dialog
};
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class OpenBackupTest : public MainFormTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(OpenBackupTest, LeavesTheConfigurationAsItWas) {
    Start();
    form->Model().Change("Note", [](TIOBuffer& image) { image.UserField1.Assign("unsaved"); });
    const TIOBuffer before = Image();
    QFile junk(FilePath("junk.wex"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a configuration");
    junk.close();
    prompter.fileNames = {GetParam().chosen.isEmpty() ? QString() : FilePath(GetParam().chosen)};
    prompter.answers = {false};  // do not save the note

    form->OpenBackup->trigger();

    EXPECT_EQ(prompter.Kinds(), QStringList{"backup"} + GetParam().asked);
    EXPECT_EQ(EncodeImage(Image()), EncodeImage(before));
    EXPECT_TRUE(form->Undo->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenBackupTest,
                         ::testing::Values(Outcome{"Cancelled", "", {}},
                                           Outcome{"NotAConfiguration", "junk.wex", {"confirm", "information"}}),
                         [](const auto& test) { return std::string(test.param.name); });

class BackupDialogTest : public qttest::DialogTest {};

TEST_F(BackupDialogTest, CarriesTheCommandsCaptionAndListsTheNewestFirst) {
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char* name;
        int daysAgo;
    } backups[] = {{"2026-01-02_0800_111.240B.wex", 20}, {"2026-03-04_0900_111.240B.wex", 1},
                   {"2026-02-03_1000_111.240B.wex", 5}};
    for (const auto& b : backups) {
        QFile file(dir.filePath(b.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(now.addDays(-b.daysAgo), QFileDevice::FileModificationTime));
    }
    TFileIOForm form;
    QString title, first;
    qttest::WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        const auto* list = dialog.findChild<QTreeView*>();
        // The folder is read in the background: wait until it shows all three.
        for (int i = 0; i < 200 && list->model()->rowCount(list->rootIndex()) < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        first = list->model()->index(0, 0, list->rootIndex()).data().toString();
        dialog.reject();
    });

    EXPECT_EQ(form.RunOtherDialog(Prompter::OtherFile::Backup, lang::French, dir.path()), std::nullopt);
    EXPECT_EQ(title, "Ouvrir une sauvegarde");
    EXPECT_EQ(first, "2026-03-04_0900_111.240B.wex");
}

}  // namespace
}  // namespace wex::testing
