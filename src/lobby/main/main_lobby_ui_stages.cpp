// The lobby's stage map: one chapter at a time, and the start button.
#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "lobby/developer/cheat_manager.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/stages/stage_item.h"
#include "profile/user_info.h"

void MainLobbyUI::StageFields(FieldVisitor& field) {
    field("lblChapterNumber", lblChapterNumber);
    field("lblChapterName", lblChapterName);
    field("lblStage", lblStage);
    field("btnChapPrev", btnChapPrev);
    field("btnChapNext", btnChapNext);
    field("btnStageStart", btnStageStart);
    field("pnlFxHottime", pnlFxHottime);
    field("imgReddotGacha", imgReddotGacha);
    field("Content_Stages", Content_Stages);
    field("StageItem_Origin", StageItem_Origin);
    field("imgMap", imgMap);
    field("stageScrollRect", stageScrollRect);
}

void MainLobbyUI::Setup_Stage() {
    // The stage is looked up at the click and not here, so the button follows the player's
    // progress.
    btnStageStart->onClick.Add(this, [] { StageItem::Start(userInfo().GetNowStageData().idx); });
    btnChapPrev->onClick.Add(this, [this] { OnClick_ChapIdx(chapIdx - 1); });
    btnChapNext->onClick.Add(this, [this] { OnClick_ChapIdx(chapIdx + 1); });

    const auto& stages = DataManagerQD::GetTable<StageData>();
    chapIdx = userInfo().GetNowStageData().Chaper;
    // The last row's chapter is taken as the highest, so the table must not be empty and its last
    // row must belong to the last chapter.
    maxChapIdx = stages.At(stages.Count() - 1).Chaper;
}

void MainLobbyUI::OnClick_ChapIdx(int chapter) {
    // Keeps any request within the table: with a maximum of 10, a request for 11 stays on 10.
    chapIdx = std::clamp(chapter, 0, maxChapIdx);
    OnRefresh();
}

void MainLobbyUI::Refresh_Stage() {
    const StageData& nowStage = userInfo().GetNowStageData();
    const DateTime now = GameManager::Instance().Now();
    Refresh_Chapter(nowStage.Chaper);
    // Shows the player's current stage, not the chapter paged to. A player at stage 3 of chapter 5
    // still reads "5 - 3" while looking at chapter 2.
    lblStage->SetText(FormatText("{0} - {1}", nowStage.Chaper, nowStage.Stage));
    pnlFxHottime->SetActive(UserInfo::GetChallengeHotTime(now));
    imgReddotGacha->SetActive(userInfo().RunGachaTimeReward_Ads(now, true));
    Refresh_StageItems(nowStage.idx);
}

void MainLobbyUI::Refresh_Chapter(int nowChapter) {
    lblChapterNumber->SetText(std::to_string(chapIdx));
    // Paging can reach chapter 0, which has no stages, name or map.
    if (chapIdx > 0) {
        lblChapterName->SetText(GString::Get(FormatText("UI_Chapter_{0}", chapIdx)));
        imgMap->SetSprite(Sprite::Find(FormatText("Texture/StageMap/Chapter{0}", chapIdx)));
    }

    // The arrow back disappears on chapter 1, so paging with it does not go below that.
    const bool hasPrevious = chapIdx > 1;
    const bool hasNext = chapIdx < maxChapIdx;
    btnChapPrev->Owner().SetActive(hasPrevious);
    btnChapPrev->SetInteractable(hasPrevious);
    btnChapNext->Owner().SetActive(hasNext);
    // The arrow forward can be visible and still not work. With the current stage in chapter 3, it
    // works on chapter 2 but not on chapter 3, unless the cheat unlocks the stages.
    btnChapNext->SetInteractable(hasNext && (chapIdx < nowChapter || CheatManager::Instance().UnlocksStages()));
}

void MainLobbyUI::Refresh_StageItems(int nowStageIdx) {
    Ref<Object> nowCell;
    int count = 0;
    for (const StageData& stage : DataManagerQD::GetTable<StageData>()) {
        if (stage.Chaper != chapIdx) continue;
        // Cells are reused by position and cloned only when they run out: with 10 cells present, a
        // chapter of 12 stages adds two. The count goes up only for stages of the chapter shown.
        Ref<Object> cell = Content_Stages->Child(count++);
        if (!cell) cell = StageItem_Origin->Clone(Content_Stages);
        cell->Get<StageItem>()->Setup(stage.idx);
        if (stage.idx == nowStageIdx) nowCell = cell;
    }
    // When another chapter is on screen no cell matches the current stage, and the list is not
    // scrolled.
    if (nowCell) ScrollToStage(*nowCell);
}

// Near the list's end the list springs back to its edge by itself. A cell is anchored at its top edge, so the
// current stage begins 64 points below the top of the view.
void MainLobbyUI::ScrollToStage(const Object& cell) {
    // New cells have no final position until the layout has run, and the next line reads one.
    Layout::Rebuild(*Content_Stages);
    // Moves the content up by the cell's depth less 64. A cell at y = -300 gives -54 + 300 - 10 =
    // 236, which puts it at -300 + 236 = -64 in the view.
    Content_Stages->SetAnchoredPosition({0, -54 - cell.AnchoredPosition().y - 10});
}
