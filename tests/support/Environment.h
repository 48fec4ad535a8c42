#pragma once
// Setting and clearing an environment variable alike on every platform.
#include <cstdlib>
#include <string>

namespace wex::test {

// nullptr clears the variable; on Windows an empty value clears it too.
inline void SetEnvironment(const std::string& name, const char* value) {
#ifdef _WIN32
    _putenv_s(name.c_str(), value ? value : "");
#else
    value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
#endif
}

}  // namespace wex::test
