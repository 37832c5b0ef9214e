/*
 * Shows one player's side of a series: a header and a scrolled list with one row per round. Setup
 * checks the data and builds the rows that the other methods work on, so it has to run first, and
 * only once, because it appends. TweenEnter brings the rows in one after another while the list
 * glides past them; TweenEnter_Force starts them all at once. Fight results find their row by the
 * current round in the shared MatchInfo.
 */
#include "ladder/league/series/user_matching_info_panel.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/enums/position_type.h"
#include "engine/core/error.h"
#include "engine/render/alpha_group.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ladder/flag_sprite.h"
#include "ladder/league/series/user_matching_team.h"
#include "profile/match_info.h"

REGISTER_COMPONENT(UserMatchingInfoPanel);

namespace {

// In intervals between two rows.
constexpr float kGlideDelay = 2;
// The way back takes this share of the time of the way down: 0.6 seconds down make 0.3 seconds
// back.
constexpr float kGlideBackShare = 0.5f;

// MatchInfo->round has to be advanced before a result is shown: at 2, the row just played is 1.
int LastPlayedRound() { return GameManager::Instance().MatchInfo->round - 1; }

}  // namespace

void UserMatchingInfoPanel::Fields(FieldVisitor& field) {
    field("_imgFlag", _imgFlag);
    field("_lblName", _lblName);
    field("_lblPower", _lblPower);
    field("_lblWinCount", _lblWinCount);
    field("_scrollRect", _scrollRect);
    field("_pTeam", _pTeam);
    field("topInfoFadeTime", topInfoFadeTime);
    field("teamEnterInterval", teamEnterInterval);
    field("focusInset", focusInset);
    field("_sfxFly", _sfxFly);
}

void UserMatchingInfoPanel::Setup(int roundMax, const PvpInfo& snapshot, const std::vector<int>& results,
                                  bool isLeftTeam) {
    const std::span units(snapshot.unitInfos);
    // Spare units are ignored, but there must be exactly one result per round. Checking first
    // means that bad data throws before anything is shown or built.
    if (std::ssize(units) < roundMax * kPositionCount || std::ssize(results) != roundMax) {
        throw Error("{} units and {} results do not make {} rounds", units.size(), results.size(), roundMax);
    }
    _roundMax = roundMax;
    _imgFlag->SetSprite(FlagSprite(snapshot.nation));
    _lblName->SetText(snapshot.name);
    // Only units that play are counted: with 3 positions, 3 rounds take the first 9.
    _lblPower->SetText(std::to_string(TotalPower(units.first(roundMax * kPositionCount))));

    for (int round = 0; round < roundMax; ++round) {
        const Ref<UserMatchingTeam> row = _pTeam->Clone(_scrollRect->content)->Get<UserMatchingTeam>();
        // Units lie team after team, so with 3 positions round 1 gets units 3 to 5.
        row->Setup(round, units.subspan(round * kPositionCount, kPositionCount), results[round], isLeftTeam);
        rows.push_back(row);
    }
    _lblWinCount->SetText(std::to_string(std::ranges::count_if(rows, [](const auto& row) { return row->HasWon(); })));
}

std::vector<Object*> UserMatchingInfoPanel::HeaderParts() const {
    return {&_imgFlag->Owner(), &_lblName->Owner(), &_lblPower->Owner()};
}

void UserMatchingInfoPanel::TweenInit() {
    // Adds an AlphaGroup where a part has none; FadeInHeader relies on this when it fetches them.
    for (Object* part : HeaderParts()) part->GetOrAdd<AlphaGroup>()->alpha = 0;
    _scrollRect->SetProgress(0);
}

void UserMatchingInfoPanel::FadeInHeader() {
    TweenInit();
    for (Object* part : HeaderParts()) Tween::Fade(*part->Get<AlphaGroup>(), 1, topInfoFadeTime);
}

void UserMatchingInfoPanel::TweenEnter() {
    FadeInHeader();
    for (int round = 0; const Ref<UserMatchingTeam>& row : rows) {
        // Hidden until its turn: row 0 enters after no delay, row 2 after two intervals.
        row->SetVisible(false);
        Tween::After(this, static_cast<float>(round++) * teamEnterInterval, [this, row] {
            row->TweenEnter();
            SoundManager::Instance().PlaySFX(_sfxFly);
        });
    }
    GlideThroughRows();
}

void UserMatchingInfoPanel::GlideThroughRows() {
    // One interval for each row, so 3 rows at 0.2 seconds are scrolled through in 0.6 seconds.
    const float seconds = teamEnterInterval * static_cast<float>(_roundMax);
    const auto scroll = [this](float progress) { _scrollRect->SetProgress(progress); };
    Tween::Sequence(this)
        .Wait(kGlideDelay * teamEnterInterval)
        .Append(Tween::Number(this, 0, 1, seconds, scroll).Ease(Curve::Linear()))
        .Wait(seconds)
        .Append(Tween::Number(this, 1, 0, kGlideBackShare * seconds, scroll));
}

float UserMatchingInfoPanel::EnterSeconds() const {
    return teamEnterInterval * (kGlideDelay + (1 + kGlideBackShare) * static_cast<float>(_roundMax));
}

void UserMatchingInfoPanel::TweenEnter_Force() {
    FadeInHeader();
    for (const Ref<UserMatchingTeam>& row : rows) row->TweenEnter();
    SoundManager::Instance().PlaySFX(_sfxFly);
}

void UserMatchingInfoPanel::TweenFight(int round) { rows.at(round)->TweenFight(); }

void UserMatchingInfoPanel::TweenFightResult() { rows.at(LastPlayedRound())->TweenFightResult(true); }

void UserMatchingInfoPanel::TweenFightResult_Force() {
    // Covers the rounds before the last played one, which is left to TweenFightResult.
    for (int round = 0; round < LastPlayedRound(); ++round) rows.at(round)->TweenFightResult(false);
}

float UserMatchingInfoPanel::FocusScroll(int idx) {
    // Scrolled to the end first, because the content's position there is the largest offset
    // allowed.
    _scrollRect->SetProgress(1);
    const float end = _scrollRect->content->AnchoredPosition().y;
    const float depth = rows.at(0)->Owner().LocalPosition().y - rows.at(idx)->Owner().LocalPosition().y;
    // Lower rows have a smaller y, so depth grows with idx. A depth of 200 and an inset of 60 give
    // 140, or 100 if the end is at 100. Row 0 has depth 0, and its negative result is raised to 0.
    const float offset = std::max(std::min(depth - focusInset, end), 0.0f);
    SetScrollOffset(offset);
    return offset;
}

// The incoming y runs the other way: 1 becomes progress 0, the top of the list.
void UserMatchingInfoPanel::Scroll(float /*x*/, float y) { _scrollRect->SetProgress(1 - y); }

void UserMatchingInfoPanel::SetScrollOffset(float offset) { _scrollRect->content->SetAnchoredPosition({0, offset}); }
