#pragma once
// The command line's serial port: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control,
// DTR and RTS on, opened for this program alone. Nothing it does blocks: writes are queued and go
// out while the caller waits for bytes, so the link's timer is never held up. One implementation
// per system: termios and poll on POSIX (SerialPortPosix.cpp), overlapped Win32 I/O on Windows
// (SerialPortWindows.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "link/port/OpenFailure.h"

namespace wex {

class SerialPort {
public:
    enum class Received {
        Bytes,  // bytes were appended
        Quiet,  // nothing came in the time given
        Gone,   // the device went away: a terminal hung up, an adapter pulled out
    };

    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // nullopt once open; a port already open is closed first.
    std::optional<OpenFailure> Open(const std::string& device);
    bool IsOpen() const;
    // What is still queued goes out first, for at most `drainMs`.
    void Close(int drainMs);

    void Write(std::span<const std::uint8_t> bytes);
    void DiscardInput();
    // Waits at most `timeoutMs` for bytes, sending what is queued meanwhile.
    Received Receive(std::vector<std::uint8_t>& into, int timeoutMs);

private:
    struct System;
    std::unique_ptr<System> system_;
};

// The device a port name opens: on Windows COM1..COM256 as "\\.\COMn", which is how a port above
// COM9 must be named; any other name, and every name elsewhere, as given.
std::string SerialDevicePath(const std::string& name);

}  // namespace wex
