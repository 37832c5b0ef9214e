/*
 * Moves the stored energy and its due date one step per call, saving whenever a point or a new
 * countdown results.
 */
#include "lobby/main/league_energy.h"

#include "app/game_manager.h"
#include "engine/io/wall_clock.h"
#include "profile/date_text.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

void RegenerateLeagueEnergy() {
    GameManager& game = GameManager::Instance();
    int& energy = game.userInfo().userMatch3vs3Energy;
    std::optional<std::string>& dueDate = game.userInfo().addUserMatch3vs3Date;
    if (energy >= kMaxLeagueEnergy) {
        dueDate.reset();
        return;
    }

    const DateTime now = Service<WallClock>().UtcNow();
    // Below the maximum without a date, the countdown only starts.
    if (!dueDate) {
        dueDate = now.AddMinutes(kLeagueEnergyMinutes).ToString();
        game.Save();
        return;
    }

    const DateTime due = FromDateText(*dueDate);
    if (now <= due) return;
    ++energy;
    // Counting from the old due time keeps the lateness: due 10:00, called 12:30, the next is
    // 11:00.
    dueDate = due.AddMinutes(kLeagueEnergyMinutes).ToString();
    UIManager::Instance().Refresh();
    if (energy == kMaxLeagueEnergy) dueDate.reset();
    game.Save();
}
