// The match mode of every two-team game type. Around the rally engine it sets up both teams, runs the opening, the
// serves and the points, decides which contacts count, and shows each hit's effects. Each topic has its own file.
#pragma once

#include <map>
#include <memory>

#include "data/enums/in_game_type.h"
#include "match/game_template_vs_mode.h"
#include "match/player/human_action.h"

struct SkillData;

namespace InGame {

class AI_Context;
class TutorialProgress;
struct InGameInfo;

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

    // Tells the AI whether the ball that this player has just sent must be received and may be blocked.
    void UpdateReceiveFlags(const Human& toucher);

    void Serve(bool isLeft) override;
    bool isOpening() const { return _task.contains(kOpeningTask); }
    bool isScoreCheck() const { return _task.contains(kScoreTask); }
    bool IsDecided() const { return score >= endScore || score2 >= endScore; }
    // How the point that was just scored came about.
    eScoringType CheckScoringType() const;

    // Gives the ball the trail of a skill shot, unless it has a trail.
    void Fx_FreeTrailOfSkillData(const SkillData& skillData);

    void Fields(FieldVisitor& field) override;

    std::vector<eBallPhysicsDataKey> strikeWinTypes;
    std::unique_ptr<AI_Context> ai_context;
    ActionSet lastTouchHumanActions;
    float lastTouchHumanActionTime = 0;

    // Distances from the net: where the receiving and the serving side wait (the server last), and where the AI
    // returns.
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

    static eInGameType GameType();
    void WatchLeagueNetwork();

    // ---- game_3vs3_setup.cpp

    void Setup_Info(const InGameInfo& info);
    void Setup_Humans(const InGameInfo& info);
    void Setup_Score(const InGameInfo& info);
    void Setup_Map(const InGameInfo& info);
    void Setup_Costume(const InGameInfo& info);
    void Setup_Status(const InGameInfo& info);
    void Setup_BallDropList();
    void Setup_Const();
    void Setup_Hp();
    void Setup_Collider();

    // ---- game_3vs3_flow.cpp

    bool IsBetweenRallies() const { return !_task.empty(); }
    bool IsDeuce() const;
    void ChooseServer(bool isLeft);
    void RecoverHp();
    void SendToPlaces();
    void StartListed(int key, Routine routine);
    Routine Opening();
    void ShowBall(bool isShown);
    void StartPoint(std::string_view whistle);
    Routine Task_ScoreProccess();
    void StopPlayers();

    // ---- game_3vs3_contacts.cpp

    void JudgeStrikeWin();
    void ReboundSkillShot();
    void EndSkillDefence();
    void WatchRestingBall();

    // ---- game_3vs3_interface.cpp

    void OpenInterface();
    void RefreshHud();
    void AnnounceServe();
    static bool HasBanners();
    Routine ShowSpikeGuide();
    Routine ShowOpeningBanners();
    Routine ShowScore(bool isDuce);
    Routine ShowEndBanners(bool isWin);

    // ---- game_3vs3_effects.cpp

    void Load_Pool();
    void UnLoad_Pool();
    void OnCollionBall_Human_Fx(const Human& human);
    void OnCollionBall_Human_SFX(const Human& human);
    void ShowTouchEffects(const Human& human);
    void ShowPrediction(const Human& human);
    void Fx_SonicOfActionType(eBallPhysicsDataKey actionType);
    void Fx_StrikeOfActionType(eBallPhysicsDataKey actionType);
    void Fx_TrailOfActionType(eBallPhysicsDataKey actionType);
    void AttachTrail(const std::string& name);
    void LetTrailGo(float lagSeconds);
    void RemoveTrail();
    void ShowLandingMark(Vec2 point);
    void Fx_GroundByActionType(eBallPhysicsDataKey actionType, float x, float y);

    Ref<Object> _fxTrail;
    std::map<int, RoutineHandle> _task;
    int _serveIdxLeft = -1;
    int _serveIdxRight = -1;
    float _networkShortTime = 0;
    bool _isExit = false;
    int restingSteps = 0;
};

}  // namespace InGame
