// The banner that slides into the lobby now and then to draw the player back to the one-team ladder. It tells who took
// the player's rank, or else names a pursuer as if that one had attacked, or invites a player who has no rank.
// It stays open, mostly unseen, for as long as the lobby does.
#pragma once

#include <string>
#include <vector>

#include "online/leader_board_info.h"
#include "ui/windows/ui_element.h"

class Button;
class Image;
class KeyedAnimation;
class Label;

class PvpNetworkPopup final : public UIElement {
public:
    static constexpr int lbIndex = LeaderBoard::kLadder;

    std::string path() const override { return "OutGame/MainScene/MainLobbyUI/PvpNetWorkPopup"; }
    void Init() override;
    void OnOpen() override;
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    // Asks the server for news, unless a check or a notice is under way.
    void PvpNotice();

    void PvpReal(int oldRank, int myRank, const std::string& otherName, const std::string& otherNation);
    void PvpFake(int rank, const std::string& otherName, const std::string& otherNation);
    void PvpEnter();
    void PvpClose();

private:
    Routine WatchForNotice();
    Routine AsyncPvpNotice();
    Routine CheckRank();
    // False when nobody holds the lost rank.
    Async<bool> ReportTaker(int realRank);
    Routine ReportPursuer(int realRank);

    bool IsAlone() const;
    void SlideIn(Object& group);
    void EnableNoticeButtons(bool isEnabled);

    bool isPvpNotice = false;
    Ref<Object> real, rankOut;
    Ref<Image> imgNationReal;
    Ref<Label> lblNameReal, lblRankReal, lblRankDown;
    Ref<Object> fake;
    Ref<Image> imgNationFake;
    Ref<Label> lblNameFake, lblRankFake;
    Ref<Object> enter;
    Ref<Button> btnThis, btnNoticeWin, btnNoticeLose, btnNoticeEnter;
    Ref<Object> touchBlock;
    Ref<KeyedAnimation> tweenOn, tweenOff;
};
