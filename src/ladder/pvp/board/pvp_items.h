// The ladder window's two views of a team snapshot: a row of the board, which opens the team for a look, and an
// opponent's card, which opens the challenge.
#pragma once

#include <optional>
#include <vector>

#include "profile/pvp_info.h"
#include "ui/list/scroll_item.h"

class Button;
class FrameItem;
class Image;
class Label;
class RankLabel;

// The widgets that rows and cards have in common.
class SnapshotLine {
public:
    void Fields(FieldVisitor& field);
    void Show(const PvpInfo& snapshot);

private:
    Ref<RankLabel> lblRank;
    Ref<Image> imgNation;
    Ref<Label> lblName, lblPower;
    std::vector<Ref<FrameItem>> frameItemList;
};

class PvpItem final : public ScrollItem {
public:
    void Fields(FieldVisitor& field) override;
    void SetData(int index, const Options& optionList) override;

    void SetPvpinfo(PvpInfo snapshot);

private:
    SnapshotLine line;
    Ref<Button> btnOpen;
    PvpInfo pvpInfo;
};

class PvpChooseItem final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetPvpinfo(int position, PvpInfo snapshot);
    // Covers the card while the player lacks three full teams.
    void Refresh();

private:
    void OnCreate() override;
    bool Shows(const PvpInfo& snapshot) const;

    SnapshotLine line;
    Ref<Button> btnChoose;
    Ref<Object> Disable;
    std::optional<PvpInfo> pvpInfo;
    int index = -1;
};
