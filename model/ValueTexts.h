#pragma once
// How values of the image read in the main window and in the printed report alike.
#include <cstdint>
#include <string>

#include "model/IOBuffer.h"

namespace wex {

struct CodeTexts {
    std::string type;  // "K52/K54", "Feu" / "Feuer" / "Fire" or "R27"
    std::string code;  // in decimal, without the type offset
};

// Both empty for the empty entry; "???" for both when the IDCode is in none of the type ranges.
CodeTexts TransmitterCodeTexts(std::int16_t idCode, int lang);

// The controller type setting as the window shows it: "Zorvalink 3", "Zorvalink 4", "__" for any other.
std::string ControllerTypeText(int typeZL);

// Relay unit r (1..32) as the window and the report name it: its number and its letter, "1 (A)", "27 (a)".
std::string RelayUnitName(int unit);

// The night window as the night-time panel shows it: "from 18:00:00 to 06:00:00".
std::string NightWindowText(const TIOBuffer& image, int lang);

}  // namespace wex
