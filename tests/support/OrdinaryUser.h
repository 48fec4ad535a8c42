#pragma once
// Root may write every file and create files in every folder, which would hide what a save does
// for the users of the program. Steps of a test that need an ordinary user run here: in this
// process when it is one already, else in a child process with the ids of "nobody".
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace wex::test {

struct OrdinaryUser {
    uid_t uid;
    gid_t gid;
};

// This process's own user, or nobody when it runs as root.
inline OrdinaryUser TheOrdinaryUser() {
    if (::geteuid() != 0) return {::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? OrdinaryUser{nobody->pw_uid, nobody->pw_gid} : OrdinaryUser{65534, 65534};
}

// Gives `path` to the ordinary user, so that the user owns what the test made for it.
inline void GiveToOrdinaryUser(const std::filesystem::path& path) {
    if (::geteuid() != 0) return;
    const OrdinaryUser user = TheOrdinaryUser();
    if (::lchown(path.c_str(), user.uid, user.gid) != 0) throw std::filesystem::filesystem_error("lchown", path, {});
}

// Runs `step` as the ordinary user; returns its text, or nullopt when the step could not run as
// that user.
inline std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& step) {
    if (::geteuid() != 0) return step();
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const OrdinaryUser user = TheOrdinaryUser();
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(1);
        const std::string text = step();
        const bool sent = ::write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

}  // namespace wex::test
