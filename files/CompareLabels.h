#pragma once
// The differences of two configurations as the window shows them: by page and label in the
// interface language, "Transmitters, entry 12: Room 4 -> 5". Fields no control shows are left out.
#include <string>
#include <vector>

#include "files/Compare.h"

namespace wex {

std::vector<std::string> LabelledDifferences(const std::vector<FieldDifference>& differences, int lang);

}  // namespace wex
