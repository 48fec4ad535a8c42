#include "model/SafeRead.h"

#include "model/NativeFile.h"
#include "model/SafeWriteAside.h"
#include "model/Utf8Path.h"

namespace wex {

std::error_code ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    RestoreInterruptedWrite(path);
    std::error_code ec;
    NativeFile file = NativeFile::OpenForReading(PathOf(path), ec);
    if (!ec) ec = file.ReadAll(out, maxBytes);
    return ec;
}

}  // namespace wex
