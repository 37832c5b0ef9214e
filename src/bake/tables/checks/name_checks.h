// The texts, sprites, sounds and effects that the tables name must exist.
#pragma once

#include "bake/tables/checks/checker.h"
#include "bake/texts/text_file.h"

namespace bake {

void CheckTextKeys(Checker& check, const TextFile& english);
void CheckResourceNames(Checker& check, const Path& resources);

}  // namespace bake
