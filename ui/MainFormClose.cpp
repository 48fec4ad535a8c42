// Closing the main window, which ends the program.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <exception>

#include "link/qt/SerialLink.h"
#include "widgets/Prompter.h"
#include "ui/pages/TransmittersPage.h"
#include "ui/Wexmain.h"

namespace wex {
namespace {

// The reason the settings could not be written, empty when they were: a fault of the settings
// layer is shown, and the program still closes its port.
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
    // A read or programming ends within its time-outs; the image it is filling or sending is not
    // offered for saving half-way, nor is its port closed under it.
    if (Printing() || ExchangeRunning()) {
        Beep();
        event->ignore();
        return;
    }
    CloseProgram();
    event->accept();
}

// A programming with its backup and check runs from the backup's read to the check's end.
bool TMainForm::ExchangeRunning() {
    return link_ && (Engine().operation() != Operation::Idle || session_->Steps() > 0);
}

// The settings are written after the save-changes question, so that a file saved through Save As
// there reaches the recent files and the last folder. The previous settings file stays as it was
// when writing fails; the user learns which file and why.
void TMainForm::CloseProgram() {
    closing_ = true;
    AskSaveChanges();
    TransmittersSheet->StoreColumnWidths();
    if (const std::string error = WriteSettings(settings_); !error.empty())
        prompter_.Error(kProgramTitle, QString("The settings could not be saved to %1: %2")
                                           .arg(QDir::toNativeSeparators(QString::fromStdString(SettingsPath())),
                                                QString::fromStdString(error)));
    if (link_ && Engine().PortOpen()) link_->ClosePort();
    QCoreApplication::quit();
}

}  // namespace wex
