/*
 * Fills one row of a score board. The scroll list calls SetData with an index, which fetches the
 * entry from the LeaderboardPopup above the row; that popup calls SetLeaderboardUserInfo itself
 * for the player's own row. Both paths end in the same drawing code.
 */
#include "lobby/competition/leaderboard_item.h"

#include "app/kt_util.h"
#include "ladder/flag_sprite.h"
#include "ladder/rank_label.h"
#include "lobby/competition/leaderboard_popup.h"

REGISTER_COMPONENT(LeaderboardItem);

void LeaderboardItem::Fields(FieldVisitor& field) {
    field("lblRank", lblRank);
    field("imgNation", imgNation);
    field("lblName", lblName);
    field("btnRename", btnRename);
    field("imgStar", imgStar);
    field("lblScore", lblScore);
}

void LeaderboardItem::SetData(int index, const Options& optionList) {
    ScrollItem::SetData(index, optionList);
    const LeaderboardPopup& window = *Owner().GetInParents<LeaderboardPopup>();
    const std::vector<LeaderBoardEntry>& entries = window.leaderboardInfo().userInfoList;
    // An index past the end of the list leaves the row as it was.
    if (index < std::ssize(entries)) SetLeaderboardUserInfo(*entries.at(index), window.isStarIcon());
}

void LeaderboardItem::SetLeaderboardUserInfo(const LeaderBoardUserInfo& entry, bool hasStar, Callback onRename) {
    // Callbacks cannot be compared, so only their presence is. Swapping one action for another,
    // with the rest equal, keeps the old one.
    const bool isSame = leaderBoardUserInfo == entry && isStar == hasStar && !renameAction == !onRename;
    if (isSame) return;
    leaderBoardUserInfo = entry;
    isStar = hasStar;
    renameAction = std::move(onRename);

    lblRank->SetRank(entry.rank);
    imgNation->Owner().SetActive(!entry.nation.empty());
    imgNation->SetSprite(FlagSprite(entry.nation));
    lblName->SetText(entry.nick);
    btnRename->Owner().SetActive(renameAction != nullptr);
    btnRename->onClick.Set(this, [action = renameAction] { RunIfSet(action); });
    imgStar->SetActive(isStar);
    lblScore->SetText(KtUtil::CashComma(std::to_string(entry.score)));
}
