// Files that come from the desktop: named on the command line, or handed over by a second start.
#include <QApplication>
#include <QTimer>
#include <utility>

#include "ui/Wexmain.h"

namespace wex {
namespace {

constexpr int kRetryMs = 300;

}  // namespace

void TMainForm::DesktopActivated(const QString& path) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (!path.isEmpty()) OpenFromDesktop(path);
}

void TMainForm::OpenFromDesktop(const QString& path) {
    desktopFile_ = path;
    if (!desktopRetry_) {
        desktopRetry_ = new QTimer(this);
        desktopRetry_->setSingleShot(true);
        desktopRetry_->setInterval(kRetryMs);
        connect(desktopRetry_, &QTimer::timeout, this, &TMainForm::OpenDesktopFile);
    }
    OpenDesktopFile();
}

// While a question or a dialog is open, its answer still belongs to the configuration it was
// asked about: the file waits until it has closed. It waits as well for a report being printed
// (which lets only the user's input wait) and for an exchange with the controller, which is
// filling or sending the image the file would replace. Of several files, the last one handed
// over opens.
void TMainForm::OpenDesktopFile() {
    if (desktopFile_.isEmpty()) return;
    if (QApplication::activeModalWidget() || Printing() || ExchangeRunning()) {
        desktopRetry_->start();
        return;
    }
    const QString path = std::exchange(desktopFile_, QString());
    AskSaveChanges();
    AfterOpen(Load(path.toStdString()));
}

}  // namespace wex
