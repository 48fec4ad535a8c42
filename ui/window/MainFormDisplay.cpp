// DisplayConfiguration: the whole window redrawn from the image, page by page.
#include <QLabel>

#include "link/qt/SerialLink.h"
#include "model/ValueTexts.h"
#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::DisplayConfiguration() {
    config_.ApplyRules();
    FileValueLabel->setText(QString::fromStdString(FileNameOf(Files().CurrentFileName())));
    ZorvalinkTypeValueLabel->setText(QString::fromStdString(ControllerTypeText(settings_.TypeZL)));
    UpdatePages(PageUpdate::Image);
}

}  // namespace wex
