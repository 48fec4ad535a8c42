// The General... command: the settings dialog, then the window in the chosen language and type.
#include "dialogs/Wexcfg.h"
#include "lang/Wexlang.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/Wexmain.h"

namespace wex {

void TMainForm::GeneralClick() {
    if (EditSettings(this, settings_)) {
        ApplyLanguage();
        // A change of controller type can change what the image may hold (ApplyDisplayRules):
        // that adjustment is a step of its own, named after the dialog.
        config_.Change(lang::Settings(Lang()).Caption, [](TIOBuffer&) {});
    }
    DisplayConfiguration();
    StatisticsSheet->ShowModified(config_.image, settings_.DatUS);
    StatisticsSheet->ShowProgrammed(config_.image, settings_.DatUS);
}

}  // namespace wex
