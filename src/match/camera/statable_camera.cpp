/*
 * Each frame the component hands itself to its state machine, which updates the current state, and
 * that state moves the camera's owner using the shared context.
 */
#include "match/camera/statable_camera.h"

#include "engine/render/camera.h"

namespace InGame {

REGISTER_COMPONENT(StatableCamera);
REGISTER_COMPONENT(CameraStateInitializer);

void CameraState_Follow_Player::Update(StatableCamera& camera) {
    if (const Object* target = camera.Context().Target) camera.Camera().Owner().SetPosition(target->Position());
}

void CameraState_Follow_Player::Exit(StatableCamera& camera) { camera.Context().Target = nullptr; }

// Changing to the state already held also runs its Exit, which for the follow state clears the
// target, so the target must be set after the transition.
void CameraFSM::Change(eCameraState next, StatableCamera& camera) {
    if (!states.contains(next)) return;
    if (state != eCameraState::NONE) states.at(state)->Exit(camera);
    state = next;
    states.at(state)->Enter(camera);
}

void CameraFSM::Update(StatableCamera& camera) {
    if (const auto current = states.find(state); current != states.end()) current->second->Update(camera);
}

void StatableCamera::Fields(FieldVisitor& field) { field("camera", camera); }

void CameraStateInitializer::Setup() {
    if (camera) camera->Fsm().states[eCameraState::FOLLOW_PLAYER] = std::make_unique<CameraState_Follow_Player>();
}

}  // namespace InGame
