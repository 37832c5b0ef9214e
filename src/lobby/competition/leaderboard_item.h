// One player's row on a score board. The player's own row, below the list, also has a button to change the nickname.
#pragma once

#include <optional>

#include "online/leader_board_info.h"
#include "ui/list/scroll_item.h"

class Button;
class Image;
class Label;
class RankLabel;

class LeaderboardItem final : public ScrollItem {
public:
    void Fields(FieldVisitor& field) override;
    void SetData(int index, const Options& optionList) override;

    void SetLeaderboardUserInfo(const LeaderBoardUserInfo& entry, bool isStar, Callback renameAction = {});

private:
    Ref<RankLabel> lblRank;
    Ref<Image> imgNation;
    Ref<Label> lblName, lblScore;
    Ref<Button> btnRename;
    Ref<Object> imgStar;
    std::optional<LeaderBoardUserInfo> leaderBoardUserInfo;
    bool isStar = false;
    Callback renameAction;
};
