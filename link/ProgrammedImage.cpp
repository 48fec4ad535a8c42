// The programming datagrams are built by the same functions the programming uses, and parsed by
// the same function a read uses, so the projection cannot drift from either.
#include "link/ProgrammedImage.h"

#include <algorithm>

#include "link/Protocol.h"
#include "model/TableOps.h"

namespace wex {
namespace {

class Projection {
public:
    Projection(const TIOBuffer& held, const ProgrammingTarget& target) : image(held), target_(target) {}

    TDataGram& Begin(std::uint8_t type) {
        datagram_.Begin(type, ModelLetter(target_.caps.typeZL));
        return datagram_;
    }
    // The controller stores the datagram as it stores it when programmed.
    void Deliver() {
        datagram_.Finish();
        ParseDatagram(datagram_, image);
    }

    TIOBuffer image;

private:
    const ProgrammingTarget& target_;
    TDataGram datagram_;
};

}  // namespace

TIOBuffer ProgrammedImage(const TIOBuffer& file, const TIOBuffer& held, const ProgrammingTarget& target) {
    TIOBuffer sent = file;
    const int used = CompactTransmitters(sent);
    Projection p(held, target);

    AddGeneralItems(p.Begin(datagram::General), sent, target.caps, used);
    p.Deliver();
    const int txs = std::min(target.txs, kTransmitterCount);
    for (int next = 1; next <= txs; next += datagram::kTransmittersPerDatagram) {
        TDataGram& d = p.Begin(datagram::Transmitters);
        for (int i = 0; i < datagram::kTransmittersPerDatagram; ++i) AddTransmitterItem(d, sent, next + i);
        p.Deliver();
    }
    AddQuitItems(p.Begin(datagram::Quits), sent, target.caps.quitEntries());
    p.Deliver();
    AddSlaveItem(p.Begin(datagram::SlavesLow), sent, 1);
    p.Deliver();
    if (target.slaves == kSlaveCount) {
        AddSlaveItem(p.Begin(datagram::SlavesHigh), sent, 2);
        p.Deliver();
    }
    return p.image;
}

}  // namespace wex
