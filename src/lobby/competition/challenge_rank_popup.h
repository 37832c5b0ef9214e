// The competition hub, from which the daily challenge, the two ladders and the league are entered. It guards the
// ladders, which need some progress in the stages, a network, a recent version of the game and a login.
#pragma once

#include <vector>

#include "data/enums/in_game_type.h"
#include "ui/windows/ui_element.h"

class Button;
class UserMatchEnergyInfo;
class UserMatchModeItem;

class ChallengeRankPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/ChallengeRankPopup"; }
    void Init() override;
    void OnOpen() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

private:
    static void EnterLadder(eInGameType type);

    Ref<Button> btnClose, btnChallenge, btnRank, btnRank3;
    Ref<Object> imgReddotPvpEnter, imgReddotPvp3Enter;
    std::vector<Ref<Object>> pvpLock;
    Ref<UserMatchEnergyInfo> userMatchEnergyInfo;
    std::vector<Ref<UserMatchModeItem>> modeItems;
};
