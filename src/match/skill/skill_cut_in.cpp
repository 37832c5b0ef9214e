#include "match/skill/skill_cut_in.h"

#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "data/data_manager_qd.h"
#include "engine/widgets/image.h"
#include "match/ball/ball.h"
#include "match/game_template.h"
#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(SkillCutIn);

void SkillCutIn::OnEnable() {
    const GameTemplate* game = GameManager::Instance().game();
    const Human* striker = game ? game->ball().skillHuman.Get() : nullptr;
    if (!striker) return;

    const UnitData& unit = DataManagerQD::GetTable<UnitData>().At(striker->idx);
    imgIllust->sprite = ResourceManager::Instance().LoadSprite("Texture/Unit/Illust/" + unit.Illust);
    Owner().SetScale({striker->TowardsNet(), 1});
}

}  // namespace InGame
