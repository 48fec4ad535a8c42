// Files that come from the desktop: named on the command line, or handed over by a second start.
#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::DesktopActivated(const QString& path) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (!path.isEmpty()) OpenFromDesktop(path);
}

void TMainForm::OpenFromDesktop(const QString& path) { session_->OpenFromDesktop(path); }

}  // namespace wex
