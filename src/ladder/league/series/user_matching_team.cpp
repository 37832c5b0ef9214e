/*
 * Fills one row of a side with its team and summed power, and later marks it as won or lost.
 * `Setup` must come first, because the marks are worked out from the result and the side that it
 * stores.
 */
#include "ladder/league/series/user_matching_team.h"

#include "engine/render/alpha_group.h"
#include "engine/tween/keyed_animation.h"
#include "engine/widgets/label.h"
#include "lobby/units/frame_item.h"
#include "profile/match_info.h"
#include "profile/user_unit_info.h"

REGISTER_COMPONENT(UserMatchingTeam);

int64_t TotalPower(std::span<const PvpUnitInfo> units) {
    int64_t power = 0;
    for (const PvpUnitInfo& unit : units) power += unit.power;
    return power;
}

void UserMatchingTeam::Fields(FieldVisitor& field) {
    field("_lblTeam", _lblTeam);
    field("_lblPower", _lblPower);
    field("_frameWS", _frameWS);
    field("_frameMB", _frameMB);
    field("_frameSE", _frameSE);
    field("_winPanel", _winPanel);
    field("_losePanel", _losePanel);
    field("_winPanel_Force", _winPanel_Force);
    field("_losePanel_Force", _losePanel_Force);
    field("tweenEnter", tweenEnter);
    field("tweenVs1", tweenVs1);
    field("tweenVs2", tweenVs2);
}

void UserMatchingTeam::Setup(int round, std::span<const PvpUnitInfo> team, int result, bool isLeftTeam) {
    _lblTeam->SetText(std::to_string(round + 1));
    // The frames are listed in the order of the team's members, and the team must have at least
    // three, as the index is not checked.
    for (int position = 0; const Ref<FrameItem>& frame : {_frameWS, _frameMB, _frameSE}) {
        UserUnitInfo unit;
        unit.Mapped(team[position++]);
        frame->SetData(unit, true);
    }
    _lblPower->SetText(std::to_string(TotalPower(team)));
    _round = round;
    _team.assign(team.begin(), team.end());
    _result = result;
    _isLeftTeam = isLeftTeam;
}

// Works through alpha, so a hidden row's object stays active; `TweenEnter` has to show it again
// before its animation can be seen.
void UserMatchingTeam::SetVisible(bool isVisible) { Owner().GetOrAdd<AlphaGroup>()->alpha = isVisible ? 1 : 0; }

void UserMatchingTeam::TweenEnter() {
    SetVisible(true);
    tweenEnter->Restart();
}

void UserMatchingTeam::TweenFight() {
    tweenVs1->Restart();
    tweenVs2->Restart();
}

// The animated and the instant marks are separate panels. A result that is neither a win nor a
// loss hides both panels of the chosen pair.
void UserMatchingTeam::TweenFightResult(bool isTween) {
    (isTween ? _winPanel : _winPanel_Force)->SetActive(HasWon());
    (isTween ? _losePanel : _losePanel_Force)->SetActive(HasLost());
}

// The result is mirrored on the right side: the player's `kLost` counts there as a win.
bool UserMatchingTeam::HasWon() const { return _result == (_isLeftTeam ? MatchInfo::kWon : MatchInfo::kLost); }

bool UserMatchingTeam::HasLost() const { return _result == (_isLeftTeam ? MatchInfo::kLost : MatchInfo::kWon); }
