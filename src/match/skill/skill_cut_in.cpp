/*
 * Each time the band is enabled, it reads the striker from the match ball, fills in the
 * illustration and name from the unit's row, and picks the side to show them on. The ball's
 * skillHuman therefore has to be set before the casting effect appears.
 */
#include "match/skill/skill_cut_in.h"

#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "match/ball/ball.h"
#include "match/game_template.h"
#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(SkillCutIn);

namespace {

// The share of the screen's width that the illustration covers from its side.
constexpr float kFigureReach = 0.4f;

}  // namespace

void SkillCutIn::Fields(FieldVisitor& field) {
    field("imgIllust", imgIllust);
    field("lblName", lblName);
}

void SkillCutIn::OnEnable() {
    const GameTemplate* game = GameManager::Instance().game();
    const Human* striker = game ? game->ball().skillHuman.Get() : nullptr;
    // Without a game or a striker the band keeps its earlier content and side.
    if (!striker) return;

    const UnitData& unit = DataManagerQD::GetTable<UnitData>().At(striker->idx);
    imgIllust->sprite = ResourceManager::Instance().LoadSprite("Texture/Unit/Illust/" + unit.Illust);
    lblName->SetText(GString::Get(unit.Name));

    const Camera* camera = Camera::Main();
    // Viewport x runs from 0 at the left edge to 1 at the right. A ball at 0.3 lies within the
    // reach of 0.4 and flips the band, while one at 0.5 leaves it as it is.
    const bool wouldHideBall = camera && camera->WorldToViewport(game->ball().Owner().Position()).x < kFigureReach;
    const Vec2 mirror{wouldHideBall ? -1 : 1, 1};
    Owner().SetScale(mirror);
    // Twice mirrored, the name and the shirt's number stay readable.
    imgIllust->Owner().SetScale(mirror);
    lblName->Owner().SetScale(mirror);
}

}  // namespace InGame
