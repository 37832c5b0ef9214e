// One step of a chain of timed rewards, taken for free or for an advert. Only its cover and its cool-down button keep
// the steps in order, so the template must let both swallow touches.
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

class AttendanceTimeItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int step);
    void Refresh();
    // It opens a chain, or the step before it has been taken.
    bool IsReady() const;

private:
    static constexpr int kNoStep = -1;

    void OnEnable() override { StartRoutine(KeepFresh()); }
    Routine KeepFresh();
    void ClaimFree() const;
    void ClaimForAdvert() const;

    int idx = kNoStep;
    Ref<Object> imgGem, imgGold, imgDimmed, imgArrow, imgLast, btnCoolTime;
    Ref<Object> rewardFreeOn, rewardFreeOff, rewardAdOn, rewardAdOff;
    Ref<Label> lblValue, lblCoolTime;
    Ref<Button> btnFree, btnAd;
};
