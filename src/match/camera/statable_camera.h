// A camera that is driven by one state at a time. It starts in none, which leaves it to whatever else moves it.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"

class Camera;

namespace InGame {

class StatableCamera;

enum class eCameraState { NONE, FOLLOW_PLAYER };

class CameraState {
public:
    virtual ~CameraState() = default;

    virtual void Enter(StatableCamera& /*camera*/) {}
    virtual void Update(StatableCamera& /*camera*/) {}
    virtual void Exit(StatableCamera& /*camera*/) {}
};

// Pins the camera to the context's target.
class CameraState_Follow_Player final : public CameraState {
public:
    void Update(StatableCamera& camera) override;
    void Exit(StatableCamera& camera) override;
};

struct CameraFSM {
    // A state that is not registered is ignored.
    void Change(eCameraState next, StatableCamera& camera);
    void Update(StatableCamera& camera);

    std::map<eCameraState, std::unique_ptr<CameraState>> states;
    eCameraState state = eCameraState::NONE;
};

struct CameraContext {
    Ref<Object> Target;
};

class StatableCamera final : public Component {
public:
    void Transition(eCameraState state) { fsm.Change(state, *this); }

    CameraFSM& Fsm() { return fsm; }
    CameraContext& Context() { return context; }
    ::Camera& Camera() const { return *camera; }
    eCameraState State() const { return fsm.state; }

    void Fields(FieldVisitor& field) override;

private:
    void OnFrame() override { fsm.Update(*this); }

    Ref<::Camera> camera;
    CameraFSM fsm;
    CameraContext context;
};

// Gives a camera its states.
class CameraStateInitializer final : public Component {
public:
    void Setup();

    void Fields(FieldVisitor& field) override { field.Optional("camera", camera); }

private:
    void OnStart() override { Setup(); }

    Ref<StatableCamera> camera;
};

}  // namespace InGame
