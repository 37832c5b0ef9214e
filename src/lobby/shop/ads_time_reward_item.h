// One slot of the daily advert rewards: its advert button while it is ready, and else the countdown to midnight.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Label;

class AdsTimeRewardItem final : public Component {
public:
    struct State {
        // False when the slot has nothing left to give.
        bool isRewardInteractable = true;
        bool isAdsTimeReward = true;
        std::string timeStr;
    };

    void Fields(FieldVisitor& field) override;

    void SetData(const std::string& description, Callback onGetReward, const State& state);
    void Refresh_Time(const State& state);

private:
    Ref<Label> lblDesc, lblRemainTime;
    Ref<Button> btnGetReward;
    Ref<Object> Disable, pnlGet, imgAd;
    std::string descStr;
    Callback getRewardAction;
};
