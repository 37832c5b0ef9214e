/*
 * Runs the shared start-up as a routine, whose callback binds the root canvas before OnReady,
 * which may open windows on it.
 */
#include "app/scenes/scene_entry.h"

#include "app/game_manager.h"
#include "app/scenes/scene_names.h"
#include "engine/scene/scenes.h"
#include "ui/windows/ui_manager.h"

void SceneEntry::OnStart() {
    StartRoutine(GameManager::Instance().InitDefaultManagerAsync([self = Ref(this)] {
        // The component may be gone by the time start-up ends.
        if (!self) return;
        UIManager::Instance().SetRootCanvas(*Service<Scenes>().Find(kRootCanvas));
        self->OnReady();
    }));
}
