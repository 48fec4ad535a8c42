#include "tools/zlsim/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>

namespace zlsim {

const char* const kHelpText = R"(usage: zlsim [options]
       zlsim --help | --version

A Zorvalink controller on a pseudo-terminal. The first line on standard output is the
path of the terminal's slave side: open it as the serial port (e.g. as the device of COM1,
key "Com1" of section "Ports" in WEX5.INI, or wexcli --port).
Then one line per event: "read done: in=N out=M bytes", "programmed: in=N out=M bytes",
"read abandoned: ...", "programming abandoned: ...", "clock set: YYYY-MM-DD hh:mm:ss",
"stored wrong: datagram N",
"saved FILE", "fault scheduled: FAULT", "unplugged", "plugged PATH", "error: ...". In and out count the datagram
bytes of the exchange, from the program's first request to its last datagram.

Controller:
  --type 3|4               controller type: model letter N (3) or P (4); default 4
  --version-number N       firmware version number; default 240 for type 4, 140 for type 3
  --version-letter C       firmware version letter; default B. A lower-case letter takes
                           5 acknowledgement transmitters, A or a lacks the newest settings
  --clock YYYY-MM-DDThh:mm:ss   start the controller clock there (default: the host clock)
  --ready-after-end        answer the end of a programming (datagram 25) with a ready
                           datagram 120, as the datagrams before it
Image:
  --load FILE.wex          start from this configuration (default: a new one)
  --fill N                 give transmitters 1..N codes, numbers and beds, in the form the
                           controller stores them (a read brings them back unchanged)
  --save FILE.wex          save the image after each programming and at the end
Timing:
  --interval MS            status datagram every MS while no exchange runs; default 1000
  --baud B                 pace the line at B baud, 10 bits a byte, both directions; default
                           0 (no pacing)
  --delay MS               wait MS before each answer; default 0
  --session-timeout MS     an exchange whose program stays silent for MS is abandoned;
                           default 1000
  --silence MS             how long the silence fault keeps zlsim quiet; default 4000
Terminal:
  --link PATH              also reach the terminal as PATH (a symbolic link, removed at the end)
Other:
  --help                   print this text and end
  --version                print zlsim's version and end
Faults (--fault FAULT, repeatable; each fires once):
  FAULT is KIND, KIND@N, KIND@read:N or KIND@prog:N:
    KIND        the next datagram zlsim sends
    KIND@N      the Nth datagram zlsim sends from now on, status datagrams included
    read:N      the Nth datagram of a read (1 = block 111, 2..4 = the transmitter blocks
                112..114, 5 = block 116, 6 = the end 115)
    prog:N      the Nth answer 120 of a programming (1 = the answer to datagram 20,
                2 = to 21, 3.. = to the datagrams 22)
  KIND is one of:
    crc           the check is wrong                 (the program: CRC Error, then its 250)
    silence       nothing is sent, not even status datagrams, for --silence MS
    nak250        datagram 250 is sent instead and the exchange ends
    unknown-item  an item of unknown tag 0x69 is added (a data block is then refused)
    bad-length    the length field says 3000
    noise         8 junk bytes go first, 20 ms before the datagram
    wrong-header  the marker byte is 0x03 (the program drops the datagram)
    store-wrong   the block this answer 120 acknowledges is stored with its first value
                  changed (past the entry number); the answer itself goes out unharmed.
                  Plain store-wrong is store-wrong@prog:3: transmitter 1's code of the
                  next programming
  A datagram 250 from the program ends the exchange: zlsim does not send again, since the
  program has already given up. A datagram from the program that fails its check is
  answered with 250.
Standard input, one command a line:
  fault FAULT    schedule a fault as above
  save FILE      save the image now
  set NAME N     set the number NAME of the image (named as by wexcli dump, e.g.
                 Transmitters[3].Room) to N; answers "set NAME N" or "error: ..."
  send TYPE      send a datagram nobody asked for: 120 (ready) or a read block 111..116
                 of the image
  unplug MS      pull the line out for MS, as a USB adapter unplugged: the terminal and
                 its --link go (the program sees a hang-up), an exchange under way is lost,
                 the image stays. Then a new terminal comes, under the same --link; answers
                 "unplugged", later "plugged PATH"
  quit           end (saving as --save says)
)";

namespace {

int Number(const std::string& name, const std::string& text, int min, int max) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < min || n > max)
        throw std::invalid_argument(name + " " + text);
    return n;
}

wex::CivilDateTime ClockArgument(const std::string& text) {
    wex::CivilDateTime c;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &c.year, &c.month, &c.day, &c.hour, &c.minute, &c.second,
                    &tail) != 6 ||
        !wex::IsValidTime(c.hour, c.minute, c.second) || c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31)
        throw std::invalid_argument("--clock " + text);
    return c;
}

using Setter = std::function<void(Options&, const std::string&)>;

const std::map<std::string, Setter>& Setters() {
    static const std::map<std::string, Setter> setters = {
        {"--type", [](Options& o, const std::string& v) { o.id.type = Number("--type", v, 3, 4); }},
        {"--version-number",
         [](Options& o, const std::string& v) {
             o.id.versionNumber = static_cast<std::uint8_t>(Number("--version-number", v, 0, 255));
         }},
        {"--version-letter",
         [](Options& o, const std::string& v) {
             if (v.size() != 1) throw std::invalid_argument("--version-letter " + v);
             o.id.versionLetter = static_cast<std::uint8_t>(v[0]);
         }},
        {"--clock", [](Options& o, const std::string& v) { o.clock = ClockArgument(v); }},
        {"--load", [](Options& o, const std::string& v) { o.load = v; }},
        {"--fill", [](Options& o, const std::string& v) { o.fill = Number("--fill", v, 0, wex::kTransmitterCount); }},
        {"--save", [](Options& o, const std::string& v) { o.save = v; }},
        {"--link", [](Options& o, const std::string& v) { o.link = v; }},
        {"--interval", [](Options& o, const std::string& v) { o.intervalMs = Number("--interval", v, 1, 600000); }},
        {"--baud", [](Options& o, const std::string& v) { o.baud = Number("--baud", v, 0, 4000000); }},
        {"--delay", [](Options& o, const std::string& v) { o.delayMs = Number("--delay", v, 0, 600000); }},
        {"--session-timeout",
         [](Options& o, const std::string& v) { o.sessionTimeoutMs = Number("--session-timeout", v, 1, 600000); }},
        {"--silence", [](Options& o, const std::string& v) { o.silenceMs = Number("--silence", v, 0, 600000); }},
        {"--fault",
         [](Options& o, const std::string& v) {
             const auto fault = ParseFault(v);
             if (!fault) throw std::invalid_argument("--fault " + v);
             o.faults.push_back(*fault);
         }},
    };
    return setters;
}

// The options that take no value.
struct Flag {
    const char* name;
    bool Options::*field;
};
constexpr Flag kFlags[] = {
    {"--help", &Options::help}, {"--version", &Options::version}, {"--ready-after-end", &Options::readyAfterEnd}};

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    bool versionGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return args[i] == f.name; });
        if (flag != std::end(kFlags)) {
            options.*flag->field = true;
            continue;
        }
        const auto setter = Setters().find(args[i]);
        if (setter == Setters().end() || i + 1 == args.size()) throw std::invalid_argument(args[i]);
        versionGiven = versionGiven || args[i] == "--version-number";
        setter->second(options, args[++i]);
    }
    if (!versionGiven) options.id.versionNumber = options.id.type == 3 ? 140 : 240;
    return options;
}

}  // namespace zlsim
