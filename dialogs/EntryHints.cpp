#include "dialogs/EntryHints.h"

#include "lang/Wexlang.h"
#include "model/RadioCode.h"
#include "model/TransmitterRules.h"

namespace wex {

QString CodeRangeHint(int lang, std::optional<int> type) {
    const lang::EditorTexts& texts = lang::Editors(lang);
    return QString::fromUtf8(texts.CodeRangeHint) + "0 " + QString::fromUtf8(texts.CodeRangeTo) +
           QString::number(MaxCode(type == kTypeR27 ? kTypeR27 : kTypeK52));
}

QString CodeTextHint(int lang) { return QString::fromUtf8(lang::Editors(lang).CodeTextHint); }

QString ValueRangeHint(int lang, int maximum) {
    return QString::fromUtf8(lang::Editors(lang).ValueRangeHint) + QString::number(maximum);
}

QStringList EntryHints(int lang) {
    QStringList hints{CodeRangeHint(lang, kTypeK52), CodeRangeHint(lang, kTypeR27), CodeTextHint(lang)};
    for (const int maximum : {kMaxFloor, kMaxRoom, kMaxBed, kMaxPagingGroup}) hints << ValueRangeHint(lang, maximum);
    return hints;
}

}  // namespace wex
