// What the profile, the device settings and team snapshots have in common when they are read back from JSON.
#pragma once

#include <string_view>

#include "engine/core/strings.h"

// An empty text and the JSON literal null both stand for no record.
inline bool HoldsNoRecord(std::string_view json) { return Trim(json).empty() || Trim(json) == "null"; }
