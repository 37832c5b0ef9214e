/*
 * Both cues fire on enable only, so an effect must be switched off and on to repeat them. Without
 * a main camera the jolt does nothing.
 */
#include "match/view/effect_cues.h"

#include "app/sound_manager.h"
#include "engine/render/camera.h"

namespace InGame {

REGISTER_COMPONENT(SFX);
REGISTER_COMPONENT(CameraJolt);

void SFX::OnEnable() { SoundManager::Instance().PlaySFX(sfx); }

void CameraJolt::Fields(FieldVisitor& field) {
    field("strength", strength);
    field("seconds", seconds);
}

void CameraJolt::OnEnable() {
    if (Camera* camera = Camera::Main()) camera->Shake(strength, seconds);
}

}  // namespace InGame
