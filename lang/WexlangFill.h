// Texts with places for values: "%1", "%2", ... filled in when the text is shown.
#pragma once

#include <initializer_list>
#include <string>

namespace wex::lang {

// `text` with "%1", "%2", ... replaced by the values in order.
std::string Filled(std::string text, std::initializer_list<std::string> values);

}  // namespace wex::lang
