// wexcli read, program, verify and set-clock: the program's link engine on the serial port, without
// windows. Like the menu commands, each waits for the controller's status datagram and starts its
// operation, which the engine begins at the next one.
#include "app/cli/LinkCommands.h"

#include <QCoreApplication>
#include <functional>
#include <iostream>

#include "app/cli/CliLinkView.h"
#include "app/cli/LinkArgs.h"
#include "files/Compare.h"
#include "files/Wexfile.h"
#include "link/ProgrammedImage.h"
#include "link/LinkTexts.h"
#include "link/ProgrammingChecks.h"
#include "link/qt/LinkLoop.h"
#include "link/qt/SerialLink.h"
#include "model/TableOps.h"
#include "lang/Wexlang.h"

namespace wex::cli {
namespace {

constexpr int kQuietMs = 30'000;  // the engine's own 3.3 s time-out normally ends a silent link first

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

    // Waits until a status datagram of the controller has been answered.
    int Connect() {
        if (!Engine().PortOpen()) return Failed(port_ + ":" + lang::Serial(lang::English).PortNotResponding);
        if (!RunLinkUntil(link_, [this] { return Engine().LinkUp(); }, kQuietMs)) return NoAnswer();
        return kExitOk;
    }

    // Starts an operation and runs it to its end. What the engine left queued still goes out, the
    // end datagram 25 as well as the 250 that answers a bad frame. Errors shown while waiting for
    // the controller do not count against it.
    int Run(const std::function<void()>& start) {
        view.ForgetError();
        start();
        const bool ended = RunLinkUntil(
            link_, [this] { return Engine().operation() == Operation::Idle || !Engine().PortOpen(); }, kQuietMs);
        const bool portLost = !Engine().PortOpen();
        link_.ClosePort();
        if (!view.Error().empty()) return kExitLinkError;
        if (!ended || portLost) return NoAnswer();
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

    static inline int argc_ = 1;
    static inline char name_[] = "wexcli";
    static inline char* argv_[] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    std::string port_;
    SerialLink link_{config, settings, view};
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

// The file itself is left as it is: the compaction and the programming stamps stay in memory.
int ProgramCommand(const Args& args) {
    const auto parsed = ParseLinkArgs(args, {.txs = true, .slaves = true, .file = true});
    if (!parsed) return kExitUsage;
    LinkSetup s(*parsed);
    ConfigFiles files(s.config, s.settings);
    if (const FileResult loaded = files.LoadConfigFile(parsed->file); !loaded.Ok())
        return FileError(parsed->file, loaded);
    const int used = CompactTransmitters(s.config.image);
    if (const int failed = s.Connect()) return failed;
    if (!s.Engine().CheckZLType()) return kExitLinkError;
    ShowNotices(s, used);
    return s.Run([&] { s.Engine().StartProgramming(used); });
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
    return differences.empty() ? kExitOk : kExitDifferent;
}

int SetClockCommand(const Args& args) {
    const auto parsed = ParseLinkArgs(args, {});
    if (!parsed) return kExitUsage;
    LinkSetup s(*parsed);
    if (const int failed = s.Connect()) return failed;
    return s.Run([&] { s.Engine().StartSettingClock(); });
}

}  // namespace wex::cli
