// An ability as the player reads it, such as "Attack  +9" or "Dive rate  +5.0%".
#pragma once

#include <string>
#include <string_view>

struct UnitAbilityData;

// `percentFormat` is the number pattern of the kinds that are shown as percentages.
std::string AbilityLine(const UnitAbilityData& ability, std::string_view percentFormat);
