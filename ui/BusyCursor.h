#pragma once
// The wait cursor for the length of a scope.
#include <QApplication>

namespace wex {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Runs `operation` under the wait cursor; the normal cursor is back before its result is used.
template <class Operation>
auto WhileBusy(Operation operation) {
    BusyCursor busy;
    return operation();
}

}  // namespace wex
