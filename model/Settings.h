#pragma once
// The program's own settings, read once at start and written once at exit (file "WEX5.INI").
// Strings are UTF-8 in memory; the file is text in the system's encoding (model/SystemText.h), and
// a save changes only the lines of the program's own keys (model/SettingsDocument.h).
#include <array>
#include <string>

namespace wex {

inline constexpr std::size_t kHeaderLineChars = 40;  // each report header line at most

struct ProgramSettings {
    std::array<int, 6> GridWid{89, 89, 84, 72, 78, 76};  // transmitter grid columns 1..6
    bool DatUS = false;                                  // dates "mm/dd/yyyy" instead of "dd/mm/yyyy"
    int Lang = 3;                                        // user-interface language: 0, 1 or 3
    int TypeZL = 4;                                      // controller type, 3 or 4
    int TXs = 500;                                       // transmitters shown and programmed
    int Slaves = 32;                                     // slave entries shown and programmed
    int CablePort = 0;                                   // 1..4 = COM1..COM4, 0 = none
    int ModemPort = 0;
    bool ModemTyp = false;
    int QuitIDs = 32;
    std::array<std::string, 3> Str{};                    // report header lines, at most kHeaderLineChars
    std::array<std::string, 3> FntN{"Arial", "Arial", "Arial"};
    std::array<int, 3> FntS{11, 10, 10};
    std::string Last1, Last2, LastOpenSavePath;
    std::string AccessCode = "47";                       // local-acknowledgement access code
    std::array<std::string, 4> ComDevice{};              // device of COM1..COM4; empty = platform default
    bool BackupBeforeProgramming = true;                 // read the controller into a backup file first
    bool CheckAfterProgramming = true;                   // read it back and compare with what was sent

    bool operator==(const ProgramSettings&) const = default;
};

// Where the settings file lives: $APPDATA/Wex/ when APPDATA is set, else the user's
// configuration folder ($XDG_CONFIG_HOME or ~/.config) + /Wex/.
std::string SettingsFolder();
std::string SettingsPath();  // SettingsFolder() + "WEX5.INI"

// Missing file, missing keys and junk values give the defaults; values are then mapped as the
// program expects (language 2 or 7 -> 3, unknown port -> 0, widths outside 30..150 -> 30, ...).
ProgramSettings LoadSettings(const std::string& path);
// Keeps every line of the existing file that is not one of the program's keys. Returns an empty
// string on success, else the reason it failed (the previous file is then left intact).
std::string SaveSettings(const std::string& path, const ProgramSettings& settings);

// The device name behind COM n (1..4): the "Ports" setting when set, else COMn on Windows and
// /dev/ttyS(n-1) elsewhere.
std::string ComDeviceName(const ProgramSettings& settings, int n);

}  // namespace wex
