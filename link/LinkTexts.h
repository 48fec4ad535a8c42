#pragma once
// The texts and colours of the link's states and errors in an interface language, for every view.
#include <string>

#include "link/LinkView.h"
#include "link/ProgrammingSession.h"

namespace wex {

PanelColor CableStatusColor(CableStatus status);
std::string CableStatusText(int lang, CableStatus status, const std::string& detail);
std::string LinkMessageText(int lang, LinkMessage message);
std::string LinkErrorText(int lang, LinkErrorCode code);
std::string TypeMismatchText(int lang);
// Why a programming session stopped short, cause first, then what it means, the two joined by
// `separator`; empty for the ends that need no message of their own (the programming's link
// error, success, a check to compare).
std::string SessionEndText(int lang, const SessionOutcome& outcome, const std::string& separator);

}  // namespace wex
