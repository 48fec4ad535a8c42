#include "model/SafeWriteTemporary.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>

#include "model/Utf8Path.h"

namespace wex {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameTries = 16;
constexpr std::uint32_t kTemporaryNumbers = 1000000;

struct Temporary {
    std::string target;  // the file name it was to become
    long writer;         // 0 in the form of earlier versions, which did not name their writer
};

// "TARGET.~WRITER-N.tmp", or "TARGET.~N.tmp" of earlier versions.
std::optional<Temporary> TemporaryOf(const std::string& name) {
    static const std::regex kForm(R"((.+)\.~(?:([0-9]{1,10})-)?[0-9]{1,6}\.tmp)");
    std::smatch parts;
    if (!std::regex_match(name, parts, kForm)) return std::nullopt;
    return Temporary{parts[1], parts[2].matched ? std::atol(parts[2].str().c_str()) : 0};
}

bool WriterEnded(long writer) { return writer == 0 || writer == CurrentProcess() || !ProcessRuns(writer); }

}  // namespace

NativeFile CreateTemporary(const fs::path& target, bool privateAccess, fs::path& name, std::error_code& ec) {
    std::random_device random;
    const std::string writer = ".~" + std::to_string(CurrentProcess()) + "-";
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = target;
        name += writer + std::to_string(random() % kTemporaryNumbers) + ".tmp";
        NativeFile file = NativeFile::CreateNew(name, privateAccess, ec);
        if (ec != std::errc::file_exists) return file;
    }
    return {};
}

// A save of this process runs on its one thread: none is under way while its temporaries are
// taken away.
void RemoveKilledTemporaries(const fs::path& folder, const TargetFilter& filter, bool neverOnlyCopy) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<std::string> name = Utf8OfPath(it->path().filename());
        const std::optional<Temporary> temporary = name ? TemporaryOf(*name) : std::nullopt;
        std::error_code ignored;
        if (!temporary || (filter && !filter(temporary->target)) || !WriterEnded(temporary->writer)) continue;
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
        if (kReplacingMayDropTheTarget && !neverOnlyCopy && !fs::exists(folder / PathOf(temporary->target), ignored))
            continue;
        fs::remove(it->path(), ignored);
    }
}

void RemoveKilledTemporariesOf(const fs::path& target) {
    const std::optional<std::string> name = Utf8OfPath(target.filename());
    if (name) RemoveKilledTemporaries(target.parent_path(), [&](const std::string& of) { return of == *name; });
}

}  // namespace wex
