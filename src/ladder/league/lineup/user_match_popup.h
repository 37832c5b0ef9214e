// The lineup window, where the player builds a team for each round of a league and enters it. Without its league parts
// it edits the three-team ladder's lineup. Every change is made in the profile at once.
#pragma once

#include <string_view>
#include <vector>

#include "data/enums/position_type.h"
#include "engine/audio/sound_name.h"
#include "ui/windows/ui_element.h"

class Button;
class Canvas;
class Label;
class ScrollView;
class UserMatchButton;
class UserMatchPoolPanel;
class UserMatchPriceInfo;
class UserMatchRewardInfo;
class UserMatchTeamEditItem;

class UserMatchPopup final : public UIElement {
public:
    // Opens the window and sets it up.
    static Ref<UserMatchPopup> Show(int roundMax, bool isTeamEditOnly);

    std::string path() const override { return "OutGame/UserMatch/UserMatchPopup"; }
    void OnRefresh() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    // Set `roundMax` first.
    void Setup(bool isTeamEditOnly);

    // Takes out whoever is in the slot, and opens the pool for it.
    void OnSelect(int teamIdx, ePositionType position);
    // Puts the unit into the selected slot, after a question when it has to leave another.
    void OnSelect(int unitIdx);
    void Auto();
    // Asks first, and does not save.
    void Empty();

    int roundMax = 3;
    Callback onClose;
    Ref<UserMatchButton> userMatchButton;

private:
    void AddRow(int teamIdx);
    void SetupLeagueParts();
    void RefreshLineupButtons();

    UserMatchTeamEditItem& SelectedRow() const;
    void Place(int unitIdx);
    void Move(int unitIdx);
    void EmptyAllTeams();
    void ShowPicking(bool isPicking);
    void OnPoolClosed();
    void OnRowAuto();
    void Ask(std::string_view textKey, Callback onYes);

    Ref<ScrollView> _scrollRect;
    Ref<Object> _pTeamItem;
    std::vector<Ref<UserMatchTeamEditItem>> _teamItems;
    Ref<UserMatchPoolPanel> _userMatchPoolPanel;
    Ref<Object> _matchPanel, dimmed;
    Ref<Canvas> _canvasBot;
    Ref<Button> btnClose, btnAuto, btnEmpty, _btnGem;
    Ref<Label> lblPower, _lblGem1, _lblGem2;
    Ref<UserMatchRewardInfo> _rewardInfo;
    Ref<UserMatchPriceInfo> priceInfo;
    std::vector<Ref<Object>> _userMatchObjList;
    SoundName _sfxError{"combo_item"};
    SoundName _sfxTeamComplate{"04"};
    SoundName _sfxSlotIn{"sound_portal"};
    SoundName _sfxSlotOut{"power_control_cancel"};

    bool _isTeamEditOnly = false;
    // The selected slot.
    int _teamIdx = 0;
    ePositionType _positionType = ePositionType::Max;
};
