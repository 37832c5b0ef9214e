/*
 * Predicts the ball's flight and shows it as a row of dots with an aim marker. `Simulate` must run
 * first, since it fills `flight`, from which the drop points, the dots and the aim are then taken.
 * The dots are placed unlit, and a tween calls `Reveal` to light them. Drops are recorded only for
 * heights that already have an entry in `ballDropList`.
 */
#include "match/ball/trajectory.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/sprite_view.h"
#include "match/ball/ball.h"
#include "match/game_template.h"

namespace InGame {

REGISTER_COMPONENT(Trajectory);

namespace {

// The first point below this height is the flight's last.
constexpr float kFloorHeight = 0.2f;

// The flight counts as straight between two points: from (0, 4) to (2, 2), height 3 is crossed at
// x = 1.
float CrossingX(Vec2 from, Vec2 to, float height) { return Mix(from.x, to.x, InverseLerp(from.y, to.y, height)); }

}  // namespace

void Trajectory::OnStart() {
    Show();
    PrepareDots();
    // Nothing may play before the first `Reveal` that has an aim.
    for (Object* marker : {aim.Get(), aimSpeed.Get()}) {
        for (ParticleEmitter* effect : marker->GetAllInChildren<ParticleEmitter>(Search::All)) effect->Stop();
    }
}

void Trajectory::PrepareDots() {
    float scale = dotMaxScale;
    // Only fills the pool up to `dotsNumber`, so another call adds no dots.
    while (std::ssize(dotsList) < dotsNumber) {
        const Ref<Object> dot = pObj_DotsPrefab->Clone(Obj_DotsParent);
        dot->SetActive(false);
        dotsList.push_back(dot->Get<SpriteView>());
        if (!IsDotScaling) continue;
        dot->SetScale(Vec2(scale));
        // With a maximum of 1, a minimum of 0.25 and 5 dots, the scales are 1, 0.8, 0.6, 0.4 and
        // 0.2. The test comes before the step, so the last scale can end just under the minimum.
        if (scale > dotMinScale) scale -= dotMaxScale / static_cast<float>(dotsNumber);
    }
}

void Trajectory::UpdateDots(const Ball& ball, bool isShow, float aimHeight, bool isRevers) {
    const Body& body = *ball.rb;
    UpdateDots(ball.Owner().LocalPosition(), body.Velocity(), body.AngularVelocity(), body, isShow, aimHeight,
               isRevers);
}

void Trajectory::UpdateDots(Vec2 ballPos, Vec2 velocity, float angularVelocity, const Body& rb, bool isShow,
                            float aimHeight, bool isRevers) {
    // The match's ball supplies the skill state and the spin coefficient, whichever flight is
    // passed in.
    const Ball& ball = GameManager::Instance().game()->ball();
    // Until the first touch after a skill's strike, the last prediction stands, drop list
    // included.
    if (ball.skillStep == eSkillStep::BEGIN) return;

    Simulate(ballPos, velocity, angularVelocity, rb.Gravity(), ball);
    RecordCrossings();
    PlaceDots();

    const bool hasAim = aimHeight > 0;
    if (hasAim) aim->SetPosition(AimPoint(aimHeight, isRevers));
    if (!hasAim || !isShow) StopAimEffects();
    if (!isShow) return;
    // Drops a reveal that is still waiting, which would light dots by the count of an older
    // flight.
    sq.Kill();
    sq = Tween::Sequence(this).Call(
        [this, count = std::ssize(flight), hasAim] { Reveal(static_cast<int>(count), hasAim); });
}

void Trajectory::Simulate(Vec2 position, Vec2 velocity, float angularVelocity, Vec2 gravity, const Ball& ball) {
    flight.clear();
    while (std::ssize(flight) < dotsNumber) {
        const Vec2 acceleration = ball.SpinAcceleration(velocity, angularVelocity) + gravity;
        // The acceleration is held constant within a step. Rising at 5 under a pull of 10, with a
        // spacing of 0.1, the ball gains 0.5 - 0.05 = 0.45 in height and leaves the step at speed
        // 4.
        position += velocity * dotSpacing + 0.5f * acceleration * (dotSpacing * dotSpacing);
        velocity += acceleration * dotSpacing;
        // The launch point itself is not stored; the first entry lies one step after it.
        flight.push_back({position, velocity.y});
        if (position.y < kFloorHeight) break;
    }
}

void Trajectory::RecordCrossings() {
    const auto firstFalling =
        std::ranges::find_if(flight, [](const FlightPoint& point) { return point.verticalSpeed < 0; });
    // Each crossing needs a point before it, so the search starts at 1 or later. If nothing falls,
    // it starts at or past the end and finds nothing.
    const int first = std::max(1, static_cast<int>(firstFalling - flight.begin()));
    for (auto& [height, drop] : ballDropList) drop = FallingCrossing(height, first);
}

BallDrop Trajectory::FallingCrossing(float height, int firstPoint) const {
    for (int i = firstPoint; i < std::ssize(flight); ++i) {
        const Vec2 from = flight[i - 1].position;
        const Vec2 to = flight[i].position;
        // Keeps the first falling pair that encloses the height, such as 4 and 2 for height 3.
        if (to.y > height || from.y < height || flight[i].verticalSpeed >= 0) continue;
        // Counted from the first point, not from the launch, so every time is one step early.
        const float steps = InverseLerp(from.y, to.y, height) + static_cast<float>(i - 1);
        // A crossing halfway between points 4 and 5 counts 4.5 steps, which at a spacing of 0.05
        // adds 0.225 to the current game time.
        return {CrossingX(from, to, height), steps * dotSpacing + Time::time()};
    }
    // A height that is not crossed gets an empty drop, which replaces that of the previous flight.
    return {};
}

// The dots go out here, and a shown prediction lights them again before anything is drawn.
void Trajectory::PlaceDots() {
    // Either can be the shorter: a flight ends at the floor, while the pool keeps its size.
    const size_t placed = std::min(flight.size(), dotsList.size());
    for (size_t i = 0; i < placed; ++i) {
        dotsList[i]->Owner().SetPosition(flight[i].position);
        dotsList[i]->color.a = 0;
    }
    // Dots are lit from the front, so the first inactive one ends the lit row and the loop can
    // stop there.
    for (size_t i = placed; i < dotsList.size() && dotsList[i]->Owner().Active(); ++i) {
        dotsList[i]->Owner().SetActive(false);
    }
}

// Without a crossing it is the first point that goes the wanted way.
Vec2 Trajectory::AimPoint(float aimHeight, bool isRevers) const {
    const float wanted = isRevers ? 1 : -1;
    std::optional<Vec2> turningPoint;
    for (size_t i = 1; i < flight.size(); ++i) {
        const auto [point, verticalSpeed] = flight[i];
        if (verticalSpeed * wanted <= 0) continue;
        // The factor lets one test serve both directions: falling towards 3, a point at 2.5 gives
        // (2.5 - 3) * -1 = 0.5 and is taken.
        if ((point.y - aimHeight) * wanted >= 0) return {CrossingX(flight[i - 1].position, point, aimHeight), point.y};
        if (!turningPoint) turningPoint = point;
    }
    // If no point goes the wanted way, the aim falls back to the origin.
    return turningPoint.value_or(Vec2{});
}

void Trajectory::Reveal(int dotCount, bool withAim) {
    for (int i = 0; i < dotCount && i < std::ssize(dotsList); ++i) {
        dotsList[i]->Owner().SetActive(true);
        dotsList[i]->color.a = 1;
    }
    // Effects that already play run on, so a stream of new predictions does not restart them.
    if (!withAim || !playingParticles.empty()) return;
    playingParticles = aim->GetAllInChildren<ParticleEmitter>(Search::All);
    for (ParticleEmitter* effect : playingParticles) effect->Play();
}

void Trajectory::StopAimEffects() {
    for (ParticleEmitter* effect : playingParticles) effect->Stop();
    // The empty list is what allows the next `Reveal` to start the effects again.
    playingParticles.clear();
}

void Trajectory::Show() { Obj_DotsParent->SetActive(true); }

void Trajectory::Hide() {
    if (Obj_DotsParent) Obj_DotsParent->SetActive(false);
}

void Trajectory::SetDotsActive(bool isActive) {
    // Leaves the colours alone, so a dot that was placed but not revealed stays transparent.
    for (SpriteView* dot : dotsList) dot->Owner().SetActive(isActive);
}

void Trajectory::SetBallDropPosObj(Vec2 Pos, bool isShowObj) {
    Obj_BallDropPos->SetLocalPosition(Pos);
    ShowBallDropSprite(isShowObj);
}

void Trajectory::ShowBallDropSprite(bool isShow) { ballDropSprite->SetEnabled(isShow); }

void Trajectory::Fields(FieldVisitor& field) {
    // Bounds both the pool and the simulated steps, so with the spacing it sets how far ahead the
    // prediction looks: 40 dots at 0.05 cover 2 seconds.
    field("dotsNumber", dotsNumber);
    field("dotSpacing", dotSpacing);
    field("Obj_DotsParent", Obj_DotsParent);
    field("pObj_DotsPrefab", pObj_DotsPrefab);
    field("IsDotScaling", IsDotScaling);
    field("dotMinScale", dotMinScale);
    field("dotMaxScale", dotMaxScale);
    field("Obj_BallDropPos", Obj_BallDropPos);
    field("ballDropSprite", ballDropSprite);
    field("aim", aim);
    field("aimSpeed", aimSpeed);
}

}  // namespace InGame
