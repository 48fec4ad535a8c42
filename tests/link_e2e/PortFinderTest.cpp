// The port list of the port menu and the search for the controller's port: found where a status
// datagram arrives, never where anything else does, and nothing ever sent on the way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSerialPortInfo>
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "link/Datagram.h"
#include "link/ItemTags.h"
#include "link/qt/PortFinder.h"
#include "tests/link_e2e/harness/ZlsimProcess.h"

namespace wex::e2e {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kListenMs = 1500;

// Runs the search over `ports` to its end.
void RunSearch(PortFinder& finder, const std::vector<PortEntry>& ports, int listenMs = kListenMs) {
    QEventLoop loop;
    QObject::connect(&finder, &PortFinder::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(listenMs * 4, &loop, &QEventLoop::quit);
    finder.Start(ports, listenMs);
    loop.exec();
}

TEST(PortFinder, FindsTheSimulatorMappedAsACablePort) {
    ZlsimProcess zlsim({"--interval", "200"});
    ProgramSettings settings;
    settings.ComDevice[2] = zlsim.Path().toStdString();
    const std::vector<PortEntry> ports = ListPorts(settings);
    ASSERT_GE(ports.size(), 4u);
    EXPECT_EQ(ports[2].device, zlsim.Path());
    EXPECT_TRUE(ports[2].mapped);

    PortFinder finder;
    int progressed = 0;
    QObject::connect(&finder, &PortFinder::Progress, [&] { ++progressed; });
    RunSearch(finder, ports);
    ASSERT_TRUE(finder.Found().has_value());
    EXPECT_EQ(finder.Found()->com, 3);
    EXPECT_EQ(finder.Found()->device, zlsim.Path());
    EXPECT_GE(finder.Listened(), 1);
    EXPECT_GE(progressed, 1);
    EXPECT_FALSE(finder.Running());

    // The port is free again for the link the moment the search ends.
    ChoosePort(settings, *finder.Found(), ports);
    EXPECT_EQ(settings.CablePort, 3);
    QSerialPort link(zlsim.Path());
    EXPECT_TRUE(link.open(QIODevice::ReadWrite));
}

// A pseudo-terminal the test talks on from the controller's side.
class Terminal {
public:
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pty");
        path_ = QString::fromLocal8Bit(ptsname(master_));
        // A raw line of its own, held open: the terminal never echoes what it is sent, also not in
        // the moment a port closes and puts back the settings it found.
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        termios line{};
        if (slave_ < 0 || tcgetattr(slave_, &line) != 0) throw std::runtime_error("no pty slave");
        cfmakeraw(&line);
        tcsetattr(slave_, TCSANOW, &line);
    }
    ~Terminal() {
        close(slave_);
        close(master_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    const QString& Path() const { return path_; }
    void Send(const Bytes& bytes) const {
        if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) ADD_FAILURE() << "write";
    }
    // Whatever the other side wrote to the terminal.
    Bytes Taken() const {
        Bytes taken;
        std::uint8_t buffer[256];
        for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) taken.insert(taken.end(), buffer, buffer + n);
        return taken;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

Bytes Frame(std::uint8_t type, std::uint8_t model = kModelLetter4) {
    TDataGram d;
    d.Begin(type, model, 240, 'B');
    const std::uint8_t clock[] = {26, 12, 25, 23, 30, 0};
    d.AddItem(tag::Clock, clock);
    const auto frame = d.Finish();
    return {frame.begin(), frame.end()};
}

Bytes Corrupted(Bytes frame, std::size_t at) {
    frame[at] ^= 0x5A;
    return frame;
}

struct LineCase {
    const char* name;
    Bytes bytes;  // sent again and again while the search listens
    bool found;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class Line : public testing::TestWithParam<LineCase> {};

TEST_P(Line, OnlyAValidStatusDatagramFindsThePortAndNothingIsSent) {
    const LineCase& c = GetParam();
    Terminal terminal;
    const PortEntry entry{2, terminal.Path(), {}, {}, true, false};

    PortFinder finder;
    QTimer sender;
    QObject::connect(&sender, &QTimer::timeout, [&] { terminal.Send(c.bytes); });
    QObject::connect(&finder, &PortFinder::Finished, &sender, &QTimer::stop);
    sender.start(100);
    RunSearch(finder, {entry});

    EXPECT_EQ(finder.Listened(), 1);
    EXPECT_EQ(finder.Found().has_value(), c.found);
    if (c.found) {
        EXPECT_EQ(*finder.Found(), entry);
    }
    EXPECT_EQ(terminal.Taken(), Bytes{});
}

const Bytes kStatus = Frame(datagram::Status);

INSTANTIATE_TEST_SUITE_P(
    PortFinder, Line,
    testing::Values(LineCase{"StatusDatagram", kStatus, true},
                    LineCase{"StatusOfAZorvalink3", Frame(datagram::Status, kModelLetter3), true},
                    LineCase{"Junk", {0x55, 0xAA, 0x00, 0xFF, 0x55, 0xAA, 0x00, 0xFF, 0x18, 0x50}, false},
                    LineCase{"StatusWithABadCheck", Corrupted(kStatus, kStatus.size() - 1), false},
                    LineCase{"StatusWithAWrongHeader", Corrupted(kStatus, 2), false},
                    LineCase{"StatusOfAnUnknownModel", Frame(datagram::Status, 0x51), false},
                    LineCase{"ReadyDatagram", Frame(datagram::Ready), false},
                    LineCase{"DataBlock", Frame(datagram::DataBlock1), false},
                    LineCase{"TransmissionError", Frame(datagram::TransmissionError), false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PortFinder, EndsAtOnceWhenNoPortCanBeOpened) {
    PortFinder finder;
    RunSearch(finder, {PortEntry{1, "/dev/no-such-port", {}, {}, true, false}, PortEntry{2, "", {}, {}, false, false}});
    EXPECT_EQ(finder.Listened(), 0);
    EXPECT_FALSE(finder.Found().has_value());
}

TEST(PortFinder, ListsCablePortsThenEveryOtherPortOfTheMachineOnce) {
    ProgramSettings settings;
    settings.ComDevice[1] = "/dev/pts/97";
    const std::vector<PortEntry> ports = ListPorts(settings);
    ASSERT_GE(ports.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        const PortEntry& p = ports[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(p.com, n);
        EXPECT_EQ(p.device.toStdString(), ComDeviceName(settings, n));
        EXPECT_EQ(p.mapped, n == 2);
    }
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const auto shown = std::count_if(ports.begin(), ports.end(), [&](const PortEntry& p) {
            return p.device == info.systemLocation() || p.device == info.portName();
        });
        EXPECT_EQ(shown, 1) << info.systemLocation().toStdString();
    }
    for (std::size_t i = 4; i < ports.size(); ++i) {
        EXPECT_EQ(ports[i].com, 0);
        EXPECT_TRUE(ports[i].present);
    }
}

TEST(PortFinder, DetailsNameTheDeviceAndWhatTheSystemSaysOfIt) {
    EXPECT_EQ(PortDetails({1, "/dev/ttyS0", {}, {}, false, false}), "/dev/ttyS0");
    EXPECT_EQ(PortDetails({0, "COM7", "USB Serial Port", "FTDI", false, true}), "COM7  (USB Serial Port, FTDI)");
    EXPECT_EQ(PortDetails({0, "COM8", "Prolific", "Prolific", false, true}), "COM8  (Prolific)");
}

struct ChoiceCase {
    const char* name;
    int chosenBefore;          // CablePort before the choice
    std::vector<PortEntry> ports;
    std::size_t pick;          // index into ports
    int com;                   // CablePort after
    std::array<std::string, 4> devices;  // the "Ports" setting after
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, KeepsThePortInTheSettings) {
    const ChoiceCase& c = GetParam();
    ProgramSettings settings;
    settings.CablePort = c.chosenBefore;
    for (const PortEntry& p : c.ports)
        if (p.mapped) settings.ComDevice[static_cast<std::size_t>(p.com - 1)] = p.device.toStdString();
    EXPECT_EQ(ChoosePort(settings, c.ports[c.pick], c.ports), c.com);
    EXPECT_EQ(settings.CablePort, c.com);
    EXPECT_EQ(settings.ComDevice, c.devices);
}

// COM n: present on the machine, mapped by the user, or neither.
PortEntry Com(int n, bool present, const char* mapped = nullptr) {
    return {n, mapped ? mapped : QString("/dev/ttyS%1").arg(n - 1), {}, {}, mapped != nullptr, present};
}
const PortEntry kUsb{0, "/dev/ttyUSB0", "USB Serial", "FTDI", false, true};

INSTANTIATE_TEST_SUITE_P(
    PortFinder, Choice,
    testing::Values(
        ChoiceCase{"ComPort", 0, {Com(1, true), Com(2, true), Com(3, false), Com(4, false)}, 1, 2, {}},
        ChoiceCase{"MappedComPort", 1, {Com(1, true), Com(2, false, "/dev/pts/4"), Com(3, false), Com(4, false)}, 1, 2,
                   {"", "/dev/pts/4", "", ""}},
        ChoiceCase{"BeyondTakesTheFirstUnusedCom", 0,
                   {Com(1, true), Com(2, false, "/dev/pts/4"), Com(3, false), Com(4, false), kUsb}, 4, 3,
                   {"", "/dev/pts/4", "/dev/ttyUSB0", ""}},
        ChoiceCase{"BeyondReplacesTheChosenWhenEveryComIsUsed", 4,
                   {Com(1, true), Com(2, false, "/dev/pts/4"), Com(3, true), Com(4, false, "/dev/pts/5"), kUsb}, 4, 4,
                   {"", "/dev/pts/4", "", "/dev/ttyUSB0"}},
        ChoiceCase{"BeyondTakesComOneWhenEveryComIsUsedAndNoneChosen", 0,
                   {Com(1, true), Com(2, true), Com(3, true), Com(4, true), kUsb}, 4, 1,
                   {"/dev/ttyUSB0", "", "", ""}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace wex::e2e
