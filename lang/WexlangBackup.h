// The texts of the copy of the controller taken before a programming and of the check after it,
// in the three languages.
#pragma once

namespace wex::lang {

struct BackupTexts {
    const char* OpenBackup = "";      // File menu item
    const char* GroupProgramming = "";  // settings dialog: the group of the two steps
    const char* BackupCheck = "";     // settings dialog: back up before programming
    const char* VerifyCheck = "";     // settings dialog: check after programming
    const char* BackingUp = "";       // MessPanel while the copy is read
    const char* BackedUp = "";        // MessPanel once it is read, until the programming starts
    const char* Checking = "";        // MessPanel while the controller is read back
    const char* NotConfirmed = "";    // MessPanel when the controller does not hold what was sent
    const char* BackupReadFailed = "";  // box: the copy could not be read
    const char* BackupSaveFailed = "";  // box: the copy could not be saved; %1 the reason
    const char* CheckReadFailed = "";   // box: the controller could not be read back
    const char* Differs = "";           // above the list of what the controller holds otherwise
};

const BackupTexts& Backup(int lang);

}  // namespace wex::lang
