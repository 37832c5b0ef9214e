#include "app/game_manager.h"
#include "app/scenes/scene_entry.h"
#include "match/player/human_action.h"

namespace InGame {

namespace {

// No button leads to the training: a developer scene with this component does.
class TrainingLauncher final : public SceneEntry {
public:
    void Fields(FieldVisitor& field) override { field("trainingAction", trainingAction); }

private:
    void OnReady() override {
        GameManager::Instance().SceneLoad(eLoadingType::TITLE_TO_INGAME,
                                          {.gameType = eInGameType::TRAINING, .stageIdx = ToInt(trainingAction)});
    }

    eHumanAction trainingAction = eHumanAction::JUMP_SPIKE_ATK;
};

}  // namespace

REGISTER_COMPONENT(TrainingLauncher);

}  // namespace InGame
