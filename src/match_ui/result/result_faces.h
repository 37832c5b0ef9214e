// The two kinds of face of the result window; the template holds one of each for every kind of match. A face knows its
// widgets and what all of its kind do. Where its exits lead is up to `GameResultPopup`.
#pragma once

#include <string>
#include <vector>

#include "data/money_info.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class MoneyInfoItem;

namespace InGame {

class ResultFace : public Component {
public:
    // Shows the face and plays its entrance; with an empty trigger it just appears.
    void Present(std::string_view withTrigger);
    void Present() { Present(trigger); }

    void Fields(FieldVisitor& field) override;

    Ref<Button> btnExit;
    Ref<Button> btnRetry;  // Where the match may be played again.

private:
    Ref<Button> btnHowToPlay;
    std::string trigger;
};

// Shows the reward, which the profile has already, and offers it once more for an advert.
class WinFace final : public ResultFace {
public:
    // One reward for each goods row.
    void Offer(std::vector<MoneyEntry> goods);
    // Adds a copy of each reward to the rows.
    void ShowBonus(const MoneyInfoItem& rowTemplate);

    void Fields(FieldVisitor& field) override;

private:
    void TakeReward();
    void AskForBonus();
    Routine AddBonusRows(Ref<const MoneyInfoItem> rowTemplate);

    Ref<Button> btnTakeReward, btnWinBonusAD;
    Ref<Object> btns_origin;  // The other buttons, which wait until the reward is taken.
    std::vector<Ref<MoneyInfoItem>> moneyInfos;
    Ref<Object> WinBonusAdComplate;
    std::vector<MoneyEntry> rewards;
};

}  // namespace InGame
