// Where the baked resources are, found from the program's own place so that a build and an installed copy both run
// from anywhere.
#pragma once

#include <string>

std::string ResourceFolder();
