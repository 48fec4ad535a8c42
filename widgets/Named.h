#pragma once
// Controls are created already carrying their name, so a dialog's member list reads as its layout.
#include <utility>

namespace wex {

template <class Widget, class... Args>
Widget* Named(const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

}  // namespace wex
