// wex: the programming tool's window program. Only one copy runs at a time.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLockFile>
#include <QStandardPaths>

#include "files/qt/FileIOForm.h"
#include "link/qt/SerialLink.h"
#include "link/qt/WexTrace.h"
#include "ui/QtPrompter.h"
#include "ui/Wexmain.h"

namespace {

// Named after the program's own file, upper-cased, in the user's runtime folder.
QString InstanceLockPath() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(WEX_VERSION);
    QLockFile instanceLock(InstanceLockPath());
    instanceLock.setStaleLockTime(0);  // only a lock whose process has died is stale, however old
    if (!instanceLock.tryLock()) return 0;

    // The program's title is the main window's caption and the title of its message boxes. It is
    // not made Qt's application display name, which Qt would append to every dialog's caption.
    // The windows have fixed sizes; a compact font keeps every caption and all seven tabs in view.
    QApplication::setFont(QFont("Arial", 9));
    wex::QtPrompter prompter;
    wex::TMainForm mainForm(wex::LoadSettings(wex::SettingsPath()), prompter);
    // The prompter is ready before the serial link opens its port, whose failure it may show.
    wex::TFileIOForm fileForms;
    prompter.Attach(mainForm, fileForms);
    wex::SerialLink serialLink(mainForm.Model(), mainForm.Settings(), mainForm);
    wex::TTrace trace;
    mainForm.Attach(serialLink, trace);
    mainForm.show();
    return app.exec();
}
