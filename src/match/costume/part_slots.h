// Which of the rig's slots belong to each costume part, and so are emptied when that part is taken off.
#pragma once

#include <string_view>
#include <vector>

#include "data/enums/costume_parts_type.h"

std::vector<std::string_view> SlotsOfPart(eCostumePartsType part);
