// The programming datagrams are built by the same functions the programming uses, and parsed by
// the same function a read uses, so the projection cannot drift from either.
#include "link/ProgrammedImage.h"

#include <algorithm>

#include "model/TableOps.h"

namespace wex {
namespace {

constexpr int kRecordsPerDatagram = 4;
constexpr int kQuitEntriesLowerCase = 5;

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

    AddGeneralItems(p.Begin(21), sent, target.caps, used);
    p.Deliver();
    const int txs = std::min(target.txs, kTransmitterCount);
    for (int next = 1; next <= txs; next += kRecordsPerDatagram) {
        TDataGram& d = p.Begin(22);
        for (int i = 0; i < kRecordsPerDatagram; ++i) AddTransmitterItem(d, sent, next + i);
        p.Deliver();
    }
    AddQuitItems(p.Begin(23), sent, target.caps.lowerCaseLetter() ? kQuitEntriesLowerCase : kQuitTransmitterCount);
    p.Deliver();
    AddSlaveItem(p.Begin(24), sent, 1);
    p.Deliver();
    if (target.slaves == kSlaveCount) {
        AddSlaveItem(p.Begin(26), sent, 2);
        p.Deliver();
    }
    return p.image;
}

}  // namespace wex
