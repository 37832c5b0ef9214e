/*
 * Hooks the given tabs so that choosing one plays a click and calls `OnRefresh`.
 */
#include "ui/windows/tabbed_window.h"

#include "app/sound_manager.h"
#include "engine/widgets/toggle.h"

void TabbedWindow::BindTabs(std::initializer_list<Toggle*> tabs) {
    for (Toggle* tab : tabs) {
        tab->onChange.Add(this, [this](bool isOn) {
            // The tab being switched off is ignored, so a change of tab refreshes once.
            if (!isOn) return;
            SoundManager::Instance().PlaySFX("toggle_0");
            OnRefresh();
        });
    }
}
