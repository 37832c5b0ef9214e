/*
 * Draws one pool's stamina and redraws it whenever its ticker falls due, besides the calls that
 * the owner makes to Refresh. The points and the time come from the profile by the game clock, so
 * the panel keeps no count of its own.
 */
#include "ladder/pvp/stamina/pvp_stamina_panel.h"

#include "app/game_manager.h"
#include "engine/widgets/button.h"
#include "ladder/pvp/ladder.h"
#include "ladder/pvp/stamina/pvp_stamina_popup.h"
#include "profile/user_info.h"

REGISTER_COMPONENT(PvpStaminaPanel);

namespace {

// Whatever the pool's real maximum is.
constexpr int kPointsShownAsMax = 5;

}  // namespace

void PvpStaminaPanel::Fields(FieldVisitor& field) {
    field("btnOpen", btnOpen);
    field("lblStamina", lblStamina);
    field("imgStamina1", imgStamina1);
    field("imgStamina3", imgStamina3);
    field("lblTime", lblTime);
    field("lblMax", lblMax);
}

void PvpStaminaPanel::OnCreate() {
    // teamCount is read at the tap, so the owner may set it after OnCreate.
    btnOpen->onClick.Add(this, [this] { PvpStaminaPopup::Show(teamCount); });
}

void PvpStaminaPanel::OnFrame() {
    if (refreshTime.IsDue()) Refresh();
}

void PvpStaminaPanel::Refresh() {
    GameManager& game = GameManager::Instance();
    const int points = game.userInfo().GetStamina(teamCount, game.Now());
    lblStamina->SetText(std::to_string(points));
    lblTime->SetText(game.userInfo().GetStamina_RemainTime(teamCount, game.Now()));
    // At 4 points the time shows; from 5 up the max label takes its place.
    lblTime->Owner().SetActive(points < kPointsShownAsMax);
    lblMax->SetActive(points >= kPointsShownAsMax);
    imgStamina1->SetActive(teamCount == Ladder::kOneTeam);
    imgStamina3->SetActive(teamCount == Ladder::kThreeTeams);
}
