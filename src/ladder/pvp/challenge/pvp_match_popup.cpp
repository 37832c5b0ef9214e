/*
 * Fills the window from one opponent snapshot and turns a tap on the start button into a match or
 * a series. SetPvpInfo stores a copy and wires up the embedded panel; paging there changes
 * `teamIdx` and redraws the illustrations through OnRefresh. Init has to run before the first
 * drawing, because it records the holder places from which KeepInsidePoster starts. Start spends
 * the stamina first and then branches on the ladder being played.
 */
#include "ladder/pvp/challenge/pvp_match_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "ladder/league/series/user_matching_popup.h"
#include "ladder/pvp/challenge/pvp_info_panel.h"
#include "ladder/pvp/ladder.h"
#include "ladder/pvp/stamina/pvp_stamina_panel.h"
#include "lobby/units/unit_sprites.h"
#include "match/setup/ladder_opponent.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(PvpMatchPopup);

namespace {

void SpendStamina() {
    GameManager& game = GameManager::Instance();
    {
        // The inner block ends the life of this reason before the save, so it spans the stamina
        // change alone.
        const AnalyticsReason reason("Pvp_Challenge");
        game.userInfo().AddStamina(Ladder::TeamCount(), -1, game.Now());
    }
    game.Save();
}

}  // namespace

void PvpMatchPopup::Fields(FieldVisitor& field) {
    field("pvpInfoPanel", pvpInfoPanel);
    field("pvpStaminaPanel", pvpStaminaPanel);
    field("imgStamina1", imgStamina1);
    field("imgStamina3", imgStamina3);
    field("btnStart", btnStart);
    field("imgWS", imgWS);
    field("imgMB", imgMB);
    field("imgS", imgS);
    field("imgShadowWS", imgShadowWS);
    field("imgShadowMB", imgShadowMB);
    field("imgShadowS", imgShadowS);
    field("lblRank", lblRank);
    field("LblPower", LblPower);
}

void PvpMatchPopup::Init() {
    btnStart->onClick.Add(this, &PvpMatchPopup::Start);
    // The order here gives the pictures positions 0, 1 and 2, the same numbers OnRefresh passes
    // on. The parent's place is recorded because the parent is what KeepInsidePoster moves.
    for (int position = 0; const Image* picture : {&*imgWS, &*imgMB, &*imgS}) {
        holderPlaces[position++] = picture->Owner().Parent()->AnchoredPosition();
    }
}

void PvpMatchPopup::OnClose() { UIManager::Instance().Refresh(); }

void PvpMatchPopup::SetPvpInfo(int cardIndex, const PvpInfo& opponent) {
    index = cardIndex;
    pvpInfo = opponent;
    pvpInfoPanel->SetPvpInfo(opponent, [this] { Close(); });
    pvpInfoPanel->onChangeViewTeam = [this](int viewed) {
        teamIdx = viewed;
        OnRefresh();
    };
    OnRefresh();
}

void PvpMatchPopup::OnRefresh() {
    // A refresh can arrive before SetPvpInfo has supplied an opponent, and the code below
    // dereferences the optional.
    if (!pvpInfo) return;
    GameManager& game = GameManager::Instance();
    const int teamCount = Ladder::TeamCount();
    imgStamina1->SetActive(teamCount == Ladder::kOneTeam);
    imgStamina3->SetActive(teamCount == Ladder::kThreeTeams);
    pvpStaminaPanel->teamCount = teamCount;
    btnStart->SetInteractable(game.userInfo().GetPvpInfo() && game.userInfo().GetStamina(teamCount, game.Now()) > 0);

    ShowIllustration(0, *imgWS, *imgShadowWS);
    ShowIllustration(1, *imgMB, *imgShadowMB);
    ShowIllustration(2, *imgS, *imgShadowS);
    lblRank->SetText(FormatText(GString::Get("UI_Rank"), pvpInfo->rank));
    // Adds up the whole line-up from team 0, so paging changes the pictures but not this number.
    LblPower->SetText(std::to_string(Ladder::Power(*pvpInfo, 0, teamCount)));
}

void PvpMatchPopup::ShowIllustration(int position, Image& picture, Image& shadow) const {
    // Units lie team after team: with three positions, position 1 of team 2 is entry 2 * 3 + 1 =
    // 7.
    const PvpUnitInfo& member = pvpInfo->unitInfos.at(teamIdx * kPositionCount + position);
    picture.SetSprite(UnitIllustration(DataManagerQD::GetTable<UnitData>().At(member.unitIdx)));
    shadow.SetSprite(picture.sprite);
    // Comes after SetSprite, because the measurements are taken from the sprite the picture now
    // has.
    KeepInsidePoster(position, picture);
}

// A pose that reaches out further than most, such as a dig with the ball held out, would be cut off at the poster's
// edge: its picture moves inwards just enough.
void PvpMatchPopup::KeepInsidePoster(int position, const Image& picture) const {
    constexpr float kMargin = 20;  // the shadow stands a little to the right
    Object& holder = *picture.Owner().Parent();
    const SpriteRecord& record = picture.sprite.Record();
    // Converts sprite units to drawn units. A sprite 400 wide drawn at 200 gives 0.5; with the
    // pivot at 0.5, a left trim of 40 and a right trim of 20, the visible part runs from -80 to 90
    // around the pivot.
    const float scale = picture.Owner().Size().x / record.size.x;
    const float left = (record.trim.left - record.pivot.x * record.size.x) * scale;
    const float right = ((1 - record.pivot.x) * record.size.x - record.trim.right) * scale;
    const float edge = holder.Parent()->Size().x / 2 - kMargin;
    Vec2 place = holderPlaces[position];
    // With a poster 300 wide the edge is 130, so a place of 60 becomes min(60, 130 - 90) = 40, and
    // the left limit of -50 leaves it there. If the picture is too wide for both limits, the left
    // one wins. Starting from the recorded place keeps repeated refreshes from adding up.
    place.x = std::max(std::min(place.x, edge - right), -edge - left);
    holder.SetAnchoredPosition(place);
}

void PvpMatchPopup::Start() {
    SpendStamina();
    if (Ladder::HasThreeTeams()) {
        UserMatchingPopup::Show(Ladder::kThreeTeams, pvpInfo);
        return;
    }
    // The one-team match gets its opponent through this service, so it is filled before the scene
    // load is requested.
    Service<LadderOpponent>().pvpInfo = *pvpInfo;
    GameManager::Instance().SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME,
                                      {.gameType = eInGameType::PVP, .stageIdx = index});
}
