/*
 * Reads the countdown before the base class changes it, so the answer tells of the earlier state.
 */
#include "match/view/echo_effect.h"

namespace InGame {

[[maybe_unused]] static const bool kRegistered = ComponentRegistry::Add("InGame.EchoEffect", MakeComponent<EchoEffect>);

bool EchoEffect::CountDown() {
    const bool wasDue = timeBrwSpawns <= 0;
    ::EchoEffect::CountDown();
    return wasDue;
}

}  // namespace InGame
