// The window at the end of a stage, challenge, practice, mirror or ladder match. One set-up call picks the face for the
// kind of match and its result, and decides where that face's exits lead. The "training" faces are the practice's.
#pragma once

#include <string>
#include <vector>

#include "data/money_info.h"
#include "engine/render/sprite.h"
#include "ui/windows/ui_element.h"

class Button;
class Image;
class Label;
class MoneyInfoItem;
struct MirrorData;
struct StageData;

namespace InGame {

class ResultFace;
class WinFace;

class GameResultPopup final : public UIElement {
public:
    std::string path() const override { return "OutGame/Popup/GameResultPopup"; }
    void Init() override { Owner().MoveToBack(); }
    void OnOpen() override;
    void Fields(FieldVisitor& field) override;

    void Setup_win_stage(const StageData& stage, int stars, bool isFirstClear);
    void Setup_win_challenge(const MoneyInfo& reward);
    void Setup_win_training();
    void Setup_win_mirror(const MirrorData& mirror);
    void Setup_win_pvp();

    void Setup_lose_stage(const StageData& stage);
    void Setup_lose_challenge();
    void Setup_lose_training();
    void Setup_lose_mirror();
    void Setup_lose_pvp();

private:
    // Whether a button that leaves stops taking presses, and whether an advert and the review request come first.
    struct ExitRule {
        bool locks = false;
        bool asksFirst = false;
    };

    void SetupWin(WinFace& face, std::vector<MoneyEntry> rewards, bool locksExit);
    void LeaveWin(Callback leave) const;
    void SetupLoss(ResultFace& face, ExitRule rule);
    void RetryWithHeadStart(int price);

    Ref<WinFace> win_stage, win_challenge, win_training, win_mirror, win_pvp;
    Ref<ResultFace> lose_stage, lose_challenge, lose_training, lose_mirror, lose_pvp;

    Ref<Label> lblTitle_win_stage;
    std::vector<std::string> triggers_win_stage;  // For one to three stars.
    Ref<Button> btnNext_win_stage;
    Ref<Label> lblTitle_lose_stage, lblRetryGold_lose_Stage;
    Ref<Button> btnRetryAD_lose_stage;
    Ref<Image> imgChallengeIcon;
    std::vector<Sprite> imgsChallengeIcon;  // By level.
    Ref<MoneyInfoItem> pObjMoneyInfoItem;
    bool isIgnoreShowInterstitial = false;  // An advert has just been watched for the bonus.
};

}  // namespace InGame
