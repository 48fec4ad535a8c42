#pragma once
// Changing one number in the controller's image by its dump name, so that a test can make the
// controller differ from what was programmed.
#include <string>

#include "model/IOBuffer.h"

namespace zlsim {

// Sets the integer field named `name` (as wexcli dump names it, e.g. "Transmitters[3].Room") to
// `value`. False when no integer field has that name or the value does not fit it.
bool SetField(wex::TIOBuffer& image, const std::string& name, long long value);

}  // namespace zlsim
