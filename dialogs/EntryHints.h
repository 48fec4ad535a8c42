#pragma once
// The hints the entry dialogs write into the main window's MessPanel as a field gains the focus.
#include <QString>
#include <QStringList>
#include <optional>

namespace wex {

// The code range of `type`: " ID Code must be set from 0 to 6560" (4095 for an R27).
QString CodeRangeHint(int lang, std::optional<int> type);
QString CodeTextHint(int lang);
// The range of a number box: " Enter a value between 0 and 254".
QString ValueRangeHint(int lang, int maximum);

// Every hint the entry dialogs may write, so that MessPanel can show the widest of them whole.
QStringList EntryHints(int lang);

}  // namespace wex
