// The end of a series. It shows the final score and pays at once; the player's confirmation then plays the win or the
// loss, or first offers a lost three-team series again. Only the tap that follows leaves it.
#pragma once

#include "engine/audio/sound_name.h"
#include "profile/match_info.h"
#include "ui/windows/ui_element.h"

class AlphaGroup;
class Button;
class Image;
class Label;

class UserMatchResultPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/UserMatch/UserMatchResult"; }
    void Fields(FieldVisitor& field) override;

    // Pays, so it is called once.
    void Setup(const MatchInfo& decided, Callback onLeave);

private:
    // One currency: a text that counts up by the reward, and the new total that fades in meanwhile.
    struct Balance {
        void CountUp() const;

        Ref<AlphaGroup> group;
        Ref<Label> total, counter;
        int before = 0;
        int after = 0;
    };

    void ShowPlayers();
    void PayReward();
    void Confirm();
    void OfferRetry();

    Routine PresentReward(bool isWin);
    Routine PresentLadderLoss();
    Routine TakeTheStage(float playerY, float scoreY);

    Ref<AlphaGroup> cgBackGround2, cgMyInfo, cgOtherInfo, cgBtnConfirm;
    Ref<Image> imgMyFlag, imgOtherFlag;
    Ref<Label> lblMyName, lblOtherName, lblScore;
    Ref<Button> btnConfirm, btnThis;
    Ref<Object> reward, _rewardContent, _pMoneyInfoItem;
    Ref<Object> win, lose;
    Balance gem, gold;
    SoundName _sfxShow{"usermatch_result_show"};
    SoundName _sfxWin{"snd23_mission_clear"};
    SoundName _sfxLose{"usermatch_result_gameover"};
    SoundName _sfxRing{"sound_clear_score"};
    SoundName _sfxReward{"se_del1"};
    SoundName _sfxFly{"usermatch_result_flag"};

    MatchInfo series;
};
