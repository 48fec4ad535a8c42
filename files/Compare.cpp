#include "files/Compare.h"

#include <ostream>
#include <string_view>
#include <utility>

#include "files/CompareLabels.h"
#include "files/FieldText.h"
#include "lang/Wexlang.h"

namespace wex {
namespace {

bool LeftOut(const FieldName& name) {
    if (name.table) return false;
    const std::string_view field = name.field;
    return field == "FileVersion" || field == "ModificationDate" || field == "ProgrammingDate" ||
           field == "ModificationTime" || field == "ProgrammingTime";
}

// Every compared field of one image, in record order.
class Collector {
public:
    void Expect(std::size_t) const {}

    template <class T>
    void Field(const FieldName& name, const T& value) {
        if (!LeftOut(name)) fields.emplace_back(name, FieldText(value));
    }

    std::vector<std::pair<FieldName, std::string>> fields;
};

Collector Fields(const TIOBuffer& image) {
    Collector collector;
    VisitImage(image, collector);
    return collector;
}

}  // namespace

std::vector<FieldDifference> CompareImages(const TIOBuffer& a, const TIOBuffer& b) {
    const Collector inA = Fields(a), inB = Fields(b);
    std::vector<FieldDifference> differences;
    for (std::size_t i = 0; i < inA.fields.size(); ++i) {
        if (inA.fields[i].second != inB.fields[i].second)
            differences.push_back({inA.fields[i].first, inA.fields[i].second, inB.fields[i].second});
    }
    return differences;
}

void PrintDifferences(const std::vector<FieldDifference>& differences, std::ostream& out) {
    for (const FieldDifference& d : differences) {
        out << d.name.Text() << ": " << d.a << " -> " << d.b;
        const std::string a = ShownValue(d.name, d.a, lang::English), b = ShownValue(d.name, d.b, lang::English);
        if (a != d.a || b != d.b) out << " (" << a << " -> " << b << ")";
        out << '\n';
    }
}

}  // namespace wex
