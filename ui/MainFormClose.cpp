// Closing the main window, which ends the program.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <exception>

#include "link/qt/SerialLink.h"
#include "widgets/Prompter.h"
#include "ui/TransmittersPage.h"
#include "ui/Wexmain.h"

namespace wex {
namespace {

// The reason the settings could not be written, empty when they were. A fault of the settings
// layer must not end the program before the user has been offered to save the configuration.
std::string WriteSettings(const ProgramSettings& settings) {
    try {
        return SaveSettings(SettingsPath(), settings);
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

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

// The previous settings file stays as it was when writing fails; the user learns which file
// and why, and is still offered to save the configuration.
void TMainForm::CloseProgram() {
    closing_ = true;
    TransmittersSheet->StoreColumnWidths();
    if (const std::string error = WriteSettings(settings_); !error.empty())
        prompter_.Error(kProgramTitle, QString("The settings could not be saved to %1: %2")
                                           .arg(QDir::toNativeSeparators(QString::fromStdString(SettingsPath())),
                                                QString::fromStdString(error)));
    AskSaveChanges();
    if (Engine().PortOpen()) link_->ClosePort();
    QCoreApplication::quit();
}

}  // namespace wex
