// The tweens of a skeleton's colour and bones.
#pragma once

#include "ui/tweens/one_shot.h"
#include "ui/tweens/properties.h"

class TweenColor_SkeletonImage final : public OneShotTween<ColorProperty<SkeletonView>> {
public:
    TweenColor_SkeletonImage();
};

// Plays only through PlayTween, which can aim the same component at another bone each time.
class TweenSkelBone_Rotation final : public OneShotTween<BoneRotationProperty> {
public:
    TweenSkelBone_Rotation();

    void Fields(FieldVisitor& field) override;

    void PlayTween(std::string_view boneName, float target, bool isContinue);

    // These refer to the property's own members, so setting one changes what is animated.
    Ref<SkeletonView>& Skel_This = property.target;
    std::string& Str_BoneName = property.boneName;
};
