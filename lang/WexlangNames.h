// The names and descriptions a screen reader says for the controls whose caption does not say
// what they are (a picture button, a grid, a field of a group), in the three languages (same four
// rows as every Wexlang table).
#pragma once

namespace wex::lang {

struct AccessibleTexts {
    const char* MainTabs = "";       // the notebook
    const char* CodeLabel = "";      // the caption beside CodeCombo
    const char* CodeComboHelp = "";  // its description
    const char* QuitBut = "";
    const char* QuitButHelp = "";
    const char* TXGrid = "";
    const char* QuittanceGrid = "";
    const char* SlaveGrid = "";
    const char* HeaderLine = "";     // a header line of the report; "%1" stands for its number
    const char* HeaderLineHelp = "";
};

const AccessibleTexts& Accessible(int lang);

}  // namespace wex::lang
