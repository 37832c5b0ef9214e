// What the profile, the device settings and team snapshots have in common when they are read back from JSON.
#pragma once

#include <string_view>

#include "engine/core/strings.h"

// An empty text and the JSON literal null both stand for no record.
inline bool HoldsNoRecord(std::string_view json) { return Trim(json).empty() || Trim(json) == "null"; }

// Copies the text stored under `key` to the first free key of "KEY_Damaged1", "KEY_Damaged2" and so on, where no
// save overwrites it, and warns. A text that an earlier launch has kept is not copied again.
void KeepDamagedText(std::string_view key, std::string_view fault);
// The same for any text, under "KEY_" and `kind` followed by a number; answers that key.
std::string KeepText(std::string_view key, std::string_view kind, std::string_view text);
