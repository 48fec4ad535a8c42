// wexcli read, program (with its backup and check), verify and set-clock: the program's link engine
// on the serial port, without windows. Like the menu commands, each waits for the controller's
// status datagram and starts its operation, which the engine begins at the next one.
#include "app/cli/LinkCommands.h"

#include <functional>
#include <iostream>
#include <optional>

#include "app/cli/CliLinkView.h"
#include "app/cli/LinkArgs.h"
#include "files/Compare.h"
#include "files/Wexfile.h"
#include "lang/Wexlang.h"
#include "lang/WexlangBackup.h"
#include "link/LinkTexts.h"
#include "link/ProgrammedImage.h"
#include "link/ProgrammingChecks.h"
#include "link/ProgrammingSession.h"
#include "link/port/PortLink.h"
#include "model/TableOps.h"

namespace wex::cli {
namespace {

// How long a command waits for the controller's first status datagram, and for an exchange that
// has gone quiet; the engine's own 3.3 s time-out normally ends the latter first.
constexpr int kQuietMs = 30'000;

ProgramSettings SettingsFor(const LinkArgs& args) {
    ProgramSettings settings;
    settings.Lang = lang::English;
    settings.TypeZL = args.type;
    settings.TXs = args.txs;
    settings.Slaves = args.slaves;
    settings.CablePort = 1;
    settings.ComDevice[0] = args.port;
    return settings;
}

// Everything one command needs; the port opens when it is created.
class LinkSetup {
public:
    explicit LinkSetup(const LinkArgs& args) : settings(SettingsFor(args)), port_(args.port) {
        config.Renew(settings.Lang);
    }

    LinkEngine& Engine() { return link_.Engine(); }

    // Waits until a status datagram of the controller has been answered. A port that does not
    // open, or goes away before the controller is heard, is told in the serial layer's own words
    // where it gave any, else as the panel tells it.
    int Connect() {
        if (Engine().PortOpen() && !link_.RunUntil([this] { return Engine().LinkUp() || !Engine().PortOpen(); }, kQuietMs))
            return NoAnswer();
        if (!Engine().PortOpen()) return Failed(port_ + ": " + (view.Error().empty() ? view.Status() : view.Error()));
        return kExitOk;
    }

    // Starts an operation and runs it to its end. What the engine left queued still goes out, the
    // end datagram 25 as well as the 250 that answers a bad frame. Errors shown while waiting for
    // the controller do not count against it.
    int Run(const std::function<void()>& start) {
        view.ForgetError();
        start();
        const bool ended =
            link_.RunUntil([this] { return Engine().operation() == Operation::Idle || !Engine().PortOpen(); }, kQuietMs);
        const bool portLost = !Engine().PortOpen();
        link_.ClosePort();
        if (!view.Error().empty()) return kExitLinkError;
        if (portLost) return Failed(LinkErrorText(lang::English, LinkErrorCode::PortLost));
        if (!ended) return NoAnswer();
        return kExitOk;
    }

    ProgramSettings settings;
    Configuration config;
    CliLinkView view;

private:
    int Failed(const std::string& message) {
        view.Print("wexcli: " + message);
        return kExitLinkError;
    }
    int NoAnswer() { return Failed(LinkErrorText(lang::English, LinkErrorCode::NoAnswer)); }

    std::string port_;
    PortLink link_{config, settings, view};
};

void ShowNotices(LinkSetup& s, int used) {
    const lang::MainTexts& texts = lang::Main(lang::English);
    const ControllerCaps caps = s.Engine().Caps();
    if (OnlyFiveAckTransmittersNotice(s.config.image, caps)) s.view.Print(texts.OnlyFiveAckTransmitters);
    if (NewParamsNotSupportedNotice(caps)) s.view.Print(texts.NewParamsNotSupported);
    if (TransmittersBeyondTxsNotice(used, s.settings.TXs))
        s.view.Print(lang::BeyondTxsNotice(lang::English, s.settings.TXs));
}

}  // namespace

// The image starts afresh, as with the New command, and is saved in the current format.
int ReadCommand(const Args& args) {
    const auto parsed = ParseLinkArgs(args, {.txs = true, .file = true});
    if (!parsed) return kExitUsage;
    LinkSetup s(*parsed);
    if (const int failed = s.Connect()) return failed;
    if (!s.Engine().CheckZLType()) return kExitLinkError;
    if (const int failed = s.Run([&] { s.Engine().StartReading(); })) return failed;
    ConfigFiles files(s.config, s.settings);
    if (const FileResult saved = files.SaveConfigFileAs(parsed->file); !saved.Ok())
        return FileError(parsed->file, saved);
    return kExitOk;
}

// The backup is saved as `read` saves the controller.
std::string SaveCopy(const TIOBuffer& copy, const std::string& path) {
    ProgramSettings scratchSettings;
    Configuration saved;
    saved.image = copy;
    const FileResult result = ConfigFiles(saved, scratchSettings).SaveConfigFileAs(path);
    return result.Ok() ? std::string() : path + ": " + result.message;
}

// What the session's end means for the command: the programming's own link error has been printed.
int SessionExit(const SessionOutcome& outcome, CliLinkView& view) {
    if (const std::string failed = SessionEndText(lang::English, outcome, ". "); !failed.empty())
        view.Print("wexcli: " + failed);
    switch (outcome.end) {
    case SessionEnd::BackupNotRead:
    case SessionEnd::NotProgrammed:
    case SessionEnd::CheckNotRead: return kExitLinkError;
    case SessionEnd::BackupNotSaved: return kExitFileError;
    case SessionEnd::Programmed: return kExitOk;
    case SessionEnd::Checked: break;
    }
    const auto differences = CompareImages(outcome.expected, outcome.held);
    PrintDifferences(differences, std::cout);
    view.ShowLinkMessage(differences.empty() ? LinkMessage::ProgrammingDone : LinkMessage::NotConfirmed);
    return differences.empty() ? kExitOk : kExitDifferent;
}

// The file itself is left as it is: the compaction and the programming stamps stay in memory.
int ProgramCommand(const Args& args) {
    const auto parsed = ParseLinkArgs(args, {.txs = true, .slaves = true, .guards = true, .file = true});
    if (!parsed) return kExitUsage;
    if (!parsed->backup.empty() && CheckBackupPath(parsed->backup, parsed->file) != kExitOk) return kExitUsage;
    LinkSetup s(*parsed);
    ConfigFiles files(s.config, s.settings);
    if (const FileResult loaded = files.LoadConfigFile(parsed->file); !loaded.Ok())
        return FileError(parsed->file, loaded);
    const int used = CompactTransmitters(s.config.image);
    if (const int failed = s.Connect()) return failed;
    if (!s.Engine().CheckZLType()) return kExitLinkError;
    ShowNotices(s, used);
    ProgrammingSession session(s.Engine(), s.config.image);
    const ProgrammingTarget target{s.Engine().Caps(), s.settings.TXs, s.settings.Slaves};
    std::optional<SessionOutcome> outcome;
    const int ran = s.Run([&] {
        session.Start(
            used, target, {!parsed->backup.empty(), parsed->verify}, s.settings.Lang,
            [&](const TIOBuffer& copy) { return SaveCopy(copy, parsed->backup); },
            [&](const SessionOutcome& ended) { outcome = ended; });
    });
    return outcome ? SessionExit(*outcome, s.view) : ran;
}

// The controller is read as by `read`, and compared with what programming the file would have
// left in it; the file itself is neither compacted nor changed.
int VerifyCommand(const Args& args) {
    const auto parsed = ParseLinkArgs(args, {.txs = true, .slaves = true, .file = true});
    if (!parsed) return kExitUsage;
    LinkSetup s(*parsed);
    Configuration file;
    ConfigFiles files(file, s.settings);
    if (const FileResult loaded = files.LoadConfigFile(parsed->file); !loaded.Ok())
        return FileError(parsed->file, loaded);
    if (const int failed = s.Connect()) return failed;
    if (!s.Engine().CheckZLType()) return kExitLinkError;
    const ProgrammingTarget target{s.Engine().Caps(), s.settings.TXs, s.settings.Slaves};
    if (const int failed = s.Run([&] { s.Engine().StartReading(); })) return failed;
    const TIOBuffer& held = s.config.image;
    const auto differences = CompareImages(ProgrammedImage(file.image, held, target), held);
    PrintDifferences(differences, std::cout);
    if (!differences.empty()) return kExitDifferent;
    std::cout << "The Zorvalink holds " << parsed->file << ".\n";
    return kExitOk;
}

int SetClockCommand(const Args& args) {
    const auto parsed = ParseLinkArgs(args, {});
    if (!parsed) return kExitUsage;
    LinkSetup s(*parsed);
    if (const int failed = s.Connect()) return failed;
    return s.Run([&] { s.Engine().StartSettingClock(); });
}

}  // namespace wex::cli
