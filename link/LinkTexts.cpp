#include "link/LinkTexts.h"

#include <algorithm>

#include "lang/Wexlang.h"
#include "lang/WexlangBackup.h"
#include "lang/WexlangFill.h"

namespace wex {

PanelColor CableStatusColor(CableStatus status) {
    switch (status) {
    case CableStatus::NoPort:
    case CableStatus::PortNotResponding:
    case CableStatus::PortInUse:
    case CableStatus::PortDisconnected:
    case CableStatus::NotResponding: return PanelColor::Yellow;
    case CableStatus::Transfer: return PanelColor::Lime;
    case CableStatus::PortReconnected:
    case CableStatus::StatusAnswered:
    case CableStatus::Plain: break;
    }
    return PanelColor::ButtonFace;
}

std::string CableStatusText(int lang, CableStatus status, const std::string& detail) {
    const lang::SerialTexts& texts = lang::Serial(lang);
    switch (status) {
    case CableStatus::NoPort: return texts.NoPort;
    case CableStatus::PortNotResponding: return texts.PortNotResponding;
    case CableStatus::PortInUse: return detail.empty() ? texts.PortInUse : lang::Filled(texts.PortInUseBy, {detail});
    case CableStatus::PortDisconnected: return texts.PortDisconnected;
    case CableStatus::PortReconnected: return texts.PortReconnected;
    case CableStatus::StatusAnswered: return " Zorvalink: " + detail;
    case CableStatus::NotResponding: return texts.ZorvalinkNotResponding;
    case CableStatus::Transfer:
    case CableStatus::Plain: break;
    }
    return "";
}

std::string LinkMessageText(int lang, LinkMessage message) {
    const lang::SerialTexts& texts = lang::Serial(lang);
    const lang::BackupTexts& backup = lang::Backup(lang);
    switch (message) {
    case LinkMessage::Reading: return texts.Reading;
    case LinkMessage::ReadingDone: return texts.ReadingDone;
    case LinkMessage::Programming: return texts.Programming;
    case LinkMessage::ProgrammingDone: return texts.ProgrammingDone;
    case LinkMessage::BackingUp: return backup.BackingUp;
    case LinkMessage::BackedUp: return backup.BackedUp;
    case LinkMessage::Checking: return backup.Checking;
    case LinkMessage::NotConfirmed: return backup.NotConfirmed;
    case LinkMessage::None: break;
    }
    return "";
}

// A lost port is no error of the protocol: its box says what the panel says, without the blank
// that keeps the panel's text off its edge.
std::string LinkErrorText(int lang, LinkErrorCode code) {
    if (code == LinkErrorCode::PortLost) {
        const std::string panel = lang::Serial(lang).PortDisconnected;
        return panel.substr(std::min(panel.find_first_not_of(' '), panel.size()));
    }
    return lang::LinkErrorMessage(lang, static_cast<int>(code));
}

std::string TypeMismatchText(int lang) { return lang::Main(lang).ZLTypeMismatch; }

std::string SessionEndText(int lang, const SessionOutcome& outcome, const std::string& separator) {
    const lang::BackupTexts& texts = lang::Backup(lang);
    const auto caused = [&](const char* consequence) {
        return outcome.cause ? LinkErrorText(lang, *outcome.cause) + separator + consequence : std::string(consequence);
    };
    switch (outcome.end) {
    case SessionEnd::BackupNotRead: return caused(texts.BackupReadFailed);
    case SessionEnd::BackupNotSaved: return lang::Filled(texts.BackupSaveFailed, {outcome.why});
    case SessionEnd::CheckNotRead: return caused(texts.CheckReadFailed);
    case SessionEnd::NotProgrammed:
    case SessionEnd::Programmed:
    case SessionEnd::Checked: break;
    }
    return "";
}

}  // namespace wex
