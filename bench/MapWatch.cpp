#include "bench/MapWatch.h"

#include <X11/Xlib.h>
#include <poll.h>

namespace bench {
namespace {

Display* Of(void* display) { return static_cast<Display*>(display); }

}  // namespace

MapWatch::MapWatch() : display_(XOpenDisplay(nullptr)) {
    if (display_) XSelectInput(Of(display_), DefaultRootWindow(Of(display_)), SubstructureNotifyMask);
}

MapWatch::~MapWatch() {
    if (display_) XCloseDisplay(Of(display_));
}

void MapWatch::Drain() { XSync(Of(display_), True); }

double MapWatch::WaitForMap(std::chrono::steady_clock::time_point start, std::chrono::seconds limit) {
    using Clock = std::chrono::steady_clock;
    pollfd fd{ConnectionNumber(Of(display_)), POLLIN, 0};
    while (Clock::now() - start < limit) {
        while (XPending(Of(display_))) {
            XEvent event;
            XNextEvent(Of(display_), &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return std::chrono::duration<double>(Clock::now() - start).count();
        }
        poll(&fd, 1, 20);
    }
    return -1;
}

}  // namespace bench
