#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "dialogs/Wexmess.h"
#include "files/qt/FileIOForm.h"
#include "tests/qt/DialogTestSupport.h"
#include "ui/window/QtPrompter.h"
#include "lang/Wexlang.h"

inline void PrintTo(const QPoint& point, std::ostream* os) { *os << '(' << point.x() << ", " << point.y() << ')'; }

namespace wex {
namespace {

using qttest::DialogTest;
using qttest::WhenModal;

class FileDialogs : public DialogTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = QDir(dir.path()).canonicalPath();
        for (const char* name : {"plant.wex", "old.zlm"}) {
            QFile file(folder + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Types `name` into the dialog's name field and accepts, noting what the dialog showed first.
    void AcceptWith(const QString& name) {
        WhenModal<QFileDialog>([this, name](QFileDialog& dialog) {
            title = dialog.windowTitle();
            shownFolder = dialog.directory().canonicalPath();
            shownFiles = dialog.selectedFiles();
            Accept(dialog, name);
        });
    }

    static void Accept(QFileDialog& dialog, const QString& name) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);  // Qt's name for the name field
        static_cast<QDialog&>(dialog).accept();  // public in QDialog, as the dialog's button calls it
    }

    // Where the next dialog opens: the centre of its frame.
    void RejectNotingTheCentre() {
        WhenModal<QFileDialog>([this](QFileDialog& dialog) {
            shownCentre = dialog.frameGeometry().center();
            dialog.reject();
        });
    }

    QTemporaryDir dir;
    QString folder;
    TFileIOForm form;
    QString title, shownFolder;
    QStringList shownFiles;
    QPoint shownCentre;
};

TEST_F(FileDialogs, OpenDialogOffersBothKindsAndReturnsTheChosenPath) {
    EXPECT_EQ(form.FileOpenDialog()->nameFilters(),
              (QStringList{"Zorvalink 4 (*.wex)", "Zorvalink MainUnit ZL3 (*.zlm)"}));
    EXPECT_EQ(form.FileOpenDialog()->defaultSuffix(), "zl4");

    AcceptWith("old.zlm");
    EXPECT_EQ(form.RunOpenDialog(lang::German, folder), folder + "/old.zlm");
    EXPECT_EQ(title, QString::fromUtf8("Öffnen"));
    EXPECT_EQ(shownFolder, folder);
}

TEST_F(FileDialogs, OpenStartsInTheProgramFolderWithoutALastPath) {
    WhenModal<QFileDialog>([this](QFileDialog& dialog) {
        shownFolder = dialog.directory().canonicalPath();
        dialog.reject();
    });
    EXPECT_EQ(form.RunOpenDialog(lang::English, ""), std::nullopt);
    EXPECT_EQ(shownFolder, QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

// Built when first asked for, the dialog then keeps what the user chose in it, such as the type.
TEST_F(FileDialogs, OpenDialogKeepsTheChosenTypeBetweenUses) {
    const QString zlm = "Zorvalink MainUnit ZL3 (*.zlm)";
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectNameFilter(zlm);
        Accept(dialog, "old.zlm");
    });
    ASSERT_EQ(form.RunOpenDialog(lang::English, folder), folder + "/old.zlm");
    QString shownFilter;
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        shownFilter = dialog.selectedNameFilter();
        dialog.reject();
    });
    EXPECT_EQ(form.RunOpenDialog(lang::English, folder), std::nullopt);
    EXPECT_EQ(shownFilter, zlm);
}

TEST_F(FileDialogs, SaveDialogProposesSettingsWexEveryTime) {
    EXPECT_EQ(form.FileSaveDialog()->nameFilters(), QStringList{"Zorvalink 4 (*.wex)"});

    AcceptWith("site");
    EXPECT_EQ(form.RunSaveDialog(lang::English, folder), folder + "/site.wex");
    EXPECT_EQ(title, "Save File");
    EXPECT_EQ(shownFiles, QStringList{folder + "/Settings.wex"});

    AcceptWith("other.wex");
    EXPECT_EQ(form.RunSaveDialog(lang::French, folder), folder + "/other.wex");
    EXPECT_EQ(title, "Enregistrement");
    EXPECT_EQ(shownFiles, QStringList{folder + "/Settings.wex"});
}

TEST_F(FileDialogs, OpenCentredOverTheActiveWindow) {
    QWidget window;
    window.setGeometry(30, 40, 320, 200);  // well away from the screen's centre
    window.show();
    window.activateWindow();
    for (QDeadlineTimer deadline(5000); QApplication::activeWindow() != &window && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(QApplication::activeWindow(), &window);

    RejectNotingTheCentre();
    form.RunOpenDialog(lang::English, folder);
    EXPECT_EQ(shownCentre, window.frameGeometry().center());
}

TEST_F(FileDialogs, OpenCentredOnTheScreenWithoutAnActiveWindow) {
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    RejectNotingTheCentre();
    form.RunSaveDialog(lang::English, folder);
    // Give or take the frame it gets when first shown.
    EXPECT_LE((shownCentre - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(), 8);
}

TEST_F(FileDialogs, SaveOnAnExistingFileLeavesTheQuestionToTheCaller) {
    // A question of the dialog's own would open inside accept() and fail the test.
    WhenModal<QFileDialog>([](QFileDialog& dialog) { Accept(dialog, "plant.wex"); });
    EXPECT_EQ(form.RunSaveDialog(lang::English, folder), folder + "/plant.wex");
}

TEST_F(FileDialogs, OverwriteQuestionIsTitledWithTheLowerCaseFileName) {
    WhenModal<TMessForm>([](TMessForm& question) {
        EXPECT_EQ(question.windowTitle(), "plant b.wex");
        EXPECT_EQ(question.MessLabel->text(), QString::fromUtf8("Ce fichier existe... écraser?"));
        EXPECT_EQ(question.MessOK->text(), "Oui");
        EXPECT_EQ(question.MessAban->text(), "Non");
        question.MessOK->click();
    });
    EXPECT_TRUE(QtPrompter().Overwrite(lang::French, "/Data/Sites/Plant B.WEX"));
}

}  // namespace
}  // namespace wex
