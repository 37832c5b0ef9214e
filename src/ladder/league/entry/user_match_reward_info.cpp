/*
 * Fills the reward labels of one league type from its table row and its explanation from the
 * game's texts.
 */
#include "ladder/league/entry/user_match_reward_info.h"

#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/label.h"
#include "ladder/league/league_rules.h"

REGISTER_COMPONENT(UserMatchRewardInfo);

void UserMatchRewardInfo::Fields(FieldVisitor& field) {
    field("_lblRewardWinGem", _lblRewardWinGem);
    field("_lblrRwardWinGold", _lblrRwardWinGold);
    field("_lblRewardLoseGold", _lblRewardLoseGold);
    field("_lblExplain", _lblExplain);
}

void UserMatchRewardInfo::Setup(int type) {
    // Row throws for a type the table lacks, before any label has changed.
    const UserMatchData& row = League::Row(type);
    _lblRewardWinGem->SetText(FormatNumber(row.WinGem, "N0"));
    _lblrRwardWinGold->SetText(FormatNumber(row.WinGold, "N0"));
    _lblRewardLoseGold->SetText(std::to_string(row.LoseGold));
    // The type is part of the text key: 7 gives UI_UserMatch7_Explain.
    _lblExplain->SetText(GString::Get(FormatText("UI_UserMatch{0}_Explain", type)));
}
