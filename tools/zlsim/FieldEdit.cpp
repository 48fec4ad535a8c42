#include "tools/zlsim/FieldEdit.h"

#include <limits>
#include <type_traits>

#include "model/ImageLayout.h"

namespace zlsim {
namespace {

class Setter {
public:
    Setter(const std::string& name, long long value) : name_(name), value_(value) {}

    void Expect(std::size_t) const {}

    template <class T>
    void Field(const wex::FieldName& name, T& field) {
        if constexpr (std::is_integral_v<T>) {
            if (done || name.Text() != name_) return;
            if (value_ < std::numeric_limits<T>::min() || value_ > std::numeric_limits<T>::max()) return;
            field = static_cast<T>(value_);
            done = true;
        }
    }

    bool done = false;

private:
    const std::string& name_;
    long long value_;
};

}  // namespace

bool SetField(wex::TIOBuffer& image, const std::string& name, long long value) {
    Setter setter(name, value);
    wex::VisitImage(image, setter);
    return setter.done;
}

}  // namespace zlsim
