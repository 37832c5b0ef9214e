/*
 * Fills a player's skill gauge and starts the skill from a jump spike once the gauge is full.
 * Time, spikes and a team mate's support all add through `FillGauge`, which caps the gauge at 1. A
 * starting skill writes its row and its player into the ball, and the ball's `skillStep` then
 * blocks a second one.
 */
#include "app/game_manager.h"
#include "app/time.h"
#include "data/data_manager_qd.h"
#include "match/ball/ball.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/skill/human_skill.h"

namespace InGame {

namespace {

// From empty, time alone needs 50 seconds to fill the gauge.
constexpr float kGaugePerSecond = 0.02f;

template <class Row>
const Row* RowOf(const Human& human) {
    return DataManagerQD::GetTable<Row>().FindIf(
        [&](const Row& row) { return row.UnitIdx == human.idx && row.Grade == human.grade; });
}

bool IsAutoTutorial() { return GameManager::Instance().PlayInGameType == eInGameType::TUTORIAL_AUTO; }

}  // namespace

const SkillData* Human::SkillRow() const {
    // A change of player or grade forces a new search. A missing row is cached as null too, so it
    // is not searched for again.
    if (!skillRowCache || skillRowCache->idx != idx || skillRowCache->grade != grade) {
        skillRowCache = {.idx = idx, .grade = grade, .row = RowOf<SkillData>(*this)};
    }
    return skillRowCache->row;
}

void Human::FillGauge(float amount) { skillGuage = std::min(skillGuage + amount, 1.0f); }

void Human::UpdateSkillGuagePerSec() {
    if (skill && skillGuage < 1 && IsSkillData()) FillGauge(Time::deltaTime() * kGaugePerSecond);
}

void Human::SkillProcess(Ball& ball, bool isOnlyGauge) {
    const SkillData* row = SkillRow();
    if (IsAutoTutorial() || !IsPlaying(eHumanAction::JUMP_SPIKE_ATK) || !skill || !row) return;
    // The spike that fills the gauge does not fire: 0.9 plus a `Gauge` of 0.2 stops at 1, and a
    // later spike starts the skill.
    if (skillGuage < 1) return FillGauge(row->Gauge);

    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    const bool isFault = match && match->ballCount == Game_3vs3::kMaxTouches + 1;
    if (isOnlyGauge || isFault || isHandBall() || ball.skillStep != eSkillStep::Max) return;
    if (!Human_Skill::CanPlay(*row)) return;

    ball.skillStep = eSkillStep::BEGIN;
    ball.isLeftTeamATK = isLeftTeam;
    ball.skillData = row;
    ball.skillHuman = this;
    skillGuage = 0;
    skill->Play();
}

void Human::SkillSuportProcess() {
    const SkillSupportGuageData* row = RowOf<SkillSupportGuageData>(*this);
    if (row && !IsAutoTutorial()) Team().at(0)->FillGauge(row->Ratio);
}

}  // namespace InGame
