#pragma once
// zlsim as a child process: its terminal's path, its event lines, its console.
#include <QProcess>
#include <QString>
#include <chrono>
#include <deque>
#include <optional>

namespace wex::e2e {

struct ZlsimLine {
    QString text;
    std::chrono::steady_clock::time_point received;
};

class ZlsimProcess {
public:
    // Starts zlsim with `args` and waits for the path of its terminal.
    explicit ZlsimProcess(const QStringList& args);
    ~ZlsimProcess();  // ends it if it still runs
    ZlsimProcess(const ZlsimProcess&) = delete;
    ZlsimProcess& operator=(const ZlsimProcess&) = delete;

    const QString& Path() const { return path_; }
    void Command(const QString& line);
    // Runs the event loop until zlsim prints a line starting with `prefix`, and returns that line
    // (lines before it are dropped); nothing when none comes within `timeoutMs`.
    std::optional<ZlsimLine> WaitForLine(const QString& prefix, int timeoutMs = 10'000);
    // Ends zlsim through its console, so that it saves as --save says.
    void Quit();
    // Ends zlsim at once, as a cable pulled out: nothing saved, the terminal gone.
    void Kill();

private:
    void TakeLines();

    QProcess process_;
    QString path_;
    std::deque<ZlsimLine> lines_;
};

}  // namespace wex::e2e
