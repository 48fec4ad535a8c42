// The General, Advanced and pager settings pages as the window shows them: values first, then what
// is enabled, each control by its own rule; the same after every change a user makes on them.
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/FilterPage.h"
#include "ui/pages/GeneralPage.h"
#include "ui/window/Wexmain.h"

namespace wex {

void TMainForm::ShowParameterValues() {
    for (ParameterPage* page : std::initializer_list<ParameterPage*>{GeneralSheet, AdvancedSheet, FilterSheet})
        page->Display(config_.image);
}

void TMainForm::EnableParameterControls() {
    for (ParameterPage* page : std::initializer_list<ParameterPage*>{GeneralSheet, AdvancedSheet, FilterSheet})
        page->EnableControls(config_.image);
}

void TMainForm::ParametersChanged() {
    ShowParameterValues();
    EnableParameterControls();
}

}  // namespace wex
