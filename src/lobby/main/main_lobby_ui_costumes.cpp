// The lobby's wardrobe panel, and the countdown to the next free costume.
#include <algorithm>

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/toggle.h"
#include "lobby/costume_shop/costume_buy_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "match/costume/costume.h"
#include "online/network_manager.h"
#include "profile/device_countdown.h"
#include "profile/user_info.h"
#include "ui/list/scroll_area.h"

void MainLobbyUI::CostumeFields(FieldVisitor& field) {
    field("costumeTabs", costumeTabs);
    field("scrCostumes", scrCostumes);
    field("btnCostumeReset", btnCostumeReset);
    field("costumeAdTimer", costumeAdTimer);
    field("costumeAdTimerOn", costumeAdTimerOn);
    field("costumeAdTimerOff", costumeAdTimerOff);
    field("imgReddotCostume", imgReddotCostume);
    field("lblCostumeAddTimer", lblCostumeAddTimer);
}

// at() throws for a part without an entry, so Setup_Costume must have filled the map first. The
// reference is to the stored list, which the next sort reorders in place.
const std::vector<const CostumeData*>& MainLobbyUI::SelectedCostumeTable() const {
    return costumeMetaTable.at(selectTableIdx);
}

void MainLobbyUI::Setup_Costume() {
    for (const eCostumeMainPartsType part : MembersOf<eCostumeMainPartsType>()) {
        costumeTabs.at(ToInt(part))->onChange.Add(this, [this, part](bool isOn) {
            // A toggle also reports being switched off. Without this check the tab being left
            // could select itself again.
            if (!isOn) return;
            selectTableIdx = part;
            SoundManager::Instance().PlaySFX("toggle_0");
            OnRefresh();
        });
        // The index operator creates the entry even if no row of this part is for the shop, so a
        // later lookup finds an empty list and does not throw.
        std::vector<const CostumeData*>& rows = costumeMetaTable[part];
        for (const auto& [idx, row] : DataManager::Instance().GetCostumeDataList_MainPart(part)) {
            // Only pointers are kept, so the rows stay the data manager's and must outlive the
            // wardrobe.
            if (row->IsShop != 0) rows.push_back(row);
        }
    }
    btnCostumeReset->onClick.Add(this, [this] {
        if (UserUnitInfo* unit = unitInfo()) unit->SetCosInfo(unit->cosBaseInfo());
        SaveAndRefresh();
    });
    scrCostumes->SetScrollItemIndexCount(0, static_cast<int>(SelectedCostumeTable().size()));
    scrCostumes->SetActive(0, true, true);
}

void MainLobbyUI::Refresh_Costume() {
    // Worked out before the next two lines overwrite what it reads. After a tab change the two
    // indexes still differ here, so the list starts from the top; a redraw of the same tab keeps
    // its place unless a costume was just obtained.
    const bool keepsPlace = selectTabIedx == selectTableIdx && !isBuyCostume;
    isBuyCostume = false;
    selectTabIedx = selectTableIdx;

    std::vector<const CostumeData*>& rows = costumeMetaTable[selectTableIdx];
    // Sorted before the list is redrawn, so that the cells and SelectedCostumeTable agree on the
    // order.
    Sort_CostumeMetaTable(rows);
    scrCostumes->SetScrollItemIndexCount(0, static_cast<int>(rows.size()));
    if (keepsPlace) {
        scrCostumes->Refresh(true);
    } else {
        scrCostumes->SetActive(0, true, true);
    }
}

// Worn first, then what the member may wear, then the rest; within a group nothing moves.
void MainLobbyUI::Sort_CostumeMetaTable(std::vector<const CostumeData*>& rows) {
    const std::optional<WearingCostumeInfo>& outfit = GetSelectCostume()->CurCosInfo;
    // Without an outfit the list of worn keys is empty and the first group simply has no rows.
    const std::vector<std::string> wornKeys = outfit ? outfit->GetCostumeList() : std::vector<std::string>();
    const std::vector<int> baseSet = unitInfo()->cosBaseInfo().GetCostume_IdxList();

    const auto isWorn = [&](const CostumeData* row) { return std::ranges::count(wornKeys, row->Key) > 0; };
    const auto isAvailable = [&](const CostumeData* row) {
        return userInfo().GetCostumeOwned(row->idx) || std::ranges::count(baseSet, row->idx) > 0;
    };
    // The second partition starts where the worn rows end, so a worn row that is also owned stays
    // in front. For A B C D with C worn and D owned, the first pass gives C A B D and the second C
    // D A B.
    const auto rest = std::stable_partition(rows.begin(), rows.end(), isWorn);
    std::stable_partition(rest, rows.end(), isAvailable);
}

void MainLobbyUI::Refresh_CostumeAdTimer() {
    if (!NetworkManager::Instance().isLogin) return;
    UserInfo& profile = userInfo();
    const DateTime now = Service<WallClock>().LocalNow();
    if (profile.lastCostumeAdDate.empty()) {
        // With no date stored yet, one full waiting time in the past is written, so the countdown
        // is already over and the first offer is ready. It is saved at once.
        profile.lastCostumeAdDate = now.AddSeconds(-CostumeBuyPopup::kAdvertSeconds).ToString();
        GameManager::Instance().Save();
    }

    const int secondsLeft = SecondsLeft(profile.lastCostumeAdDate, CostumeBuyPopup::kAdvertSeconds);
    // Without an entry of 0 among the profile's costumes, the red dot and both timer states stay
    // hidden, whatever the countdown says.
    const bool isOffered = std::ranges::count(profile.costume, 0) > 0;
    const bool isReady = secondsLeft == 0;
    imgReddotCostume->SetActive(isOffered);
    costumeAdTimerOn->SetActive(isOffered && isReady);
    costumeAdTimerOff->SetActive(isOffered && !isReady);
    if (isOffered && !isReady) lblCostumeAddTimer->SetText(CountdownText(secondsLeft));
}
