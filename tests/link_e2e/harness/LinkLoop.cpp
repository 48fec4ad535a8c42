#include "tests/link_e2e/harness/LinkLoop.h"

#include <QEventLoop>
#include <QTimer>

#include "link/qt/SerialLink.h"

namespace wex {

bool RunLinkUntil(SerialLink& link, const std::function<bool()>& done, int quietMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    int progress = link.Engine().ProgressCount();
    QObject::connect(&link, &SerialLink::LinkEvent, &loop, [&] {
        if (done()) {
            loop.quit();
        } else if (link.Engine().ProgressCount() != progress) {
            progress = link.Engine().ProgressCount();
            quiet.start(quietMs);
        }
    });
    quiet.start(quietMs);
    loop.exec();
    return done();
}

}  // namespace wex
