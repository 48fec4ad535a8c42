#pragma once
// The texts and colours of the link's states and errors in an interface language, for every view.
#include <string>

#include "link/LinkView.h"

namespace wex {

PanelColor CableStatusColor(CableStatus status);
std::string CableStatusText(int lang, CableStatus status, const std::string& zlClock);
std::string LinkMessageText(int lang, LinkMessage message);
std::string LinkErrorText(int lang, LinkErrorCode code);
std::string TypeMismatchText(int lang);

}  // namespace wex
