#pragma once
// The differences of two configurations as the window shows them: by page and label in the
// interface language, "Transmitters, entry 12: Room 4 -> 5". Fields no control shows are left out.
#include <string>
#include <vector>

#include "files/Compare.h"

namespace wex {

// A field's value as the window shows it: "By Floor/Room/Bed" for NumberingMode 1, a night time
// as hh:nn, a code with its type; the value itself where no control shows the field.
std::string ShownValue(const FieldName& name, const std::string& value, int lang);

std::vector<std::string> LabelledDifferences(const std::vector<FieldDifference>& differences, int lang);

}  // namespace wex
