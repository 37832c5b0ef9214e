// Components that call back, switch their object off or destroy it after a while, on scaled time.
#pragma once

#include "engine/scene/component.h"

// Without `isLoop` it removes itself once it has called.
class Timer final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float time = 0;
    Callback onFinished;
    bool isLoop = false;

private:
    void OnEnable() override { _progress = 0; }
    void OnFrame() override;

    float _progress = 0;
};

class TimedDeactivation : public Component {
public:
    void Fields(FieldVisitor& field) override { field("LifeTime", LifeTime); }

    // Replaces a deactivation that is still to come.
    void Schedule();
    void Invoke_ActiveFalse() { Owner().SetActive(false); }

    float LifeTime = 1;

protected:
    RoutineHandle pending;
};

// Switches its object off when code gives it a lifetime; 0 is at once.
class ActiveFalse final : public TimedDeactivation {
public:
    void SetActiveFalse(float lifeTime);
};

// Switches its object off after each enabling.
class SelfActiveFalse final : public TimedDeactivation {
private:
    void OnEnable() override { Schedule(); }
};

class SelfDestroy final : public Component {
public:
    void Fields(FieldVisitor& field) override { field("LifeTime", LifeTime); }

    float LifeTime = 1;

private:
    void OnStart() override;
};
