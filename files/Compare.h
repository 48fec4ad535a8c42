#pragma once
// The fields in which two configurations differ, named and written as the dump writes them.
#include <iosfwd>
#include <string>
#include <vector>

#include "model/ImageLayout.h"

namespace wex {

struct FieldDifference {
    FieldName name;
    std::string a, b;  // the field's text in each image
};

// Every field whose text differs, in record order. The format tag and the four stamps are left
// out: they tell when and how a file was written, not what the controller is to do.
std::vector<FieldDifference> CompareImages(const TIOBuffer& a, const TIOBuffer& b);

// One line per difference: "Name: value-in-a -> value-in-b", and where the window shows the values
// otherwise, its English texts beside them: "NumberingMode: 0 -> 1 (By Number -> By Floor/Room/Bed)".
void PrintDifferences(const std::vector<FieldDifference>& differences, std::ostream& out);

}  // namespace wex
