// One row of the mission window: the task with its progress, its reward, and the button that claims it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Label;
struct MissionData;

enum class MissionState { InProgress, Claimable, Claimed };

class MissionItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    // A row that would look the same is left alone, but always takes the newest action.
    void SetItem(const MissionData& data, int count, MissionState state, Callback getRewardAction);

private:
    void OnCreate() override;

    Ref<Label> lblDesc, lblReward;
    Ref<Object> imgGold, imgGem, imgProcessing, pnlComplate;
    Ref<Button> btnGetReward;

    struct Shown {
        bool operator==(const Shown&) const = default;

        int idx = -1;
        int count = 0;
        MissionState state = MissionState::InProgress;
        std::string desc;  // so that a change of language redraws it
    };
    Shown shown;
    Callback rewardAction;
};
