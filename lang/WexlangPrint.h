// Texts of the report beyond the report table, and of the print command, in the rows of the
// other tables.
#pragma once

#include <string>

namespace wex::lang {

struct PrintTexts {
    const char* PrintFailed = "";  // the printer refused the job or a page
    const char* NoPrinter = "";    // before the PDF file dialog: the system has no printer
    const char* NoAnswer = "";     // before the PDF file dialog: the print system did not answer
    const char* NotAccepting = ""; // the queue %1 takes no jobs
    const char* NotTaken = "";     // the queue %1 did not take the job, for the reason %2
    const char* Taken = "";        // status bar: the queue %1 took the job
    const char* TakenStopped = ""; // status bar: the queue %1 took the job but is stopped
    const char* NotesLabel = "";   // before the project notes
    const char* ControllerType = "";
    const char* Firmware = "";
    const char* FirmwareUnknown = "";  // no controller told its version
    const char* WexVersion = "";
    const char* ConfiguredTransmitters = "";
    const char* ConfiguredRelayUnits = "";
    const char* SwitchCode = "";  // heading of the codes in switch notation
    const char* BeyondTxs = "";   // list line before the entries past the configured number (%1)
};

const PrintTexts& Print(int lang);

// Print(lang).BeyondTxs with "%1" replaced by the configured number of transmitters.
std::string BeyondTxsLine(int lang, int txs);

}  // namespace wex::lang
