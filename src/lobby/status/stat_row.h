// One stat in the status panel, shown twice: with the plan's plus and minus buttons, where numbers and gauges glide
// to their new values, and with the button that buys a single step.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Button;
class Image;
class Label;

class StatRow final : public Component {
public:
    // Shared by the four rows in one refresh.
    struct Motion {
        float seconds = 0;
        bool isFlashDue = false;  // taken by the first gauge that moves
    };

    void Fields(FieldVisitor& field) override;

    static Color PlanColor(bool isPlanned);

    void ShowPlan(int current, int target, int max, Motion& motion);
    // `isOpen`: this grade has levels left to buy.
    void ShowOneStep(int current, int max, bool isOpen, bool isAffordable);
    void FlashOneStep();

    Ref<Label> lblName;
    Ref<Button> btnUp, btnDown, btnUp_A;

private:
    struct Points {
        int value = 0;
        int max = 0;

        bool operator==(const Points&) const = default;
    };
    struct Gauge {
        void MoveTo(float fill, Motion& motion);

        Ref<Image> image;
        Tween tween;
        float goal = 0;
    };

    void CountTo(Points goal, float seconds);
    void ShowPoints(Points points);

    Ref<Label> lblPoint, lblPoint_A;
    Gauge currentGauge, targetGauge;
    Ref<Image> imgGuage_A;
    Ref<Object> btnUpDisable_A, btnMax_A;
    std::optional<Points> shownPoints;
    Tween counting, tinting;
};
