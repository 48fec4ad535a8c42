// The session's start, what it allows, and the questions it posts.
#include "session/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>
#include <exception>
#include <utility>

#include "link/qt/SerialLink.h"
#include "session/BusyCursor.h"
#include "session/UndoHistory.h"

namespace wex {
namespace {

constexpr int kDesktopRetryMs = 300;

// The reason the settings could not be written, empty when they were: a fault of the settings
// layer is shown, and the program still closes its port.
std::string WriteSettings(const ProgramSettings& settings) {
    try {
        return SaveSettings(SettingsPath(), settings);
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

Session::Session(ProgramSettings settings, Prompter& prompter, SessionDialogs& dialogs, DisplayRules rules,
                 const LinkMaker& makeLink)
    : settings_(std::move(settings)),
      files_(config_, settings_),
      prompter_(prompter),
      dialogs_(dialogs),
      history_(new UndoHistory(config_, settings_, [this] { emit imageReplaced(); emit stampsChanged(); }, this)),
      desktopRetry_(new QTimer(this)) {
    config_.SetRules([this, rules = std::move(rules)](TIOBuffer& image) { rules(image, settings_.TypeZL); });
    config_.Renew(Lang());
    history_->ApplyLanguage(Lang());
    desktopRetry_->setSingleShot(true);
    desktopRetry_->setInterval(kDesktopRetryMs);
    connect(desktopRetry_, &QTimer::timeout, this, &Session::OpenDesktopFile);
    link_ = makeLink(config_, settings_, *this);
    programming_ = std::make_unique<ProgrammingSession>(link_->Engine(), config_.image);
    TellAllowed();
}

Session::~Session() = default;

LinkEngine& Session::Engine() { return link_->Engine(); }

// A programming with its backup and check runs from the backup's read to the check's end.
bool Session::ExchangeRunning() const {
    return link_->Engine().operation() != Operation::Idle || programming_->Steps() > 0;
}

// While an exchange runs, a second one would take the port over half-way, and a new, opened or
// imported configuration, another controller type or number of transmitters, or any edit would
// change the image being filled or sent under it. While a report is printed, the File menu waits.
Allowed Session::Allows() const {
    const bool idle = !ExchangeRunning() && !printing_;
    return {.exchange = linkUp_ && idle, .replace = idle, .edit = idle, .files = !printing_, .close = idle};
}

void Session::SetPrinting(bool printing) {
    printing_ = printing;
    TellAllowed();
}

// The link tells its first state while it is being made; the window asks once it listens.
void Session::TellAllowed() {
    if (!programming_) return;
    const Allowed now = Allows();
    if (now.edit) RecordRead();
    history_->Hold(!now.edit);
    if (now == told_) return;
    told_ = now;
    emit allowedChanged();
}

void Session::Post(std::function<void()> question) { QTimer::singleShot(0, this, std::move(question)); }

void Session::OpenFromDesktop(const QString& path) {
    desktopFile_ = path;
    Post([this] { OpenDesktopFile(); });
}

// While a question or a dialog is open, its answer still belongs to the configuration it was
// asked about: the file waits until it has closed. It waits as well for a report being printed
// and for an exchange with the controller, which is filling or sending the image the file would
// replace.
void Session::OpenDesktopFile() {
    if (desktopFile_.isEmpty()) return;
    if (QGuiApplication::modalWindow() || !Allows().replace) {
        desktopRetry_->start();
        return;
    }
    const QString path = std::exchange(desktopFile_, QString());
    AskSaveChanges();
    AfterOpen(LoadFromDesktop(path));
}

// The settings are written after the save-changes question, so that a file saved through Save As
// there reaches the recent files and the last folder. The previous settings file stays as it was
// when writing fails; the user learns which file and why.
void Session::Close() {
    AskSaveChanges();
    if (const std::string error = WriteSettings(settings_); !error.empty())
        prompter_.Error(kProgramTitle, QString("The settings could not be saved to %1: %2")
                                           .arg(QDir::toNativeSeparators(QString::fromStdString(SettingsPath())),
                                                QString::fromStdString(error)));
    if (Engine().PortOpen()) link_->ClosePort();
    QCoreApplication::quit();
}

}  // namespace wex
