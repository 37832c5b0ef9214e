// Shows a ladder snapshot one team at a time: who owns it, its three members in their costumes, and their power.
// On the three-team ladder two buttons page through the teams.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "profile/pvp_info.h"

class Button;
class Costume;
class FrameItem;
class Image;
class Label;

class PvpInfoPanel final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // `onCloseClick` runs when the close button is tapped.
    void SetPvpInfo(const PvpInfo& snapshot, Callback onCloseClick);
    void OnRefresh();

    std::function<void(int teamIdx)> onChangeViewTeam;

private:
    void OnCreate() override;
    void TurnPage(int step);
    void ShowMember(int position, const PvpUnitInfo& member);

    Ref<Button> btnClose;
    Ref<Label> lblRank, lblName, lblPower;
    Ref<Image> imgNation;
    // By position.
    std::vector<Ref<Label>> lblNameList, lblPowerList;
    std::vector<Ref<Image>> imgGradeList;
    std::vector<Ref<Costume>> costumeList;
    std::vector<Ref<FrameItem>> frameItemList;
    Ref<Button> btnPrev, btnNext;
    int pvpTeamIdx = 0;
    int pvpTeamCountMax = 1;
    std::optional<PvpInfo> pvpInfo;
    Callback clickAction;
};
