#pragma once
// The wait cursor for the length of a scope.
#include <QCursor>
#include <QGuiApplication>

namespace wex {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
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
