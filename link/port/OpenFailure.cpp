#include "link/port/OpenFailure.h"

namespace wex {

void TellOpenFailure(const OpenFailure& failure, LinkEngine& engine, LinkView& view, bool again) {
    if (!again) {
        view.Beep();
        if (failure.kind == OpenFailure::Kind::Refused) view.ShowPortError(failure.description);
    }
    if (failure.kind == OpenFailure::Kind::InUse)
        engine.SetPortTrouble(PortTrouble::InUse, failure.holder);
    else if (!again)
        engine.SetPortTrouble(PortTrouble::NotResponding);
}

}  // namespace wex
