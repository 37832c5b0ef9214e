/*
 * Draws one stat in two separate displays, for a plan and for a single step. ShowPlan glides from
 * what is on screen to the new values, and stops a running tween before it starts another on the
 * same part. The row remembers the points shown and each gauge's goal, so that it can tell what
 * has to move. The Motion is passed on by reference, so that one gauge's claim on the flash holds
 * for those after it.
 */
#include "lobby/status/stat_row.h"

#include <cmath>

#include "app/sound_manager.h"
#include "engine/core/text_format.h"
#include "engine/widgets/button.h"
#include "ui/display/timers.h"

REGISTER_COMPONENT(StatRow);

namespace {

constexpr float kTintSeconds = 0.5f;
constexpr float kFlashSeconds = 1;

// The casts prevent integer division, which would turn 3 of 12 into 0 instead of 0.25. `max` must
// be above zero.
float Share(int value, int max) { return static_cast<float>(value) / static_cast<float>(max); }

// From 10 to 20 at weight 0.26 gives 12.6, rounded to 13. Weight 1 gives exactly `to`, so a count
// ends on its goal.
int Between(int from, int to, float weight) { return static_cast<int>(std::lround(std::lerp(from, to, weight))); }

// A gauge's first child is its flash.
void Flash(const Image& gauge) {
    Object& flash = *gauge.Owner().Child(0);
    // Off and on again, so that a flash still on show starts over.
    flash.SetActive(false);
    flash.SetActive(true);
    flash.GetOrAdd<ActiveFalse>()->SetActiveFalse(kFlashSeconds);
    SoundManager::Instance().PlaySFX("upgrade_complate_0");
}

}  // namespace

void StatRow::Fields(FieldVisitor& field) {
    field("lblName", lblName);
    field("lblPoint", lblPoint);
    field("btnUp", btnUp);
    field("btnDown", btnDown);
    field("imgGauge", currentGauge.image);
    field("imgGaugePlus", targetGauge.image);
    field("lblPoint_A", lblPoint_A);
    field("imgGuage_A", imgGuage_A);
    field("btnUp_A", btnUp_A);
    field("btnUpDisable_A", btnUpDisable_A);
    field("btnMax_A", btnMax_A);
}

Color StatRow::PlanColor(bool isPlanned) { return isPlanned ? Color{0.35f, 1, 0, 1} : Color{1, 1, 1, 1}; }

void StatRow::ShowPlan(int current, int target, int max, Motion& motion) {
    CountTo({target, max}, motion.seconds);

    const Color color = PlanColor(target != current);
    // Stopped before the comparison: a label caught halfway has neither colour, and so gets a new
    // tint to the right one.
    tinting.Kill();
    if (lblPoint->color != color) tinting = Tween::Tint(*lblPoint, color, kTintSeconds);

    // Goes before the target gauge and so has the first claim on the flash.
    currentGauge.MoveTo(Share(current, max), motion);
    targetGauge.MoveTo(Share(target, max), motion);
}

void StatRow::CountTo(Points goal, float seconds) {
    counting.Kill();
    // The first value has nothing to count from and appears at once.
    if (!shownPoints || shownPoints == goal) return ShowPoints(goal);
    // `from` is a copy, because every step overwrites `shownPoints`. After an interrupted count it
    // holds the numbers reached so far, so they don't jump.
    counting = Tween::Number(this, 0, 1, seconds, [this, from = *shownPoints, goal](float weight) {
        ShowPoints({Between(from.value, goal.value, weight), Between(from.max, goal.max, weight)});
    });
}

void StatRow::ShowPoints(Points points) {
    shownPoints = points;
    lblPoint->SetText(FormatText("{0}/{1}", points.value, points.max));
}

void StatRow::Gauge::MoveTo(float fill, Motion& motion) {
    // Compares with the goal and not with the current fill, so a refresh during a glide leaves it
    // running.
    if (fill == goal) return;
    goal = fill;
    tween.Kill();
    // An empty gauge jumps to its fill and leaves the flash to a later one.
    if (image->fillAmount <= 0) {
        image->fillAmount = fill;
        return;
    }
    tween = Tween::To(*image, &Image::fillAmount, fill, motion.seconds);
    if (std::exchange(motion.isFlashDue, false)) tween.OnComplete([gauge = image] { Flash(*gauge); });
}

void StatRow::ShowOneStep(int current, int max, bool isOpen, bool isAffordable) {
    imgGuage_A->fillAmount = Share(current, max);
    lblPoint_A->SetText(FormatText("{0}/{1}", current, max));
    // A closed grade counts as full here, even with points left below `max`.
    const bool canGrow = isOpen && current < max;
    btnUp_A->SetInteractable(canGrow && isAffordable);
    btnUpDisable_A->SetActive(canGrow && !isAffordable);
    btnMax_A->SetActive(!canGrow);
}

void StatRow::FlashOneStep() { Flash(*imgGuage_A); }
