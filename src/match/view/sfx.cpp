/*
 * Plays its sound from the enable callback, through the shared sound manager.
 */
#include "match/view/sfx.h"

#include "app/sound_manager.h"

namespace InGame {

REGISTER_COMPONENT(SFX);

void SFX::OnEnable() { SoundManager::Instance().PlaySFX(sfx); }

}  // namespace InGame
