#pragma once
// The controller's side of the protocol: it answers the program's datagrams from its image and
// clock, one exchange (read or programming) at a time.
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "link/Datagram.h"
#include "tools/zlsim/ControllerImage.h"
#include "tools/zlsim/Fault.h"
#include "tools/zlsim/SimClock.h"

namespace zlsim {

class Controller {
public:
    using Notify = std::function<void(const std::string& event)>;
    // `programmed` runs when a programming has ended, before it is reported. With `readyAfterEnd`
    // the end datagram 25 is answered with 120 like the others.
    Controller(const Identity& id, wex::TIOBuffer& image, SimClock& clock, Notify notify,
               std::function<void()> programmed, bool readyAfterEnd = false);

    // The answer to one complete datagram from the program, or nullptr when none is due. It is
    // left unfinished so that a fault can still add to it.
    wex::TDataGram* Receive(std::span<const std::uint8_t> frame);
    wex::TDataGram& Status();
    wex::TDataGram& TransmissionError();  // datagram 250
    // A ready answer 120 or a data block 111..116 of the image, as if asked for; nullptr for any
    // other type. The exchange running, if any, is left as it is.
    wex::TDataGram* Unasked(std::uint8_t type);

    // Bytes of an answer that went out, for the account of the exchange.
    void Sent(std::size_t bytes);
    bool InExchange() const { return exchange_ != Exchange::None; }
    Phase CurrentPhase() const { return exchange_ == Exchange::Programming ? Phase::Program : Phase::Read; }
    int AnswersSent() const { return answers_; }
    // The program has given up, or stays silent: back to sending status datagrams.
    void Abandon();

private:
    enum class Exchange { None, Reading, ReadEnding, Programming };

    wex::TDataGram* ReadRequest(std::size_t bytes);
    wex::TDataGram* NextReadBlock();
    wex::TDataGram* Store(std::span<const std::uint8_t> frame);
    wex::TDataGram* EndProgramming();
    wex::TDataGram& Ready();
    void SetClock(std::span<const std::uint8_t> frame);
    void Begin(Exchange exchange, std::size_t requestBytes);
    void End(const char* what);

    Identity id_;
    wex::TIOBuffer& image_;
    SimClock& clock_;
    Notify notify_;
    std::function<void()> programmed_;
    bool readyAfterEnd_;
    wex::TDataGram out_;
    wex::TDataGram in_;
    Exchange exchange_ = Exchange::None;
    int nextBlock_ = 0;
    int answers_ = 0;
    std::size_t bytesIn_ = 0, bytesOut_ = 0;
};

}  // namespace zlsim
