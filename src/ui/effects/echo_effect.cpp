/*
 * Drops images of a template at the owner's place, at intervals and only while the owner is away
 * from where it left the last one. Each image comes from the pool, or is cloned when the pool has
 * none, and is handed back with its lifetime.
 */
#include "ui/effects/echo_effect.h"

#include "app/resource_manager.h"
#include "app/time.h"

REGISTER_COMPONENT(EchoEffect);

namespace {

constexpr float kLeastMove = 0.00001f;

}  // namespace

void EchoEffect::Fields(FieldVisitor& field) {
    field.Optional("Tr_FxGroup", Tr_FxGroup);
    field("timeBrwSpawns", timeBrwSpawns);
    field("startTimeBtwSpawns", startTimeBtwSpawns);
    field("DestroyTime", DestroyTime);
    field("echo", echo);
}

void EchoEffect::OnFrame() {
    const Vec2 curPos = Owner().LocalPosition();
    // The distance is tested first, so a resting object does not spend the countdown. As prePos
    // changes only when an image is left, slow steps add up.
    if (Distance(curPos, prePos) < kLeastMove || !CountDown()) return;
    LeaveEcho();
    timeBrwSpawns = startTimeBtwSpawns;
    prePos = curPos;
}

bool EchoEffect::CountDown() {
    if (timeBrwSpawns > 0) timeBrwSpawns -= Time::deltaTime();
    return timeBrwSpawns <= 0;
}

void EchoEffect::LeaveEcho() const {
    ResourceManager& resources = ResourceManager::Instance();
    Ref<Object> image = resources.Get_ObjPool_FxGroupRegistList(echo->Name());
    if (!image) image = echo->Clone();
    image->SetParent(Tr_FxGroup, Keep::World);
    image->SetPosition(Owner().Position());
    image->SetWorldRotation(Owner().WorldRotation());
    resources.TurnOffAndAdd_ObjPool_FxGroupRegistList(*image, DestroyTime);
}
