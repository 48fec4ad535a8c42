#pragma once
// One copy of the program runs per settings folder. The running copy is known by a name made of
// the upper-cased file name of the executable and a key of its settings folder, so that a copy
// started with a settings folder of its own (the demo's) runs beside the user's window instead of
// handing over to it. Two spellings of one folder, as the system compares them, give one name.
#include <string>
#include <string_view>

namespace wex {

// `executableFileName` without its folder ("wex.exe"); `settingsFolder` in UTF-8, as
// SettingsFolder() gives it, absolute or relative to the working folder.
std::string InstanceName(std::string_view executableFileName, const std::string& settingsFolder);

// The name of the Windows mutex that marks the running copy: the session's local namespace.
std::string InstanceMutexName(const std::string& instanceName);

}  // namespace wex
