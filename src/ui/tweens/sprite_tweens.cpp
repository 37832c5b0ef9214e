/*
 * Fades sprites and swings their colour. An alpha write sets the whole colour, so the alpha tweens
 * take a fresh tint at the points where a run is set up.
 */
#include "ui/tweens/sprite_tweens.h"

#include "engine/render/sprite_view.h"

REGISTER_COMPONENT(TweenSprite_Alpha);
REGISTER_COMPONENT(TweenSprite_Alpha_PingPong);
REGISTER_COMPONENT(TweenSprite_Color_PingPong);

TweenSprite_Alpha::TweenSprite_Alpha()
    : RelayTween({.unscaled = true,
                  .endSteps = {Halt, Snap, EndCallback, DeactivateIfSet, RemoveItselfIfSet, DestroyObjectIfSet},
                  .onEnableField = "isOnEnableTween"}) {}

void TweenSprite_Alpha::Fields(FieldVisitor& field) {
    RelayTween::Fields(field);
    field.Optional("Spr_This", Spr_This);
}

void TweenSprite_Alpha::OnEnable() {
    if (!isOnEnableTween) return;
    // The tint is taken before PlayTween, so that any write during arming uses the present colour.
    property.TakeTint(Owner());
    PlayTween();
}

void TweenSprite_Alpha::SetTween(float start, float end, float delay, float seconds) {
    RelayTween::SetTween(start, end, delay, seconds);
    property.TakeTint(Owner());
}

void TweenSprite_Alpha::Arm() {
    // A run that carries on from the current alpha carries on from the current colour too.
    if (isRelayFrom) property.TakeTint(Owner());
    RelayTween::Arm();
}

void TweenSprite_Alpha_PingPong::Fields(FieldVisitor& field) {
    AlphaPingPongTween::Fields(field);
    field.Optional("Spr_This", Spr_This);
}

void TweenSprite_Alpha_PingPong::FindTarget() {
    // The object's own sprite replaces one set in Spr_This. With neither, TakeTint throws.
    if (SpriteView* own = Owner().Get<SpriteView>()) Spr_This = own;
    property.TakeTint(Owner());
}

TweenSprite_Color_PingPong::TweenSprite_Color_PingPong() : PingPongTween({}) {}
