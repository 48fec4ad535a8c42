// The text dump of an image: one "Name=value" line per field, in record order (FieldText.h).
#include <ostream>

#include "files/FieldText.h"
#include "files/Wexfile.h"
#include "model/ImageLayout.h"

namespace wex {
namespace {

class DumpVisitor {
public:
    explicit DumpVisitor(std::ostream& out) : out_(out) {}

    void Expect(std::size_t) const {}

    template <class T>
    void Field(const FieldName& name, const T& value) {
        out_ << name.Text() << '=' << FieldText(value) << '\n';
    }

private:
    std::ostream& out_;
};

}  // namespace

void DumpImage(const TIOBuffer& image, std::ostream& out) {
    DumpVisitor visitor(out);
    VisitImage(image, visitor);
}

}  // namespace wex
