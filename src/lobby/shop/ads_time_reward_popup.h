// Six rewards, each of which can be had for an advert once per calendar day of the game clock.
// The window only starts the advert; the grant comes through the game manager, which then refreshes it.
#pragma once

#include <vector>

#include "ui/windows/ui_element.h"

class AdsTimeRewardItem;
class Button;

class AdsTimeRewardPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/AdsTimeRewardPopup/AdsTimeRewardPopup"; }
    void Init() override;
    void OnRefresh() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

private:
    void OnFrame() override;
    void RefreshSlot(int slot);

    std::vector<Ref<AdsTimeRewardItem>> itemList;
    Ref<Button> btnClose, btnTicket1, btnTicket2, btnCostumeInfo;
    float refreshTimer = 0;
};
