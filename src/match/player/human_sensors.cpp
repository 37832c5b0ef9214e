/*
 * Passes contacts of a player's extra colliders to the player among their parents, with the
 * hard-block flag fixed by the kind of sensor.
 */
#include "match/player/human_sensors.h"

#include "engine/physics/collider.h"
#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(Human_SubCollider);
REGISTER_COMPONENT(Human_FloorSensor);

void Human_SubCollider::OnTriggerEnter(Collider& other) {
    // Found on the first contact and kept for later ones.
    if (!human) human = Owner().GetInParents<Human>();
    human->TriggerFunction(other, true);
}

void Human_FloorSensor::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == kCourtTag) Owner().GetInParents<Human>()->TriggerFunction(other, false);
}

}  // namespace InGame
