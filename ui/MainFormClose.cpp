// Closing the main window, which ends the program.
#include <QCloseEvent>
#include <QCoreApplication>

#include "link/qt/SerialLink.h"
#include "ui/Prompter.h"
#include "ui/Wexmain.h"

namespace wex {

void TMainForm::ExitClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* event) {
    // Quitting closes every window once more, this one included.
    if (closing_) {
        event->accept();
        return;
    }
    if (Printing()) {
        Beep();
        event->ignore();
        return;
    }
    CloseProgram();
    event->accept();
}

void TMainForm::CloseProgram() {
    closing_ = true;
    if (const std::string error = SaveSettings(SettingsPath(), settings_); !error.empty())
        prompter_.Error(kProgramTitle, QString::fromStdString(error));
    AskSaveChanges();
    if (Engine().PortOpen()) link_->ClosePort();
    QCoreApplication::quit();
}

}  // namespace wex
