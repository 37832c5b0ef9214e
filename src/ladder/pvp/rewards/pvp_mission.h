// One of a ladder's two daily missions, with its progress and its claim button. It redraws itself all the time, so the
// countdown of a claimed mission runs and a new day shows at once.
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

class PvpMission final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Refresh();

    // `Ladder::kPlayMission` or `Ladder::kWinMission`, set by the owning window.
    int type = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override { Refresh(); }
    void ShowTimeToNextDay();
    void Claim();

    Ref<Label> lblTitle, lblProgress, lblReward, lblRemainTime;
    Ref<Object> imgGem, imgGold;
    Ref<Button> btnClaimsReady;
    Ref<Object> btnClaimsNotReady, btnClaims, objRedDot;
};
