#include "link/LinkTexts.h"

#include "lang/Wexlang.h"

namespace wex {

PanelColor CableStatusColor(CableStatus status) {
    switch (status) {
    case CableStatus::NoPort:
    case CableStatus::PortNotResponding:
    case CableStatus::NotResponding: return PanelColor::Yellow;
    case CableStatus::Transfer: return PanelColor::Lime;
    case CableStatus::StatusAnswered:
    case CableStatus::Plain: break;
    }
    return PanelColor::ButtonFace;
}

std::string CableStatusText(int lang, CableStatus status, const std::string& zlClock) {
    const lang::SerialTexts& texts = lang::Serial(lang);
    switch (status) {
    case CableStatus::NoPort: return texts.NoPort;
    case CableStatus::PortNotResponding: return texts.PortNotResponding;
    case CableStatus::StatusAnswered: return " Zorvalink: " + zlClock;
    case CableStatus::NotResponding: return texts.ZorvalinkNotResponding;
    case CableStatus::Transfer:
    case CableStatus::Plain: break;
    }
    return "";
}

std::string LinkMessageText(int lang, LinkMessage message) {
    const lang::SerialTexts& texts = lang::Serial(lang);
    switch (message) {
    case LinkMessage::Reading: return texts.Reading;
    case LinkMessage::ReadingDone: return texts.ReadingDone;
    case LinkMessage::Programming: return texts.Programming;
    case LinkMessage::ProgrammingDone: return texts.ProgrammingDone;
    case LinkMessage::None: break;
    }
    return "";
}

std::string LinkErrorText(int lang, LinkErrorCode code) { return lang::LinkErrorMessage(lang, static_cast<int>(code)); }

std::string TypeMismatchText(int lang) { return lang::Main(lang).ZLTypeMismatch; }

}  // namespace wex
