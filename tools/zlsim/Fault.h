#pragma once
// Faults zlsim injects into what it sends, each once, at a chosen datagram.
#include <optional>
#include <string>
#include <vector>

namespace zlsim {

enum class FaultKind { Crc, Silence, Nak250, UnknownItem, BadLength, Noise, WrongHeader, StoreWrong };

// Where a datagram zlsim sends belongs: a status datagram, or an answer within a read or a
// programming exchange.
enum class Phase { Status, Read, Program };

struct Fault {
    FaultKind kind;
    std::optional<Phase> phase;  // none: counts every datagram sent
    int n = 1;                   // the nth datagram (of the phase), counting from 1
};

// "KIND", "KIND@N", "KIND@read:N" or "KIND@prog:N"; nothing when malformed. A plain "store-wrong"
// means "store-wrong@prog:3": the first block of transmitters of the next programming.
std::optional<Fault> ParseFault(const std::string& text);

// The faults still to fire, with their counters.
class FaultSchedule {
public:
    void Add(const Fault& fault);
    // Called for every datagram about to be sent; `nthInPhase` counts from 1 within the exchange.
    std::optional<FaultKind> Take(Phase phase, int nthInPhase);

private:
    struct Pending {
        Fault fault;
        int seen = 0;  // datagrams counted since it was added (for faults without a phase)
    };
    std::vector<Pending> pending_;
};

}  // namespace zlsim
