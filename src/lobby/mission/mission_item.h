// One row of the mission window: the task with its progress, its reward, and the button that claims it.
#pragma once

#include "engine/scene/component.h"

class Button;
class Label;
struct MissionData;

enum class MissionState { InProgress, Claimable, Claimed };

class MissionItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void SetItem(const MissionData& data, int count, MissionState state, Callback getRewardAction);

private:
    Ref<Label> lblDesc, lblReward;
    Ref<Object> imgGold, imgGem, imgProcessing, pnlComplate;
    Ref<Button> btnGetReward;
};
