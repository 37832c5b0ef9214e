// A look at the team behind a row of the ladder. Nothing can be done from here.
#pragma once

#include "ui/windows/ui_element.h"

class PvpInfoPanel;
struct PvpInfo;

class PvpInfoPopup final : public DismissibleWindow {
public:
    std::string path() const override { return "OutGame/Popup/PvpPopup/PvpInfoPopup"; }
    void OnClose() override;
    void Fields(FieldVisitor& field) override;

    void SetPvpInfo(const PvpInfo& snapshot);

private:
    Ref<PvpInfoPanel> pvpInfoPanel;
};
