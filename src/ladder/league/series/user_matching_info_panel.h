// One side of the series hub: who plays there, the rounds that they have won, and a row for each round's team.
#pragma once

#include <vector>

#include "engine/audio/sound_name.h"
#include "engine/scene/component.h"

class Image;
class Label;
class ScrollView;
class UserMatchingTeam;
struct PvpInfo;

class UserMatchingInfoPanel final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Throws unless the snapshot has a team for each of the `results`.
    void Setup(int roundMax, const PvpInfo& snapshot, const std::vector<int>& results, bool isLeftTeam);

    void TweenInit();
    // The rows fly in one after another, while the list glides to its end and back.
    void TweenEnter();
    float EnterSeconds() const;
    // All rows at once.
    void TweenEnter_Force();
    void TweenFight(int round);
    // The animated mark of the round just played, and the instant marks of those before it.
    void TweenFightResult();
    void TweenFightResult_Force();

    // Brings the row as near to the top as the list's end allows, and answers how far that has moved the list up.
    float FocusScroll(int idx);
    // `y` is 1 at the top and 0 at the bottom; the list does not scroll sideways.
    void Scroll(float x, float y);
    void SetScrollOffset(float offset);

private:
    void FadeInHeader();
    void GlideThroughRows();
    std::vector<Object*> HeaderParts() const;

    Ref<Image> _imgFlag;
    Ref<Label> _lblName, _lblPower, _lblWinCount;
    Ref<ScrollView> _scrollRect;
    Ref<Object> _pTeam;
    float topInfoFadeTime = 0.75f;
    float teamEnterInterval = 0.25f;
    // Room left above a focused row, which keeps the round just played in sight.
    float focusInset = 0;
    SoundName _sfxFly{"34"};

    std::vector<Ref<UserMatchingTeam>> rows;
    int _roundMax = 0;
};
