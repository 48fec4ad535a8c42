#include "model/ValueTexts.h"

#include "lang/Wexlang.h"
#include "model/DayTime.h"
#include "model/RadioCode.h"

namespace wex {

CodeTexts TransmitterCodeTexts(std::int16_t idCode, int lang) {
    if (idCode == kEmptyCode) return {};
    const std::optional<TypedCode> typed = TransmitterType(idCode);
    if (!typed) return {"???", "???"};
    const lang::EditorTexts& t = lang::Editors(lang);
    const char* names[] = {t.TypeK52K54, t.TypeFire, t.TypeR27};
    return {names[typed->type], std::to_string(typed->code)};
}

std::string NightWindowText(const TIOBuffer& image, int lang) {
    const lang::NightTexts& t = lang::Night(lang);
    return t.From + FormatTimeHMS(image.NightStart) + t.To + FormatTimeHMS(image.NightEnd);
}

}  // namespace wex
