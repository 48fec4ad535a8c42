#pragma once
// Watches the X display for top-level windows being mapped. Kept apart from Qt: Xlib's macros
// (Bool, Status, None ...) clash with Qt's headers.
#include <chrono>

namespace bench {

class MapWatch {
public:
    MapWatch();  // on $DISPLAY
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool Open() const { return display_ != nullptr; }
    // Forgets the windows mapped so far.
    void Drain();
    // Seconds from `start` to the next top-level window mapped, or a negative value after `limit`.
    double WaitForMap(std::chrono::steady_clock::time_point start, std::chrono::seconds limit);

private:
    void* display_;
};

}  // namespace bench
