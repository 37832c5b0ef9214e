/*
 * Carries a unit's stats and costume from the profile over to a player, and works out camera sizes
 * from the shape of the screen.
 */
#include "match_ui/practice/staging.h"

#include "app/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match/costume/costume.h"
#include "match/player/human.h"
#include "profile/user_info.h"

namespace InGame {

namespace {

void Dress(const Human& human, int unitIdx, const WearingCostumeInfo& set) {
    human.Owner().GetInChildren<Costume>(Search::All)->SetCostume(unitIdx, set);
}

}  // namespace

int CastFirstUnit(Human& human) {
    UserInfo& profile = GameManager::Instance().userInfo();
    // Needs a main team with at least one unit; its first entry is the one used.
    UserUnitInfo& unit = *profile.GetUnitInfo(profile.GetTeamIdx().at(0));
    human.atk = unit.atk();
    human.def = unit.def();
    human.spd = unit.spd();
    human.jmp = unit.jmp();
    Dress(human, unit.idx, unit.cosInfo());
    return unit.idx;
}

void DressInBaseLook(const Human& human, int unitIdx) {
    WearingCostumeInfo set;
    set.SetBaseCostumeInfo(unitIdx);
    Dress(human, unitIdx, set);
}

// A narrower screen needs a taller view. A half height of 5 becomes about 6.67 on a 4:3 screen and
// 4 on a 20:9 one.
float FitToScreenWidth(float halfHeight) {
    return halfHeight * (Screen::kDesignSize.x / Screen::kDesignSize.y) / Service<Screen>().Aspect();
}

float ScreenLeftX() { return Camera::Main()->ScreenToWorld({}).x; }

}  // namespace InGame
