// The tweens of an image's colour, fill and material, and the two effects that are built from images.
#pragma once

#include "ui/tweens/one_shot.h"
#include "ui/tweens/ping_pong.h"
#include "ui/tweens/properties.h"

class TweenColor_Img final : public OneShotTween<ColorProperty<Image>> {
public:
    TweenColor_Img();
};

class TweenColor_Img_Real final : public OneShotTween<ColorProperty<Image>> {
public:
    TweenColor_Img_Real();
};

class TweenColor_Img_PingPong final : public PingPongTween<ColorProperty<Image>> {
public:
    TweenColor_Img_PingPong();
};

// Flashes the image from white to a colour and back, then removes itself.
class TweenColor_Img_Reciprocate final : public TweenComponent {
public:
    void Fields(FieldVisitor& field) override;
    void OnStart() override;
    void OnFrame() override;

    Color ToColor{1, 0, 0, 1};
    float go_duration = 0.1f;
    float wait_duration = 0.3f;
    float back_duration = 0.1f;

private:
    ColorProperty<Image> color;
    float go_time = 0;
    float wait_time = 0;
    float back_time = 0;
};

// These two may fill another object's image.
class FillTween : public OneShotTween<FillAmountProperty> {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Image>& Img = property.target;

protected:
    using OneShotTween::OneShotTween;
};

class TweenFillAmount final : public FillTween {
public:
    TweenFillAmount();
};

class TweenFillAmount_Revive final : public FillTween {
public:
    TweenFillAmount_Revive();
};

// Changes the material for all who share it.
class TweenMaterial final : public OneShotTween<MaterialProperty> {
public:
    TweenMaterial();

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;

    std::string& PropertyName = property.name;
};

// Gives the image a copy of its material, and changes that.
class TweenMaterial_PingPong final : public PingPongTween<MaterialProperty> {
public:
    TweenMaterial_PingPong();

    void Fields(FieldVisitor& field) override;

    std::string& KeyName = property.name;
    Material& Mat = property.material;

private:
    void FindTarget() override;
};

// A ghost of the object's image grows out of it and fades.
class TweenSpectrum_Img final : public TweenComponent {
public:
    void Fields(FieldVisitor& field) override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Image> Img_Target;
    Ref<Object> Clone;
    float duration = 1;
    Vec2 fromVec3{};
    Vec2 toVec3{5, 5};

private:
    void Show(float weight) const;

    GroupAlphaProperty alpha;
    float time = 0;
};

// A brush stroke paints a guide panel in; reversed, the whole guide fades out.
class TweenGuideQuest final : public TweenComponent {
public:
    void Fields(FieldVisitor& field) override;
    void OnFrame() override;

    void Action(bool reverse);

    Ref<AlphaGroup> Canvas_This;
    Ref<Object> Obj_Panel;
    Ref<Object> Rect_BrushHead;
    Ref<Image> Img_FillBrush;
    bool isRevers = false;
    float in_duration = 0.5f;
    float out_duration = 0.5f;
    Vec2 move_from{};
    Vec2 move_to{};
    Curve curve;
    bool isTween = false;

private:
    void Paint();
    void FadeOut();

    float in_time = 0;
    float out_time = 0;
};
