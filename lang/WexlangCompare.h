// The texts of comparing the configuration with a file and verifying the controller, in the three
// languages.
#pragma once

namespace wex::lang {

struct CompareTexts {
    const char* CompareWithFile = "";  // File menu item
    const char* VerifyZL = "";         // Programming menu item
    const char* DifferencesTitle = "";
    const char* NoDifferences = "";    // the file holds what the window shows
    const char* Matches = "";          // the controller holds what programming would leave there
    const char* ControllerDiffers = "";  // above the list of the controller's differences
    const char* FileDiffers = "";        // above the list of the file's differences
    const char* Entry = "";            // "%1, entry %2: " page and entry number
    const char* NotSet = "";           // a field without a value
};

const CompareTexts& Compare(int lang);

}  // namespace wex::lang
