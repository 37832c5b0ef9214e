// Cross-promotion: fetches the list of the maker's other games, decides whether to show them, and opens store pages.
// With no game to offer, the list never counts as downloaded and the more-games scene stays out of reach.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "services/persistent_manager.h"
#include "services/promotion/promotion_list.h"

class MoreManager final : public PersistentManager<MoreManager> {
public:
    static constexpr const char* kScene = "MoreScene";

    void Init(const std::string& packageName, Callback onInitComplete = {});

    // Only the first question after `Init` is left to chance.
    bool IsMoreViewOk();
    // Whether start-up may offer the games: never at the first opening. It spends the roll.
    bool CheckMoreGame();
    void SetAutoIgnore(bool ignore);

    // Answers whether the scene is coming. `onClose` runs when the player leaves it.
    bool LoadMoreGameScene(Callback onClose, LoadMode mode);
    // The "more games" button: the scene if it may be shown, else the maker's page in the store.
    void ShowMoreGamesFromLobby();
    void LeaveMoreGameScene();
    const std::vector<PromotedGame>& Games() const { return games; }
    // Empty until it has arrived.
    Sprite IconOf(const PromotedGame& game) const;

    void OpenMoregameUrl(const std::string& packageName);
    void OpenMoregameDeveloperPage();

    // Blocks the rolled view, for a start from a notification.
    bool m_bPushStart = false;

private:
    static constexpr int kDefaultViewRate = 10;

    Routine Download(std::string packageName);
    Routine DownloadIcon(std::string name);
    void TakeList(PromotionList list, const std::string& packageName);

    int m_nViewRate = kDefaultViewRate;
    bool m_bDownloadDone = false;
    bool m_bFirstIconCall = false;
    bool m_bFirst = false;
    Callback m_pOnClose, m_pOnInitComplete;
    std::vector<PromotedGame> games;
    std::map<std::string, Sprite> icons;
};
