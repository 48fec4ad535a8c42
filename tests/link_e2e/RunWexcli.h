#pragma once
// wexcli as a child process: its exit code and what it printed.
#include <QProcess>
#include <QStringList>
#include <string>

namespace wex::e2e {

struct CliResult {
    int code = -1;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Run in `folder`, where one is given.
inline CliResult RunWexcli(const QStringList& args, const QString& folder = {}) {
    QProcess cli;
    if (!folder.isEmpty()) cli.setWorkingDirectory(folder);
    cli.start(WEXCLI_PATH, args);
    if (!cli.waitForFinished(60'000)) return {};
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1, cli.readAllStandardOutput().toStdString(),
            cli.readAllStandardError().toStdString()};
}

}  // namespace wex::e2e
