#pragma once
// Who holds a serial port, where the system tells: the lock file serial programs leave in the
// system's lock folder (its first line the holder's process number), else a process the system
// lists with the device open (Linux's /proc). Nobody is named where neither exists, as on Windows.
#include <QString>

namespace wex {

// "name (PID n)", "PID n", or empty when the holder cannot be told.
QString PortHolder(const QString& device);

}  // namespace wex
