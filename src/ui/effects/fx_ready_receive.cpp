/*
 * Runs one routine for each enable: it pops up three marks in turn, holds them, hides them and
 * switches the object off.
 */
#include "ui/effects/fx_ready_receive.h"

#include "ui/tweens/sprite_tweens.h"
#include "ui/tweens/transform_tweens.h"

REGISTER_COMPONENT(Fx_ReadyReceive);

namespace {

constexpr float kSecondsBetweenMarks = 0.15f;
constexpr float kHoldSeconds = 0.5f;

// The mark must carry both tweens, since they are used without a test.
void Pop(Object& mark) {
    mark.SetActive(true);
    mark.Get<TweenSprite_Alpha>()->SetEnabled(true);
    mark.Get<TweenScale>()->SetEnabled(true);
}

}  // namespace

void Fx_ReadyReceive::Fields(FieldVisitor& field) {
    field("Obj_One", Obj_One);
    field("Obj_Two", Obj_Two);
    field("Obj_Three", Obj_Three);
}

Routine Fx_ReadyReceive::ShowMarks() {
    // Marks may still be on if an earlier run was cut short.
    HideMarks();
    Pop(*Obj_One);
    co_await Seconds(kSecondsBetweenMarks);
    Pop(*Obj_Two);
    co_await Seconds(kSecondsBetweenMarks);
    Pop(*Obj_Three);
    // The whole show takes 0.15 + 0.15 + 0.5 = 0.8 seconds.
    co_await Seconds(kHoldSeconds);
    HideMarks();
    Owner().SetActive(false);
}

void Fx_ReadyReceive::HideMarks() const {
    for (const Ref<Object>& mark : {Obj_One, Obj_Two, Obj_Three}) mark->SetActive(false);
}
