#pragma once
// Texts built from the transmitter tables: the name of a transmitter type and the message that
// names the entry already holding a code. Shared by the grids, the dialogs, the report and imports.
#include <string>

namespace wex::lang {

// "K52/K54", "Feu" / "Feuer" / "Fire" or "R27" for the types 0, 1 and 2; empty for any other.
const char* TransmitterTypeName(int lang, int type);

// The refusal of a duplicate code, for a FindDuplicateCode result above 0: "Code existe déjà",
// a line break, then "Transmetteur No " and the entry number (1..500) or "Téléquittance No " and
// the acknowledgement number (above 500).
std::string DuplicateCodeMessage(int lang, int duplicate);

// The name of the step that drags a transmitter to another row, as the undo history shows it.
const char* MoveTransmitterStep(int lang);

}  // namespace wex::lang
