// Presents a ladder opponent and, for one point of stamina, starts the match or the three-round series against it.
// It stays open until the scene changes.
#pragma once

#include <array>
#include <optional>

#include "data/enums/position_type.h"
#include "engine/core/math.h"
#include "profile/pvp_info.h"
#include "ui/windows/ui_element.h"

class Button;
class Image;
class Label;
class PvpInfoPanel;
class PvpStaminaPanel;

class PvpMatchPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/PvpPopup/PvpMatchPopup"; }
    void Init() override;
    void OnClose() override;
    void OnRefresh() override;
    void Fields(FieldVisitor& field) override;

    // `cardIndex` is the place of the opponent's card in the ladder window.
    void SetPvpInfo(int cardIndex, const PvpInfo& opponent);

private:
    void ShowIllustration(int position, Image& picture, Image& shadow) const;
    void KeepInsidePoster(int position, const Image& picture) const;
    void Start();

    Ref<PvpInfoPanel> pvpInfoPanel;
    Ref<PvpStaminaPanel> pvpStaminaPanel;
    Ref<Object> imgStamina1, imgStamina3;
    Ref<Button> btnStart;
    Ref<Image> imgWS, imgMB, imgS;
    Ref<Image> imgShadowWS, imgShadowMB, imgShadowS;
    Ref<Label> lblRank, LblPower;
    std::array<Vec2, kPositionCount> holderPlaces{};  // where the template puts each picture
    std::optional<PvpInfo> pvpInfo;
    int index = -1;
    int teamIdx = 0;
};
