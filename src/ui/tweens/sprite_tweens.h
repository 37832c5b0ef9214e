// The tweens of a sprite's colour.
#pragma once

#include "ui/tweens/ping_pong.h"
#include "ui/tweens/properties.h"
#include "ui/tweens/relay_tween.h"

// Keeps the sprite's tint while alpha changes; a colour set from outside during a run is
// overwritten by the next write.
class TweenSprite_Alpha final : public RelayTween<SpriteAlphaProperty> {
public:
    TweenSprite_Alpha();

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;

    // Takes the tint as well, so the sprite should have its intended colour before the call.
    void SetTween(float start, float end, float delay, float seconds) override;

    Ref<SpriteView>& Spr_This = property.target;
    bool& isOnEnableTween = isOnEnable;

private:
    void Arm() override;
};

class TweenSprite_Alpha_PingPong final : public AlphaPingPongTween<SpriteAlphaProperty> {
public:
    void Fields(FieldVisitor& field) override;

    // For an object without a sprite of its own.
    Ref<SpriteView>& Spr_This = property.target;

private:
    // Differs from the property's own Find, which would keep a target already set.
    void FindTarget() override;
};

class TweenSprite_Color_PingPong final : public PingPongTween<ColorProperty<SpriteView>> {
public:
    TweenSprite_Color_PingPong();
};
