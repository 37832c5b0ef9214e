// The base of the windows that lie over a court. They get the back key whichever window is on top.
#pragma once

#include "ui/windows/ui_manager.h"

namespace InGame {

class HudWindow : public UIElement {
private:
    void OnEnable() final { UIManager::Instance().BackKeyActionUIs.emplace_back(this); }
    void OnDisable() final { std::erase(UIManager::Instance().BackKeyActionUIs, this); }
};

}  // namespace InGame
