/*
 * Compares the gauge with its state on the last frame and acts only when it crosses 1, in either
 * direction. Filling looks up the unit's skill row and starts its effects and sound; dropping
 * below switches the kept glow off.
 */
#include "match/view/human_fx_controller.h"

#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager_qd.h"
#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(HumanFxController);

namespace {

constexpr float kBurstSeconds = 3;

}  // namespace

void HumanFxController::OnFrame() {
    if (!_human) return;
    const bool isFull = _human->skillGuage >= 1;
    // The exchange stores the new state while it hands back the old one, so a gauge that stays
    // full does not start the burst again.
    if (isFull == std::exchange(wasFull, isFull)) return;

    if (isFull) {
        ShowSkillReady();
    } else if (const Ref<Object> glow = std::exchange(skillReadyFx, nullptr)) {
        glow->SetActive(false);
    }
}

void HumanFxController::ShowSkillReady() {
    // Teammates can fill the gauge of a unit that has no skill.
    const SkillData* skill =
        DataManagerQD::GetTable<SkillData>().FindIf([&](const SkillData& row) { return row.UnitIdx == _human->idx; });
    if (!skill) return;

    ResourceManager& resources = ResourceManager::Instance();
    skillReadyFx = resources.ShowInGameFx(skill->LoadFxName, Owner(), 0);
    resources.ShowInGameFx(skill->LoadOnceFxName, Owner(), kBurstSeconds);
    SoundManager::Instance().PlaySFX(skill->LoadOnceSfxName);
}

}  // namespace InGame
