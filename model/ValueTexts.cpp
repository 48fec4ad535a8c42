#include "model/ValueTexts.h"

#include "lang/Wexlang.h"
#include "lang/WexlangTransmitters.h"
#include "model/DayTime.h"
#include "model/RadioCode.h"

namespace wex {

CodeTexts TransmitterCodeTexts(std::int16_t idCode, int lang) {
    if (idCode == kEmptyCode) return {};
    const std::optional<TypedCode> typed = TransmitterType(idCode);
    if (!typed) return {"???", "???"};
    return {lang::TransmitterTypeName(lang, typed->type), std::to_string(typed->code)};
}

std::string ControllerTypeText(int typeZL) {
    if (typeZL == 3 || typeZL == 4) return "Zorvalink " + std::to_string(typeZL);
    return "__";
}

std::string RelayUnitName(int unit) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
    return std::to_string(unit) + " (" + kLetters[unit - 1] + ")";
}

std::string NightWindowText(const TIOBuffer& image, int lang) {
    const lang::NightTexts& t = lang::Night(lang);
    return t.From + FormatTimeHMS(image.NightStart) + t.To + FormatTimeHMS(image.NightEnd);
}

}  // namespace wex
