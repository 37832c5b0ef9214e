// What a ladder pays: its two daily missions, and a table of the reward for a win by the opponent's rank.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "ui/windows/ui_element.h"

class Button;
class Image;
class Label;
class PvpMission;
struct PvpMatchRangeData;

// One span of ranks. The rows' backgrounds blend from one colour to the other down the table.
class PvpRewardInfoCell final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Refresh();

    const PvpMatchRangeData* pvpMatchRangeData = nullptr;

private:
    Ref<Label> lblTitle, lblGem, lblGold;
    Ref<Image> imgBg;
    Color corBegin, corEnd;
};

class PvpRewardInfoPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/PvpPopup/PvpRewardInfoPopup"; }
    void Init() override;
    void OnOpen() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Button> btnClose;
    Ref<Object> content;
    Ref<PvpMission> pvpMissionWin, pvpMissionPlay;
    Ref<Object> pPvpRewardInfoCellPrefab;
    std::vector<Ref<PvpRewardInfoCell>> cells;
};
