#include "ui/display/timers.h"

#include "app/time.h"

REGISTER_COMPONENT(Timer);
REGISTER_COMPONENT(ActiveFalse);
REGISTER_COMPONENT(SelfActiveFalse);
REGISTER_COMPONENT(SelfDestroy);

void Timer::Fields(FieldVisitor& field) {
    field("time", time);
    field("isLoop", isLoop);
}

void Timer::OnFrame() {
    _progress += Time::deltaTime();
    if (_progress < time) return;
    _progress = 0;
    RunIfSet(onFinished);
    if (!isLoop) Destroy();
}

void TimedDeactivation::Schedule() {
    pending.Stop();
    pending = After(Seconds(LifeTime), [this] { Invoke_ActiveFalse(); });
}

void ActiveFalse::SetActiveFalse(float lifeTime) {
    LifeTime = lifeTime;
    if (LifeTime != 0) return Schedule();
    pending.Stop();
    Invoke_ActiveFalse();
}

void SelfDestroy::OnStart() {
    After(Seconds(LifeTime), [this] { Owner().Destroy(); });
}
