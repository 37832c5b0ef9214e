// Stands in for a phone's unique identifier.
#pragma once

#include <string>

// Random, made once for each data folder and kept in its preferences, where no logout touches it.
std::string DeviceId();
