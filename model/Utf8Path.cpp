#include "model/Utf8Path.h"

#ifdef _WIN32
#include <windows.h>

#include "model/WideText.h"
#endif

namespace wex {

std::optional<std::string> Utf8OfPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return Narrow(CP_UTF8, path.native(), WC_ERR_INVALID_CHARS);
#else
    return path.native();
#endif
}

}  // namespace wex
