// Texts with places for values: "%1", "%2", ... filled in when the text is shown.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace wex::lang {

// `text` with every "%1", "%2", ... replaced by the values in order; a mark without a value stays,
// and a value is never searched for marks itself.
std::string Filled(std::string_view text, std::initializer_list<std::string> values);

}  // namespace wex::lang
