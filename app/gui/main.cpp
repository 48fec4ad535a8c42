// wex: the programming tool's window program. One copy runs per settings folder; `wex FILE` opens
// FILE, and a second start hands its file to the copy that runs, then ends at once.
#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>

#include "app/gui/InstanceLock.h"
#include "files/qt/FileIOForm.h"
#include "link/qt/WexTrace.h"
#include "model/InstanceName.h"
#include "model/SafeWriteAside.h"
#include "ui/window/InstanceChannel.h"
#include "ui/window/QtPrompter.h"
#include "ui/window/Wexmain.h"

namespace {

constexpr double kProgramPointSize = 9;

constexpr const char* kUsage = R"(usage: wex [FILE]
       wex --help | --version

Opens the Zorvalink programming window, with the configuration FILE when one is given.
A second start hands FILE to the window that runs and ends.
  --help       print this text and end
  --version    print wex's version and end
)";

// --help and --version answer before Qt starts, so they work without a display.
bool AnsweredWithoutWindow(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::cout << kUsage;
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "wex " WEX_VERSION "\n";
        return true;
    }
    return false;
}

// The file named on the command line, as an absolute path, since the copy that runs may have
// another working folder; empty when there is none.
QString FileArgument() {
    const QString argument = QCoreApplication::arguments().value(1);
    return argument.isEmpty() ? QString() : QFileInfo(argument).absoluteFilePath();
}

}  // namespace

int main(int argc, char** argv) {
    if (AnsweredWithoutWindow(argc, argv)) return 0;
#ifdef SIGXFSZ
    // A file-size limit then fails the save, which is reported; the signal would end the program
    // and take the unsaved edits with it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    wex::RestoreInterruptedWrites();  // a save in place that a crash cut short
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(WEX_VERSION);
    // Named after the program's own file and its settings folder.
    const QString instance = QString::fromStdString(wex::InstanceName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), wex::SettingsFolder()));
    const QString file = FileArgument();
    const wex::InstanceLock instanceLock(instance);
    if (!instanceLock.Held()) {
        wex::HandOver(wex::InstanceChannelName(instance), file);
        return 0;
    }
    // Without the channel (a runtime folder that refuses it) the program still runs; a second
    // start then ends without handing anything over.
    wex::InstanceServer instances;
    instances.Listen(wex::InstanceChannelName(instance));

    // The program's title is the main window's caption and the title of its message boxes. It is
    // not made Qt's application display name, which Qt would append to every dialog's caption.
    // A compact font, at the desktop's size where that is larger: the windows keep their sizes
    // and grow to their texts when these need more.
    QFont font("Arial");
    font.setPointSizeF(std::max(kProgramPointSize, QApplication::font().pointSizeF()));
    QApplication::setFont(font);
    wex::QtPrompter prompter;
    wex::TTrace trace;
    // The serial link opens its port with the window; a failure it shows waits for the prompter.
    wex::TMainForm mainForm(wex::LoadSettings(wex::SettingsPath()), prompter, trace);
    wex::TFileIOForm fileForms;
    prompter.Attach(mainForm, fileForms);
    mainForm.show();
    QObject::connect(&instances, &wex::InstanceServer::Activated, &mainForm, &wex::TMainForm::DesktopActivated);
    // Once the start-up is complete and the window shows, as if opened with Open.
    if (!file.isEmpty()) QTimer::singleShot(0, &mainForm, [&mainForm, file] { mainForm.OpenFromDesktop(file); });
    return app.exec();
}
