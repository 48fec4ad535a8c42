#pragma once
// Who holds a serial port, where the system tells: the lock file serial programs leave in the
// system's lock folder, else a process the system lists with the device open (Linux's /proc).
// Nobody is named where neither exists, as on Windows.
#include <string>

namespace wex {

// "name (PID n)", "PID n", or empty when the holder cannot be told.
std::string PortHolder(const std::string& device);

#ifndef _WIN32
// Process `pid` as PortHolder names it; `name` when the system does not tell the program's name.
std::string DescribedProcess(long pid, std::string name);
#endif

}  // namespace wex
