// One stop on the stage map: cleared with its stars, next to play, or locked, the last two with their first reward.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Button;
class Image;
class KeyedAnimation;
class Label;
struct StageData;

class StageItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Setup(int idx);
    int StageIdx() const { return stageIdx; }

    // Leaves the lobby for that stage's match.
    static void Start(int idx);

private:
    void Setup_Elements();
    void ShowReward(const StageData& stage, bool isOffered, bool isLocked);
    void OnClick_btnEnter();

    int stageIdx = -1;
    int star = 0;
    Ref<Label> lblStage, lblAmount;
    std::vector<Ref<Object>> imgStars;
    Ref<Object> imgPlay, imgLock, imgGemBG, pnlReward;
    Ref<Image> imgGold, imgGem, imgRayTarget, imgRayTargetGem, imgRayTargetPlay;
    Ref<KeyedAnimation> idle;
    Ref<Button> btnEnter;
    Material matGrayScale;
};
