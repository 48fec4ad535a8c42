// The device a port name opens on Windows: COM1 to COM256 through the device namespace, which a
// port above COM9 needs; anything else as given.
#include <gtest/gtest.h>

#include "link/port/SerialPort.h"

namespace wex {
namespace {

TEST(SerialDevicePath, ComPortsGoThroughTheDeviceNamespace) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"COM1", "\\\\.\\COM1"},   {"COM9", "\\\\.\\COM9"},     {"COM12", "\\\\.\\COM12"},
        {"com3", "\\\\.\\com3"},   {"COM256", "\\\\.\\COM256"}, {"COM257", "COM257"},
        {"COM0", "COM0"},          {"COM01", "COM01"},          {"COM", "COM"},
        {"COM1x", "COM1x"},        {"\\\\.\\COM5", "\\\\.\\COM5"}, {"LPT1", "LPT1"},
    };
    for (const auto& c : cases) EXPECT_EQ(SerialDevicePath(c.name), c.path) << c.name;
}

}  // namespace
}  // namespace wex
