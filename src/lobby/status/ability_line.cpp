/*
 * Joins a translated name and a value, with the ability's type choosing both the text key and the
 * number format.
 */
#include "lobby/status/ability_line.h"

#include "data/gstring.h"
#include "data/tables/unit_rows.h"
#include "engine/core/text_format.h"

std::string AbilityLine(const UnitAbilityData& ability, std::string_view percentFormat) {
    using enum eStatusAndAiRateType;
    const eStatusAndAiRateType type = ability.StatusType;
    // Relies on the order of the enum: every type up to STATUS_SPD counts as a stat.
    const bool isStat = type <= STATUS_SPD;
    const bool isPlainNumber = isStat || type == AIRATE_PAINT || type == AIRATE_PAINT_ATK;

    const std::string key = isStat ? NameOf(ability.PositionType) + "_" + NameOf(type) : NameOf(type);
    // With the pattern "F1", 0.05 becomes "5.0%".
    const std::string value = isPlainNumber ? FormatNumber(ability.StatusValue)
                                            : FormatNumber(ability.StatusValue * 100, percentFormat) + "%";
    return GString::Get(key) + "  +" + value;
}
