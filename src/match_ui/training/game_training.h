// Block and spike training: one opponent serves again and again, until the user leaves through the pause menu.
// The stage index says which of the two it is, as the number of the action to practise.
#pragma once

#include "engine/audio/sound_name.h"
#include "engine/tween/tween.h"
#include "match/player/human_action.h"
#include "match_ui/practice/practice_mode.h"

namespace InGame {

class Game_Training final : public PracticeMode {
public:
    Game_Training() { landingEndsJumpServe = false; }

    void Init() override;
    void OnCollisionBall_Human(Human& human, const HumanContact& contact) override;
    void OnCollisionBall_Court(const CourtContact& contact) override;
    void Fields(FieldVisitor& field) override;

    bool IsBlockPractice() const { return trainingAction == eHumanAction::BLOCKING; }
    bool IsSpikePractice() const { return trainingAction == eHumanAction::JUMP_SPIKE_ATK; }

    Ref<Human> enemy;
    eHumanAction trainingAction = eHumanAction::JUMP_SPIKE_ATK;
    bool isRunning = false;

private:
    void OnFrame() override;

    void Setup();
    void Setup_Camera() const;

    void ServeNext();
    void ServeUnder();
    void ServeSpike();
    Tween WalkToServe(float x, eHumanAction serve);
    void CallBackServe();
    Routine Task_Serve();

    void OnServeTossed(Human& server) override;
    Object* ShowEffect(const std::string& name, Object& parent, float seconds) override;
    void EndTrails() override;

    Vec2 blockingCameraPos{};
    Vec2 spikeCameraPos{};
    int enemyIdx = 0;
    int playerIdx = 0;
    float serveDelay = 0;  // From reaching the serve spot to taking the ball.
    MusicName bgm;
};

}  // namespace InGame
