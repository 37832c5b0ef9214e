// The daily and the weekly missions: five rows, a bonus for claiming all five, and the time to the next reset.
// Progress, claims and resets are the profile's rules; a cycle that falls due resets while the window is open.
#pragma once

#include <vector>

#include "data/enums/mission_type.h"
#include "ui/windows/tabbed_window.h"

class Button;
class Label;
class MissionItem;

class MissionPopup final : public TabbedWindow {
public:
    std::string path() const override { return "OutGame/Popup/MissionPopup/MissionPopup"; }
    void Init() override;
    void OnRefresh() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

private:
    void OnFrame() override;
    eMissionCycleType Cycle() const;
    void Refresh_Rows();
    void OnRefresh_Time();
    // In that order, and into one goods window.
    void Claim(const std::vector<int>& positions);

    Ref<Toggle> tabDay, tabWeek;
    Ref<Object> imgReddotDay, imgReddotWeek, pnlItems, contentDimmed, allComplateDimmed;
    Ref<Object> imgAllComplateDisable, imgGetAllDisable;
    Ref<Label> lblTimer, lblAllComplateReward;
    Ref<Button> btnClose, btnAllComplate, btnGetAll;
    std::vector<Ref<MissionItem>> itemList;
    float timer = 0;
};
