// The hub that stands between the rounds of a series, for the league and the three-team ladder alike. It waits for the
// league's opponent, creates the series record, starts each round, and is opened again when a round ends to show its
// result and go on. The game type `PVP3` marks the ladder; any other is the league.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_name.h"
#include "profile/match_info.h"
#include "ui/windows/ui_element.h"

class Button;
class KeyedAnimation;
class RoomMatch;
class ScrollView;
class UserMatchingInfoPanel;

class UserMatchingPopup final : public UIElement {
public:
    // Opens the hub and sets it up: for a new series while there is no record, else for the round that has just ended,
    // whose result must be in the record. The ladder brings its `opponent`; the league looks for one.
    static Ref<UserMatchingPopup> Show(int roundCount, std::optional<PvpInfo> opponent = {});

    std::string path() const override { return "OutGame/UserMatch/UserMatchingPopup"; }
    void BackkeyAction() override;
    void Fields(FieldVisitor& field) override;

    // Advances the series, so it is called once per round.
    void Setup();
    // The search is over, with or without an opponent.
    void OnDisconnected();
    void Animate_Matching();
    void Refresh() {}

    int roundCount = 0;
    std::optional<PvpInfo> otherPvpInfo;
    // How the whole series ended, in the terms of `MatchInfo::results`; known as soon as `Setup` returns.
    int result = MatchInfo::kNotPlayed;

private:
    // After the middle column has moved, so that the sides keep up with it.
    int Order() const override { return 1; }
    void OnLateFrame() override;

    void SetupNewSeries();
    void SetupAfterRound(MatchInfo& series);
    void ShowOpponent(bool isKnown);

    void StartSearch();
    void GiveUpSearch();
    void PayEntry();

    void OnStartPressed();
    void StartRound(int round);
    void OpenResult();

    Routine Animate_Enter_GuestAndGameStart();
    Routine Animate_GameResume(int nextRound);
    Routine Animate_GameEnd(int nextRound);
    Routine Animate_LastResult(int nextRound);
    Routine Animate_Fight(int round);

    Ref<UserMatchingInfoPanel> _myPanel, _otherPanel;
    Ref<Object> _waitingPanel;
    Ref<Button> _btnCancel, _btnStart;
    Ref<RoomMatch> _roomMatch;
    Ref<ScrollView> _vsScrollRect;
    Ref<Object> vsRayTarget;
    std::vector<Ref<Object>> _vsList;
    std::vector<Ref<KeyedAnimation>> _tweenVsList;
    Ref<Object> touchBlock;
    SoundName _sfxError{"combo_item"};
    SoundName _sfxInGame{"sound_gskill_roll"};
    SoundName _sfxOther{"04"};
    SoundName _sfxMatch{"03"};
    SoundName _sfxFight{"snd37_fever"};
    SoundName _sfxEntry{"result_window"};
    SoundName _sfxEnter{"sound_rugbyball"};

    PvpInfo _pvpInfo;
    RoutineHandle disconnectTimer, startButtonTimer;
};
