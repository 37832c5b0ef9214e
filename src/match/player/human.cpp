/*
 * Ties a player to the running game. Each physics step admits the queued requests, updates the
 * spike guide and lets `ActionStep` play the result, while each frame shows the user's marker and
 * reads the keyboard for the player steered by hand. The queries in between look up stat rows and
 * court lines afresh on each call, so they follow the current stats and mode.
 */
#include "match/player/human.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "match/ball/ball.h"
#include "match/flight/human_spike.h"
#include "match/game_3vs3.h"
#include "match/player/action_step.h"
#include "match/player/developer_keys.h"
#include "match/player/human_animation.h"
#include "match/player/human_collider_controller.h"
#include "match/skill/human_skill.h"
#include "match/view/human_y_mover.h"

namespace InGame {

REGISTER_COMPONENT(Human);

namespace {

// Needs a running game, and so does every court line, drop position and team query built on it.
// `Serving` below answers null without one, so the role queries may be asked at any time.
GameTemplate& Game() { return *GameManager::Instance().game(); }

const ServeState* Serving() {
    GameTemplate* game = GameManager::Instance().game();
    return game ? game->Serving() : nullptr;
}

// Another player's snapshot may hold a stat that no range does.
template <class Row>
const Row& OrNearest(const Row* exact, int stat) {
    if (exact) return *exact;
    // Above 0 only outside the row's range, where it is the distance to the nearer end: for a row
    // of 10 to 20, a stat of 25 gives 5 and a stat of 3 gives 7. The 64-bit arithmetic keeps
    // extreme stats from overflowing.
    const auto gap = [stat](const Row& row) {
        return std::max(int64_t{row.StatusMin} - stat, int64_t{stat} - row.StatusMax);
    };
    const Table<Row>& table = DataManagerQD::GetTable<Row>();
    // The table must have at least one row. On a tie the earlier row stays, because the comparison
    // is strict.
    const Row* nearest = &table.At(0);
    for (const Row& row : table) {
        if (gap(row) < gap(*nearest)) nearest = &row;
    }
    return *nearest;
}

}  // namespace

const StatAttackData& Human::AttackRow() const {
    return OrNearest(DataManager::Instance().GetStatAttackData(atk), atk);
}

const StatDefenseData& Human::DefenseRow() const {
    return OrNearest(DataManager::Instance().GetStatDefenseData(def), def);
}

const StatJumpData& Human::JumpRow() const { return OrNearest(DataManager::Instance().GetStatJumpData(jmp), jmp); }

const StatSpeedData& Human::SpeedRow() const { return OrNearest(DataManager::Instance().GetStatSpeedData(spd), spd); }

float Human::moveSpd() const { return SpeedRow().MoveSpd; }

float Human::jumpPow() const { return JumpRow().JumpPow; }

float Human::blockMaxJumpPow() const { return JumpRow().BlockMaxJumpPow; }

// The offset is mirrored by team and not by facing: with 1.09 and 1.83, a left player at (-9, 0)
// serves from (-7.91, 1.83) and a right player at (9, 0) from (7.91, 1.83).
Vec2 Human::ServePoint() const { return Owner().Position() + Vec2{TowardsNet() * serveOffset.x, serveOffset.y}; }

float Human::blockLinePosX() const { return Game().blockingPosX; }

float Human::netLinePosX() const { return Game().netPosX; }

float Human::serveStartLinePosX() const { return Game().serveStartLinePosX; }

float Human::serveEndLinePosX() const { return Game().serveEndLinePosX; }

float Human::endLinePosX() const { return Game().endLinePosX; }

float Human::gravity() const { return Game().humanGravity; }

// The player stands back from the drop by the collider's offset, so that the collider and not the
// feet meets the ball. With an offset of 0.3 and a drop at -4, a left player goes to -4.3.
float Human::receivePosX() const { return Game().GetBallDrop_Receive() - TowardsNet() * receiveOffset.x; }

float Human::tossPosX() const { return Game().GetBallDrop_Toss(); }

// The line itself still counts as inside.
bool Human::isBlockingPosition() const { return blockLinePosX() >= std::abs(LocalPosition().x); }

bool Human::isPlayer() const {
    const GameTemplate* game = GameManager::Instance().game();
    return game && game->player == this;
}

bool Human::IsUsers() const {
    const GameTemplate* game = GameManager::Instance().game();
    return game && (game->player == this || game->PlayerAuto == this);
}

bool Human::isAi() const {
    if (isPlayer()) return false;
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    // Without a 3vs3 match, or while nobody is set to serve, everyone but the user's player
    // answers true.
    return !match || !match->serveHuman || match->serveHuman == this;
}

bool Human::isServeHuman() const {
    const ServeState* serving = Serving();
    return serving && serving->serveHuman == this;
}

// `isServeHuman` comes first because it also proves that `Serving` is not null.
bool Human::isHandBall() const { return isServeHuman() && Serving()->isServeHandBall; }

const std::vector<Ref<Human>>& Human::Team() const { return Game().TeamOf(isLeftTeam); }

void Human::OnCreate() {
    // A player may be created without a game; its colliders are then placed all the same, but
    // their child objects keep their scale.
    const Ball* ball = GameManager::Instance().game() ? &Game().ball() : nullptr;
    const auto place = [ball](CircleCollider& collider, Vec2 offset, float radius) {
        collider.Owner().SetLocalPosition(offset);
        collider.radius = radius;
        // Two circles touch when their centres are as far apart as both radii together, so the
        // child is scaled to that reach: 0.444 and a ball of 0.2 give 0.644.
        if (ball) collider.Owner().Child(0)->SetScale(Vec2(radius + ball->radius));
    };
    place(*colliderController->receiveCollider, receiveOffset, receiveRadius);
    place(*colliderController->spikeCollider, spikeOffset, spikeRadius);
    place(*colliderController->spikeNetCollider, spikeNetOffset, spikeNetRadius);
    place(*colliderController->tossCollider, tossOffset, tossRadius);
    colliderController->ShowAimUi(false);
}

void Human::ShowDetails(bool isShown) {
    for (Object* detail : details) {
        if (detail) detail->SetActive(isShown);
    }
}

void Human::OnStep() {
    GameTemplate* game = GameManager::Instance().game();
    if (!game) return;
    // Admission comes first, so that requests queued since the last step play in this one. The
    // guide then sees a jump that has just been admitted, before `ActionStep` can remove it.
    PlayingActionControl();
    UpdateSpikeGuide();
    ActionStep(*this, *game).Run();
}

void Human::UpdateSpikeGuide() {
    // The guide is optional, and only the user's player has it switched here.
    if (!SpikeGuide || !IsUsers()) return;
    // Guide mode shows it under any control; otherwise it is hidden while the AI steers.
    const bool isWanted = Game().isGuideMode || GameManager::Instance().localInfo.controll() != LocalInfo::kControllAi;
    SpikeGuide->SetActive(isWanted && IsPlaying(eHumanAction::JUMP));
}

void Human::OnFrame() {
    const bool isUsers = IsUsers();
    isPlayerObj->SetActive(isUsers);
    // The marker turns with the player; its word turns back, so that it still reads facing either way.
    if (isUsers)
        if (const Ref<Object> word = isPlayerObj->Find("Arrow/You"))
            word->SetTurn({0, isPlayerObj->WorldTransform().Determinant() < 0 ? 180.0f : 0.0f});
    // `IsUsers` also covers the player on automatic control, which gets the marker but must not
    // take keys.
    if (!isPlayer()) return;
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    // The keyboard is ignored during a match's opening and score check; without a 3vs3 match it is
    // read in every frame.
    if (!match || !(match->isOpening() || match->isScoreCheck())) QueueDeveloperKeys(*this);
}

// The names are passed as they are spelled, odd ones included, and must agree with the data they
// are matched to.
void Human::Fields(FieldVisitor& field) {
    field("ePositionType", ePositionType);
    field("atk", atk);
    field("def", def);
    field("jmp", jmp);
    field("spd", spd);
    field("isLeftTeam", isLeftTeam);
    field("isRightDirection", isRightDirection);
    field("idx", idx);
    field("grade", grade);
    field("skillGuage", skillGuage);
    field("techniqueIdx", techniqueIdx);
    field("serveBallTouchDelay", serveBallTouchDelay);
    field("serveMaxChargeTime", serveMaxChargeTime);
    field("serveMinPow", serveMinPow);
    field("serveMaxPow", serveMaxPow);
    field("serveEndDelay", serveEndDelay);
    field("serveUnderBallTouchDelay", serveUnderBallTouchDelay);
    field("serveUnderEndDelay", serveUnderEndDelay);
    field("slidingMoveSpd", slidingMoveSpd);
    field("slidingJumpPow", slidingJumpPow);
    field("slidingFriction", slidingFriction);
    field("slidingDelay", slidingDelay);
    field("blockMaxChargeTime", blockMaxChargeTime);
    field("blockMinJumpPow", blockMinJumpPow);
    field("receive1Dealy", receive1Dealy);
    field("receive1Move", receive1Move);
    field("receive2Dealy", receive2Dealy);
    field("receive2Move", receive2Move);
    field("receive3Dealy", receive3Dealy);
    field("receive4Dealy", receive4Dealy);
    field("jumpMoveSpd", jumpMoveSpd);
    field("tossDelay", tossDelay);
    field("jumpPaintAtkDelay", jumpPaintAtkDelay);
    field("jumpSpikeAtkDelay", jumpSpikeAtkDelay);
    field("jumpTossDelay", jumpTossDelay);
    field("receiveOffset", receiveOffset);
    field("receiveRadius", receiveRadius);
    field("spikeOffset", spikeOffset);
    field("spikeRadius", spikeRadius);
    field("spikeNetOffset", spikeNetOffset);
    field("spikeNetRadius", spikeNetRadius);
    field("spikeNetAbleX", spikeNetAbleX);
    field("tossOffset", tossOffset);
    field("tossRadius", tossRadius);
    field("serveOffset", serveOffset);
    field("colliderController", colliderController);
    field("animation", animation);
    field("isPlayerObj", isPlayerObj);
    field("details", details);
    // These four may be absent, so code that uses them has to check for null first, as
    // `UpdateSpikeGuide` does. The collider controller and the marker above are used unchecked.
    field.Optional("yMover", yMover);
    field.Optional("skill", skill);
    field.Optional("spike", spike);
    field.Optional("SpikeGuide", SpikeGuide);
}

}  // namespace InGame
