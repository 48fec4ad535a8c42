// DisplayConfiguration: the whole window redrawn from the image, page by page.
#include <QLabel>

#include "ui/pages/AckPage.h"
#include "ui/pages/RelayPage.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TransmittersPage.h"
#include "link/qt/SerialLink.h"
#include "model/ValueTexts.h"
#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::DisplayConfiguration() {
    config_.ApplyRules();
    const TIOBuffer& image = config_.image;
    FileValueLabel->setText(QString::fromStdString(FileNameOf(Files().CurrentFileName())));
    StatisticsSheet->DisplayNoteButton(Lang());
    // A new image, or the same one after a command: the access code is asked again.
    AdvancedSheet->LockCode();
    ShowParameterValues();
    StatisticsSheet->DisplayDates(image);
    StatisticsSheet->DisplayVersion(Lang(), session_->Engine().ZLVersion());
    ZorvalinkTypeValueLabel->setText(QString::fromStdString(ControllerTypeText(settings_.TypeZL)));
    EnableParameterControls();
    RelaySheet->Display();
    TransmittersSheet->Display();
    AckSheet->Display();
    StatisticsSheet->DisplayCounters(Lang(), image);
}

}  // namespace wex
