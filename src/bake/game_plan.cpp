/*
 * Collects the work of all steps in one Plan, each step adding its own entries.
 */
#include "bake/game_plan.h"

#include "bake/steps/athlete_step.h"
#include "bake/steps/copy_step.h"
#include "bake/steps/flag_step.h"
#include "bake/steps/sound_step.h"
#include "bake/steps/sprite_name_step.h"
#include "bake/steps/sprite_step.h"
#include "bake/steps/table_step.h"
#include "bake/steps/text_step.h"
#include "bake/steps/word_list_step.h"

namespace bake {

Plan PlanGame(const Path& content) {
    // Normalizing works on the text of the path alone, so "a/../content" and "content" give the
    // same plan folder.
    Plan plan(content.lexically_normal());
    // Jobs start in this order, so the slow ones come first.
    PlanAthletes(plan);
    PlanSprites(plan);
    PlanFlags(plan);
    PlanSounds(plan);
    PlanTables(plan);
    PlanTexts(plan);
    PlanWordList(plan);
    PlanCopies(plan);
    PlanSpriteNameCheck(plan);
    return plan;
}

}  // namespace bake
