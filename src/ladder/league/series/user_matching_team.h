// One round on one side of the series hub: the team that plays it and, once it is played, how it did.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "profile/pvp_info.h"

class FrameItem;
class KeyedAnimation;
class Label;

// Wide, because an opponent's powers are that player's word and may be anything.
int64_t TotalPower(std::span<const PvpUnitInfo> units);

class UserMatchingTeam final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // `result` is the player's, as in `MatchInfo::results`, on either side.
    void Setup(int round, std::span<const PvpUnitInfo> team, int result, bool isLeftTeam);
    void SetVisible(bool isVisible);
    void TweenEnter();
    void TweenFight();
    void TweenFightResult(bool isTween);

    bool HasWon() const;
    bool HasLost() const;

private:
    Ref<Label> _lblTeam, _lblPower;
    Ref<FrameItem> _frameWS, _frameMB, _frameSE;
    Ref<Object> _winPanel, _losePanel, _winPanel_Force, _losePanel_Force;
    Ref<KeyedAnimation> tweenEnter, tweenVs1, tweenVs2;
    int _round = 0;
    std::vector<PvpUnitInfo> _team;
    int _result = 0;
    bool _isLeftTeam = true;
};
