#include "tests/link_e2e/harness/ZlsimProcess.h"

#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

namespace wex::e2e {
namespace {

constexpr int kStartMs = 10'000;
constexpr int kEndMs = 5'000;

}  // namespace

ZlsimProcess::ZlsimProcess(const QStringList& args) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { TakeLines(); });
    process_.start(ZLSIM_PATH, args);
    if (!process_.waitForStarted(kStartMs)) throw std::runtime_error("zlsim did not start");
    while (lines_.empty() && process_.waitForReadyRead(kStartMs)) TakeLines();
    if (lines_.empty()) throw std::runtime_error("zlsim printed no terminal path");
    path_ = lines_.front().text;
    lines_.pop_front();
}

ZlsimProcess::~ZlsimProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(kEndMs)) process_.kill();
}

void ZlsimProcess::Command(const QString& line) { process_.write((line + '\n').toUtf8()); }

std::optional<ZlsimLine> ZlsimProcess::WaitForLine(const QString& prefix, int timeoutMs) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    while (true) {
        while (!lines_.empty()) {
            const ZlsimLine line = lines_.front();
            lines_.pop_front();
            if (line.text.startsWith(prefix)) return line;
        }
        if (!timeout.isActive()) return std::nullopt;
        loop.exec();
    }
}

void ZlsimProcess::Quit() {
    Command("quit");
    process_.waitForFinished(kEndMs);
    TakeLines();
}

void ZlsimProcess::Kill() {
    process_.kill();
    process_.waitForFinished(kEndMs);
}

void ZlsimProcess::TakeLines() {
    const auto now = std::chrono::steady_clock::now();
    while (process_.canReadLine()) lines_.push_back({QString::fromUtf8(process_.readLine()).trimmed(), now});
}

}  // namespace wex::e2e
