#pragma once
// Images as .wex files for the end-to-end tests.
#include <string>

#include "model/IOBuffer.h"
#include "tests/link_e2e/harness/CarriedImage.h"

namespace wex::e2e {

// A .wex file of the image, and the image of a .wex file; both fail the test when they cannot.
void SaveImage(const TIOBuffer& image, const std::string& path);
TIOBuffer LoadImage(const std::string& path);

}  // namespace wex::e2e
