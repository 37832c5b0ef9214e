// The window in which units are drawn: one or ten for gems, and once a day for gold or for an advert.
// Prices, picks and cool-downs are the profile's rules; this only shows their state and calls them.
#pragma once

#include <vector>

#include "data/enums/gacha_type.h"
#include "ui/windows/ui_element.h"

class Button;
class GachaButton;
class Label;
class Toggle;

class GachaPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/GachaPopup/GachaPopup"; }
    void Init() override;
    void OnRefresh() override;
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

private:
    // The widgets that each kind of draw has.
    struct Page {
        void Fields(FieldVisitor& field);

        Ref<Toggle> tab;
        Ref<Object> background, content;
        Ref<GachaButton> drawOne, drawTen, drawAdvert;
        Ref<Button> btnRate;
        std::vector<Ref<Object>> redDots;
    };

    void OnFrame() override;
    void Bind(const Page& page, eGachaType type);
    void Refresh_Page(const Page& page, eGachaType type);
    void OnRefresh_Timer();

    Page normal, special;
    Ref<GachaButton> drawGold;
    Ref<Button> btnGold, btnGem, btnClose;
    std::vector<Ref<Label>> lblGold, lblGem;
    float timer = 0;
};
