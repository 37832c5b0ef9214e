/*
 * Polls one player's skill gauge at each step and slides a bar to match. A changed value starts a
 * tween, and two sets of pictures swap to mark a full gauge. In the automatic tutorial, and for a
 * player without a skill, the gauge is hidden by its alpha alone, so `OnStep` can bring it back
 * later.
 */
#include "match_ui/hud/skill_guage_ui.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/render/alpha_group.h"
#include "engine/widgets/image.h"
#include "match/game_template.h"
#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(SkillGuageUI);

namespace {

constexpr float kDecorateSeconds = 0.1f;

// Null when there is no game, or when neither player is set and the left team is empty; `OnStep`
// then tries again.
Ref<Human> ChooseTarget() {
    const GameTemplate* mode = GameManager::Instance().game();
    if (!mode) return nullptr;
    if (mode->player) return mode->player;
    if (mode->PlayerAuto || mode->leftTeam.empty()) return mode->PlayerAuto;
    return mode->leftTeam.front();
}

void FadeAll(const std::vector<Ref<AlphaGroup>>& groups, float alpha, float seconds) {
    for (const Ref<AlphaGroup>& group : groups) {
        if (seconds > 0) {
            Tween::Fade(*group, alpha, seconds);
        } else {
            group->alpha = alpha;
        }
    }
}

}  // namespace

void SkillGuageUI::Fields(FieldVisitor& field) {
    field("cgThis", cgThis);
    field("cgMaxObjs", cgMaxObjs);
    field("cgMaxIgnoreObjs", cgMaxIgnoreObjs);
    field("imgGuageBar", imgGuageBar);
    field("durationType0", durationType0);
    field("durationType1", durationType1);
    field("_pattern", _pattern);
    field("_patternMax", _patternMax);
    field("_uvAniDuraation", _uvAniDuraation);
}

void SkillGuageUI::OnStep() {
    if (GameManager::Instance().PlayInGameType == eInGameType::TUTORIAL_AUTO) {
        cgThis->alpha = 0;
        return;
    }
    if (!_target) _target = ChooseTarget();
    if (!_target) return;

    const bool hasSkill = _target->IsSkillData();
    cgThis->alpha = hasSkill ? 1 : 0;
    if (!hasSkill) return;
    ScrollPattern(*_pattern);
    ScrollPattern(*_patternMax);
    if (_target->skillGuage != _guage) SlideTo(_target->skillGuage);
}

void SkillGuageUI::ScrollPattern(Image& pattern) const {
    float& offset = pattern.material.Edit().scroll.x;
    // With `_uvAniDuraation` at 2, a step of 0.02 s takes 0.01 off the offset; the duration must
    // not be 0.
    offset -= Time::fixedDeltaTime() / _uvAniDuraation;
    if (offset < 0) offset += 1;
}

void SkillGuageUI::SlideTo(float guage) {
    const bool rises = guage > _guage;
    // Recorded before the slide, so `OnStep` doesn't restart it at the next step.
    _guage = guage;
    _seqUpdate.Kill();
    // The gauge only falls when the skill is used, so it drains in its full colours.
    Decorate(!rises, 0);

    const float width = imgGuageBar->Size().x;
    const auto place = [this](float x) {
        imgGuageBar->SetAnchoredPosition({std::round(x), imgGuageBar->AnchoredPosition().y});
    };
    const float seconds = rises ? durationType0 : durationType1;
    // The bar shows its value by position: at width 200, a gauge of 0.25 goes to x = -150 and a
    // full one to 0.
    _seqUpdate = Tween::Number(this, imgGuageBar->AnchoredPosition().x, width * guage - width, seconds, place)
                     .OnComplete([this, rises] {
                         // A rise that ends short of 1 keeps the plain look set above.
                         if (!rises || _guage == 1) Decorate(rises, kDecorateSeconds);
                     });
}

void SkillGuageUI::Decorate(bool isFull, float seconds) {
    FadeAll(cgMaxObjs, isFull ? 1 : 0, seconds);
    FadeAll(cgMaxIgnoreObjs, isFull ? 0 : 1, seconds);
}

}  // namespace InGame
