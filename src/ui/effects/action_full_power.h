// Makes a gauge's fill glow for as long as this is enabled.
#pragma once

#include "engine/scene/component.h"

class Image;
class TweenColor_Img_PingPong;

class Action_FullPower final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> Img_ProgressBar;
    Ref<TweenColor_Img_PingPong> Tween_PingPong;
};
