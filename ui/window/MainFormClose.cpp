// Closing the main window, which ends the program.
#include <QCloseEvent>

#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::closeEvent(QCloseEvent* event) {
    // Quitting closes every window once more, this one included.
    if (closing_) {
        event->accept();
        return;
    }
    // A read or programming ends within its time-outs; the image it is filling or sending is not
    // offered for saving half-way, nor is its port closed under it.
    if (!session_->Allows().close) {
        session_->Beep();
        event->ignore();
        return;
    }
    closing_ = true;
    UpdatePages(PageUpdate::Closing);  // a page never shown leaves the settings' widths as they are
    session_->Close();
    event->accept();
}

}  // namespace wex
