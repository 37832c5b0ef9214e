/*
 * Builds the cheat window from two tables: rows of kActions become one-shot buttons, rows of
 * kSwitches become buttons that flip a CheatManager flag. Init makes the buttons once; OnRefresh
 * afterwards shows the chosen panel and redraws the switches. Buttons are made in table order, and
 * OnRefresh relies on that to match them to their rows.
 */
#include "lobby/developer/cheat_popup.h"

#include <limits>

#include "app/game_manager.h"
#include "engine/core/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "lobby/developer/cheat_manager.h"
#include "lobby/developer/server_test_popup.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(CheatPopup);

namespace {

constexpr int kMoneyPerPress = 100'000'000;
constexpr int kSingleTeamPool = 1;
constexpr Color kOn{0, 1, 0, 1};
constexpr Color kOff{1, 0, 0, 1};

CheatManager& Cheats() { return CheatManager::Instance(); }
UserInfo& Profile() { return GameManager::Instance().userInfo(); }

// Keeps the new balance within an int: at 2,100,000,000 only 47,483,647 is added, and at the
// maximum 0. The balance must not be negative, or the subtraction itself would overflow.
int MoneyThatFits(int balance) { return std::min(kMoneyPerPress, std::numeric_limits<int>::max() - balance); }

void AddStamina(int amount) { Profile().AddStamina(kSingleTeamPool, amount, GameManager::Instance().Now()); }

struct Action {
    const char* caption;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*run)();
    bool refreshes = true;
};

constexpr Action kActions[] = {
    {"서버팝업", [] { UIManager::Instance().Open<ServerTestPopup>(); }, false},
    {"골드추가", [] { Cheats().AddGold(MoneyThatFits(Profile().GetGold())); }},
    {"잼추가", [] { Cheats().AddGem(MoneyThatFits(Profile().GetGem())); }},
    {"모든유닛+조각", [] { Cheats().OwnUnitAndPiece(); }},
    {"모든코스튬", [] { Cheats().OwnCostume(); }},
    {"모든스테이지", [] { Cheats().ClearAllStage(); }},
    {"모든미션", [] { Cheats().ClearMission(); }},
    {"모든유닛SSS", [] { Cheats().OwnUnitSSS(); }},
    {"스테미너 증가", [] { AddStamina(1); }, false},
    {"스테미너 감소", [] { AddStamina(-1); }, false},
};

struct Switch {
    const char* name;
    // Pointing at the member lets one click handler and one drawing loop serve all the flags.
    bool CheatManager::*flag;
};

constexpr Switch kSwitches[] = {
    {"출석", &CheatManager::attendance_Passive},
    {"스테이지선택", &CheatManager::stageFree_Passive},
    {"스테이지클리어", &CheatManager::stageClear_Passive},
    {"캐릭터획득", &CheatManager::unitFree_Passive},
};

// Converts a random hue, saturation and value to red, green and blue. Hue 0.5 with the other two
// at 1 gives cyan: red is three sixths away and drops to 0, while green and blue are one sixth
// away and stay full.
Color RandomColor() {
    const float hue = SharedRandom().Value();
    const float saturation = SharedRandom().Value();
    const float value = SharedRandom().Value();
    // A channel is full within a sixth of the wheel from its own hue, and gone from two sixths.
    const auto channel = [&](float ownHue) {
        // The remainder measures the short way round the wheel: hue 0.9 is 0.1 from red at 0, or
        // 0.6 sixths, not 5.4.
        const float sixthsAway = 6 * std::abs(std::remainder(hue - ownHue, 1.0f));
        return value * (1 - saturation * Clamp01(sixthsAway - 1));
    };
    return {channel(0), channel(1.0f / 3), channel(2.0f / 3)};
}

// The next of a panel's buttons, copied from `origin` when the panel has run out.
Button& NextButton(std::vector<Ref<Button>>& list, const Object& panel, const Object& origin) {
    Object& holder = *panel.Child(0);
    const int index = static_cast<int>(list.size());
    // The list counts the buttons handed out, not the children. With three children in the holder,
    // the first three calls reuse them and the fourth clones.
    if (holder.ChildCount() <= index) origin.Clone(&holder)->SetActive(true);
    return *list.emplace_back(holder.Child(index)->Get<Button>());
}

void Dress(const Button& button, const std::string& caption, Color color) {
    button.Owner().Child(0)->Get<Label>()->SetText(caption);
    button.Get<Image>()->color = color;
}

}  // namespace

void CheatPopup::Fields(FieldVisitor& field) {
    field("btnClose", btnClose);
    field("tabActive", tabActive);
    field("tabPassive", tabPassive);
    field("pnlActive", pnlActive);
    field("pnlPassive", pnlPassive);
    field("btnActive_Origin", btnActive_Origin);
    field("btnPassive_Origin", btnPassive_Origin);
}

void CheatPopup::Init() {
    btnClose->onClick.Add(this, &CheatPopup::BackkeyAction);
    for (Toggle* tab : {tabActive.Get(), tabPassive.Get()}) {
        tab->onChange.Add(this, [this](bool isOn) {
            // A tab that turns off is ignored, so changing tabs refreshes once, for the one turned
            // on.
            if (isOn) OnRefresh();
        });
    }
    Setup_Actions();
    Setup_Switches();
    OnRefresh();
}

void CheatPopup::Setup_Actions() {
    for (const Action& action : kActions) {
        Button& button = NextButton(btnActiveList, *pnlActive, *btnActive_Origin);
        button.Owner().SetName(action.caption);
        Dress(button, action.caption, RandomColor());
        // Holding a reference is fine because kActions lives as long as the program.
        button.onClick.Add(this, [&action] {
            action.run();
            if (action.refreshes) UIManager::Instance().Refresh();
        });
    }
}

void CheatPopup::Setup_Switches() {
    for (const Switch& each : kSwitches) {
        // No caption is set here; the OnRefresh call on showing the tab dresses these buttons.
        NextButton(btnPassiveList, *pnlPassive, *btnPassive_Origin).onClick.Add(this, [flag = each.flag] {
            Cheats().*flag = !(Cheats().*flag);
            UIManager::Instance().Refresh();
        });
    }
}

void CheatPopup::OnRefresh() {
    pnlActive->SetActive(tabActive->IsOn());
    pnlPassive->SetActive(tabPassive->IsOn());
    // Switch captions are redrawn only while their panel shows. Opening the tab refreshes again,
    // so they cannot be seen out of date.
    if (!tabPassive->IsOn()) return;
    for (size_t i = 0; i < btnPassiveList.size(); ++i) {
        const bool isOn = Cheats().*kSwitches[i].flag;
        Dress(*btnPassiveList[i], std::string(kSwitches[i].name) + (isOn ? "_ON" : "_OFF"), isOn ? kOn : kOff);
    }
}

void CheatPopup::BackkeyAction() {
    Close();
    UIManager::Instance().Refresh();
}
