// DisplayConfiguration: the whole window redrawn from the image, page by page.
#include <QLabel>

#include "link/qt/SerialLink.h"
#include "ui/window/Wexmain.h"

namespace wex {
namespace {

QString ControllerTypeText(int typeZL) {
    if (typeZL == 3) return "Zorvalink 3";
    if (typeZL == 4) return "Zorvalink 4";
    return "__";
}

}  // namespace

void TMainForm::DisplayConfiguration() {
    config_.ApplyRules();
    FileValueLabel->setText(QString::fromStdString(FileNameOf(Files().CurrentFileName())));
    ZorvalinkTypeValueLabel->setText(ControllerTypeText(settings_.TypeZL));
    UpdatePages(PageUpdate::Image);
}

}  // namespace wex
