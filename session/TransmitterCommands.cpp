#include "session/TransmitterCommands.h"

#include <algorithm>
#include <string>

#include "files/TransmitterCsv.h"
#include "lang/Wexlang.h"
#include "lang/WexlangFill.h"
#include "lang/WexlangTable.h"
#include "session/BusyCursor.h"
#include "widgets/Prompter.h"

namespace wex {
namespace {

constexpr std::size_t kRefusalsShown = 10;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

bool AskYesNo(const char* title, const std::string& question, int lang, Prompter& prompter) {
    const lang::SettingsTexts& buttons = lang::Settings(lang);
    return prompter.Confirm(QString::fromUtf8(title), Text(question), QString::fromUtf8(buttons.Yes), true,
                            QString::fromUtf8(buttons.No));
}

std::string RefusalText(const lang::TableTexts& t, const BulkRefusal& r) {
    const std::string entry = std::to_string(r.entry), value = std::to_string(r.value);
    switch (r.reason) {
    case BulkRefusal::CodeShared: return lang::Filled(t.EntryCodeShared, {entry, value});
    case BulkRefusal::CodeSharedAck: return lang::Filled(t.EntryCodeSharedAck, {entry, value});
    default: return lang::Filled(t.EntryValueRange, {entry, value, std::to_string(r.highest)});
    }
}

std::string RefusalsText(const lang::TableTexts& t, const std::vector<BulkRefusal>& refusals) {
    std::string text = t.NotChanged;
    for (std::size_t i = 0; i < std::min(refusals.size(), kRefusalsShown); ++i) text += "\n" + RefusalText(t, refusals[i]);
    if (refusals.size() > kRefusalsShown)
        text += "\n" + lang::Filled(t.MoreEntries, {std::to_string(refusals.size() - kRefusalsShown)});
    return text;
}

// The used entries the pasted table would change.
int Replaced(const TIOBuffer& image, const CsvImport& pasted) {
    return static_cast<int>(std::count_if(pasted.entries.begin(), pasted.entries.end(), [&](int k) {
        const TransmitterRecord& before = image.Transmitter(k);
        return before.Used() && !(before == pasted.table.at(static_cast<std::size_t>(k - 1)));
    }));
}

}  // namespace

bool DeleteTransmitters(Configuration& config, const std::vector<int>& rows, int lang, Prompter& prompter) {
    const std::vector<int> used = UsedEntries(config.image, rows);
    const lang::TableTexts& t = lang::Table(lang);
    const std::string count = std::to_string(used.size());
    if (used.empty() || !AskYesNo(t.DeleteManyTitle, lang::Filled(t.DeleteManyQuestion, {count}), lang, prompter))
        return false;
    return config.Change(lang::Filled(t.DeleteManyStep, {count}), [&used](TIOBuffer& image) {
        for (const int k : used) DeleteEntry(image.Transmitter(k));
    });
}

bool ChangeTransmitters(Configuration& config, const std::vector<int>& rows, const BulkChange& change, int lang,
                        Prompter& prompter) {
    const lang::TableTexts& t = lang::Table(lang);
    const std::vector<int> used = UsedEntries(config.image, rows);
    if (used.empty()) return false;
    if (const auto refusals = CheckBulkChange(config.image, used, change); !refusals.empty()) {
        prompter.Warning(kProgramTitle, Text(RefusalsText(t, refusals)));
        return false;
    }
    return config.Change(lang::Filled(t.ChangeStep, {std::to_string(used.size())}),
                         [&](TIOBuffer& image) { ApplyBulkChange(image, used, change); });
}

bool PasteTransmitters(Configuration& config, std::string_view text, int txs, int firstRow, int lang,
                       Prompter& prompter) {
    const lang::TableTexts& t = lang::Table(lang);
    const CsvImport pasted = WhileBusy([&] { return TransmittersFromPaste(text, config.image, txs, firstRow); });
    if (!pasted.Ok()) {
        prompter.Information(kProgramTitle, Text(CsvProblemsText(pasted, lang, t.NotPasted)));
        return false;
    }
    if (const int replaced = Replaced(config.image, pasted);
        replaced > 0 && !AskYesNo(t.PasteStep, lang::Filled(t.ReplaceQuestion, {std::to_string(replaced)}), lang, prompter))
        return false;
    return config.Change(t.PasteStep, [&pasted](TIOBuffer& image) { image.Transmitters = pasted.table; });
}

}  // namespace wex
