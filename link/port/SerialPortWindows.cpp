#include <windows.h>

#include <cctype>
#include <chrono>
#include <list>

#include "link/port/SerialPort.h"
#include "model/WideText.h"

namespace wex {
namespace {

constexpr DWORD kBufferSize = 4096;

std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length ? Narrow(CP_UTF8, std::wstring_view(text, length)).value_or("") : "";
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : message;
}

OpenFailure Refused(DWORD error) { return {OpenFailure::Kind::Refused, {}, SystemMessage(error)}; }

// Windows refuses a port another program has open as access denied; Wine one that a program of
// the host holds exclusively as a lock violation.
OpenFailure FailureOfOpen(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return {OpenFailure::Kind::NotThere, {}, {}};
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return {OpenFailure::Kind::InUse, {}, {}};
    default: return Refused(error);
    }
}

bool ConfigureLine(HANDLE port) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!SetupComm(port, kBufferSize, kBufferSize) || !GetCommState(port, &dcb)) return false;
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fAbortOnError = FALSE;
    // No time-outs: a read ends when it has all the bytes it asked for, a write when it is written.
    COMMTIMEOUTS timeouts{};
    return SetCommState(port, &dcb) && SetCommTimeouts(port, &timeouts) &&
           PurgeComm(port, PURGE_RXCLEAR | PURGE_TXCLEAR);
}

// One overlapped operation and the bytes it reads or writes, which must stay put until it ends.
struct Transfer {
    OVERLAPPED overlapped{};
    std::vector<std::uint8_t> bytes;
    Transfer() { overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~Transfer() { CloseHandle(overlapped.hEvent); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

}  // namespace

// The wait for bytes is a read of one byte, which ends when it comes; what came with it is then in
// the input queue and read at once. (A read that ends at the first byte of many, through the
// time-outs, never ends under Wine when it is overlapped.)
struct SerialPort::System {
    HANDLE port = INVALID_HANDLE_VALUE;
    bool gone = false;
    bool reading = false;
    Transfer read;
    std::list<Transfer> writes;  // in the order they were made

    bool StartRead() {
        read.bytes.resize(1);
        ResetEvent(read.overlapped.hEvent);
        if (!ReadFile(port, read.bytes.data(), 1, nullptr, &read.overlapped) && GetLastError() != ERROR_IO_PENDING)
            return false;
        reading = true;
        return true;
    }

    // The bytes waiting in the input queue, which a read takes without waiting.
    bool TakeQueued(std::vector<std::uint8_t>& into) {
        DWORD errors = 0;
        COMSTAT status{};
        if (!ClearCommError(port, &errors, &status)) return false;
        if (status.cbInQue == 0) return true;
        Transfer queued;
        queued.bytes.resize(status.cbInQue);
        DWORD n = 0;
        if (!ReadFile(port, queued.bytes.data(), status.cbInQue, nullptr, &queued.overlapped) &&
            GetLastError() != ERROR_IO_PENDING)
            return false;
        if (!GetOverlappedResult(port, &queued.overlapped, &n, TRUE)) return false;
        into.insert(into.end(), queued.bytes.begin(), queued.bytes.begin() + n);
        return true;
    }

    // Takes the bytes of a read that has ended, if it has; false when it failed, which an adapter
    // pulled out makes it do (access denied, bad command, device removed, operation aborted).
    bool FinishRead(std::vector<std::uint8_t>& into) {
        DWORD n = 0;
        if (!GetOverlappedResult(port, &read.overlapped, &n, FALSE)) {
            if (GetLastError() == ERROR_IO_INCOMPLETE) return true;
            reading = false;
            return false;
        }
        reading = false;
        into.insert(into.end(), read.bytes.begin(), read.bytes.begin() + n);
        return TakeQueued(into);
    }

    // Forgets the writes that have ended; a failed one means the port has gone.
    void ReapWrites() {
        while (!writes.empty()) {
            DWORD n = 0;
            if (!GetOverlappedResult(port, &writes.front().overlapped, &n, FALSE)) {
                if (GetLastError() == ERROR_IO_INCOMPLETE) return;
                gone = true;
            }
            writes.pop_front();
        }
    }

    // Waits for the queued writes for at most `ms`, then abandons what is left.
    void End(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (Transfer& write : writes) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            if (WaitForSingleObject(write.overlapped.hEvent, left > 0 ? static_cast<DWORD>(left) : 0) != WAIT_OBJECT_0)
                break;
        }
        CancelIo(port);
        DWORD n = 0;
        if (reading) GetOverlappedResult(port, &read.overlapped, &n, TRUE);
        for (Transfer& write : writes) GetOverlappedResult(port, &write.overlapped, &n, TRUE);
        writes.clear();
        reading = false;
        CloseHandle(port);
        port = INVALID_HANDLE_VALUE;
    }
};

SerialPort::SerialPort() : system_(std::make_unique<System>()) {}
SerialPort::~SerialPort() { Close(0); }

std::string SerialDevicePath(const std::string& name) {
    if (name.size() < 4 || name.size() > 6) return name;
    const auto upper = [&](std::size_t i) { return std::toupper(static_cast<unsigned char>(name[i])); };
    if (upper(0) != 'C' || upper(1) != 'O' || upper(2) != 'M' || name[3] == '0') return name;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return name;
        number = number * 10 + (name[i] - '0');
    }
    return number >= 1 && number <= 256 ? "\\\\.\\" + name : name;
}

// Opened for this program alone: another that has it open makes the open fail.
std::optional<OpenFailure> SerialPort::Open(const std::string& device) {
    Close(0);
    System& s = *system_;
    const std::wstring path = Widen(CP_UTF8, SerialDevicePath(device));
    const HANDLE port = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OVERLAPPED, nullptr);
    if (port == INVALID_HANDLE_VALUE) return FailureOfOpen(GetLastError());
    if (!ConfigureLine(port)) {
        const DWORD error = GetLastError();
        CloseHandle(port);
        return Refused(error);
    }
    s.port = port;
    s.gone = false;
    return std::nullopt;
}

bool SerialPort::IsOpen() const { return system_->port != INVALID_HANDLE_VALUE; }

void SerialPort::Close(int drainMs) {
    if (IsOpen()) system_->End(drainMs);
}

void SerialPort::Write(std::span<const std::uint8_t> bytes) {
    System& s = *system_;
    if (!IsOpen() || s.gone || bytes.empty()) return;
    Transfer& write = s.writes.emplace_back();
    write.bytes.assign(bytes.begin(), bytes.end());
    if (!WriteFile(s.port, write.bytes.data(), static_cast<DWORD>(write.bytes.size()), nullptr, &write.overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        s.writes.pop_back();
        s.gone = true;
    }
}

// A read that has already ended holds bytes that came before the discard: they go too.
void SerialPort::DiscardInput() {
    System& s = *system_;
    if (!IsOpen()) return;
    PurgeComm(s.port, PURGE_RXCLEAR);
    if (!s.reading || !HasOverlappedIoCompleted(&s.read.overlapped)) return;
    std::vector<std::uint8_t> dropped;
    if (!s.FinishRead(dropped)) s.gone = true;
}

SerialPort::Received SerialPort::Receive(std::vector<std::uint8_t>& into, int timeoutMs) {
    System& s = *system_;
    if (!IsOpen()) return Received::Gone;
    s.ReapWrites();
    if (!s.gone && !s.reading && !s.StartRead()) s.gone = true;
    if (s.gone) return Received::Gone;
    if (WaitForSingleObject(s.read.overlapped.hEvent, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0)
        return Received::Quiet;
    const std::size_t before = into.size();
    if (!s.FinishRead(into)) s.gone = true;
    if (into.size() > before) return Received::Bytes;
    return s.gone ? Received::Gone : Received::Quiet;
}

}  // namespace wex
