#pragma once
// The commands on many transmitter entries at once: delete, change one field, paste rows. Each asks
// what it must through the Prompter, refuses with the reasons, and is one step of the undo
// history; the window redraws afterwards.
#include <string_view>
#include <vector>

#include "model/Configuration.h"
#include "model/TransmitterBulkChange.h"

namespace wex {

class Prompter;

// The used entries among `rows` emptied as Delete empties one, after the one question
// "Delete these N entries ?". False when none was used or the user said no.
bool DeleteTransmitters(Configuration& config, const std::vector<int>& rows, int lang, Prompter& prompter);

// `change` on the used entries among `rows`; when it would break an entry, the entries are named
// in a warning and nothing changes.
bool ChangeTransmitters(Configuration& config, const std::vector<int>& rows, const BulkChange& change, int lang,
                        Prompter& prompter);

// Rows in the form of the CSV export (tabs or the CSV's separators) into the table, the rows
// without a number from entry `firstRow` on; refused with the import's reasons. Used entries are
// replaced only after the question "Replace N used entries?".
bool PasteTransmitters(Configuration& config, std::string_view text, int txs, int firstRow, int lang,
                       Prompter& prompter);

}  // namespace wex
