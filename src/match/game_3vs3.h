// The match mode of every two-team game type. Around the rally engine it sets up both teams (game_3vs3_setup.cpp), runs
// the opening, the serves and the points (game_3vs3_flow.cpp), decides which contacts count (game_3vs3_contacts.cpp)
// and shows the effects of each hit (game_3vs3_effects.cpp).
#pragma once

#include <map>
#include <memory>

#include "match/game_template_vs_mode.h"
#include "match/rally/rally_events.h"
#include "match/player/human_action.h"

struct SkillData;

namespace InGame {

class AI_Context;
class TutorialProgress;

class Game_3vs3 final : public GameTemplate_VsMode {
public:
    static constexpr int kOpeningTask = 0;
    static constexpr int kScoreTask = 1;
    static constexpr int kLeftServes = 1;
    static constexpr int kRightServes = 2;

    Game_3vs3();
    ~Game_3vs3() override;

    void Init() override;
    void Setup();

    void OnCollisionBall_Human(Human& human, const HumanContact& contact) override;
    void OnCollisionBall_Wall() override;
    void OnCollisionBall_Court(const CourtContact& contact) override;

    void Serve(bool isLeft) override;
    bool isOpening() const { return _task.contains(kOpeningTask); }
    bool isScoreCheck() const { return _task.contains(kScoreTask); }
    // How the point that was just scored came about.
    eScoringType CheckScoringType() const;

    // Gives the ball the trail of a skill shot, unless it has a trail.
    void Fx_FreeTrailOfSkillData(const SkillData& skillData);

    void Fields(FieldVisitor& field) override;

    std::vector<eBallPhysicsDataKey> strikeWinTypes;
    std::unique_ptr<AI_Context> ai_context;
    ActionSet lastTouchHumanActions;
    float lastTouchHumanActionTime = 0;

    // Distances from the net: where the receiving and the serving side wait (the server last), and where the AI returns.
    std::vector<float> positions;
    std::vector<float> positions_serve;
    std::vector<float> positions_strategy;
    Ref<Object> pObj_Fx_BallDropPoint;

    int serveTeam = -1;
    Ref<Human> forceServeHuman;  // Makes every serve, when set.
    Ref<InGame::TutorialProgress> TutorialProgress;

    Event<Human&> onCollisionBall_Human;  // After every contact that counted.
    Event<> onCollisionBall_Court;        // After every landing that scored.
    // For onlookers such as the simulator.
    Event<Human&, eTouchKind> onTouch;
    Event<eScoringType> onPoint;

private:
    void OnEnable() override { Load_Pool(); }
    void OnDisable() override;
    void OnStep() override;
    void OnFrame() override;

    void WatchLeagueNetwork();

    // ---- Set-up

    void Setup_Info();
    void Setup_Humans();
    void Setup_Score();
    void Setup_Map();
    void Setup_Costume();
    void Setup_Status();
    void Setup_BallDropList();
    void Setup_Const();
    void Setup_Hp();
    void Setup_Collider();

    // ---- Between the rallies

    bool IsBetweenRallies() const { return !_task.empty(); }
    void StartListed(int key, Routine routine);
    Routine Opening();
    Routine Task_ScoreProccess();

    // ---- Effects

    void Load_Pool();
    void UnLoad_Pool();
    void OnCollionBall_Human_Fx(Human& human);
    void OnCollionBall_Human_SFX(const Human& human);
    void Fx_GroundByActionType(eBallPhysicsDataKey actionType, float x, float y);
    void Fx_SonicOfActionType(eBallPhysicsDataKey actionType);
    void Fx_StrikeOfActionType(eBallPhysicsDataKey actionType);
    void Fx_TrailOfActionType(eBallPhysicsDataKey actionType);

    Ref<Object> _fxTrail;
    std::map<int, RoutineHandle> _task;
    int _serveIdxLeft = -1;
    int _serveIdxRight = -1;
    float _networkShortTime = 0;
    bool _isExit = false;
};

}  // namespace InGame
