// Punches: a fixed chain of linear stages that swells an object and brings it back to scale 1.
// A punch plays once and removes itself, so code adds one to an object whenever it wants one.
#pragma once

#include <array>

#include "ui/tweens/tween_component.h"

// Holds the clocks and the playing of a punch; a derived class picks the pattern and may replace
// Finish. The defaults suit a punch that is added, plays once and goes.
class Punch : public TweenComponent {
public:
    void OnEnable() override;
    void OnFrame() override;

protected:
    struct Stage {
        float scale = 1;  // at its end
        float seconds = 0;
    };
    // Shorter patterns are filled up with default stages, which end at scale 1.
    static constexpr std::size_t kMaxStages = 4;

    struct Pattern {
        std::array<Stage, kMaxStages> stages;
        // When set, the first stage starts from the object's scale at enable, which avoids a jump
        // if another punch is under way. Otherwise it starts from 1.
        bool startsAtCurrentScale = false;
    };
    static const Pattern kFull, kLittlebit, kQuick, kVeryLittle, kShort;

    // Only a reference is kept, so the pattern must outlive the punch, as the static ones do.
    explicit Punch(const Pattern& pattern) : pattern(pattern) {}

    // Called after the scale is back at 1. An override that leaves the component enabled is called
    // again on the next frame, unless it stops OnFrame in some other way.
    virtual void Finish() { Destroy(); }

    // One clock for each stage; a derived class that replays has to clear them all.
    std::array<float, kMaxStages> clocks{};

private:
    const Pattern& pattern;
    Vec2 startScale{1, 1};
};

class RealTimePunch : public Punch {
protected:
    // The flag is set during construction, so it holds from the first frame.
    explicit RealTimePunch(const Pattern& pattern) : Punch(pattern) { isUnscaledTime = true; }
};

// With `isOnlyDisableObject` it stays when it is over, and holds the object at scale 1.
class LingeringPunch : public Punch {
public:
    void Fields(FieldVisitor& field) override { field("isOnlyDisableObject", isOnlyDisableObject); }

    bool isOnlyDisableObject = false;

protected:
    using Punch::Punch;

    void Finish() override;
};

// Stays on its object and plays again on every enable.
class TweenScale_Revive_Emphasis_Littlebit final : public Punch {
public:
    TweenScale_Revive_Emphasis_Littlebit() : Punch(kLittlebit) {}

    void OnEnable() override;
    void OnFrame() override;

    // True from enable until the last stage is spent. While false, the scale is not written, so
    // other code can set it.
    bool isAction = false;

private:
    // Replaces the Destroy() of the base, which is what keeps the component for its next enable.
    void Finish() override { isAction = false; }
};

class TweenScale_Emphasis final : public Punch {
public:
    TweenScale_Emphasis() : Punch(kFull) {}
};

class TweenScale_Emphasis_Littlebit final : public Punch {
public:
    TweenScale_Emphasis_Littlebit() : Punch(kLittlebit) {}
};

// Starts from the current scale, peaks at 1.1 and then 1.05, and takes 0.29 seconds.
class TweenScale_Emphasis_Quick final : public Punch {
public:
    TweenScale_Emphasis_Quick() : Punch(kQuick) {}
};

class TweenScale_Emphasis_VeryLittle final : public Punch {
public:
    TweenScale_Emphasis_VeryLittle() : Punch(kVeryLittle) {}
};

class TweenScale_Emphasis_Short final : public Punch {
public:
    TweenScale_Emphasis_Short() : Punch(kShort) {}
};

class TweenRectScale_Emphasis_Littlebit final : public Punch {
public:
    TweenRectScale_Emphasis_Littlebit() : Punch(kLittlebit) {}
};

class TweenRectScale_Emphasis_Quick final : public Punch {
public:
    TweenRectScale_Emphasis_Quick() : Punch(kQuick) {}
};

class TweenRectScale_Emphasis_VeryLittle final : public Punch {
public:
    TweenRectScale_Emphasis_VeryLittle() : Punch(kVeryLittle) {}
};

class TweenRectScale_Emphasis final : public LingeringPunch {
public:
    TweenRectScale_Emphasis() : LingeringPunch(kFull) {}
};

class TweenRectScale_Emphasis_Short final : public LingeringPunch {
public:
    TweenRectScale_Emphasis_Short() : LingeringPunch(kShort) {}
};

class TweenRectScale_RealTime_Emphasis_Quick final : public RealTimePunch {
public:
    TweenRectScale_RealTime_Emphasis_Quick() : RealTimePunch(kQuick) {}
};

class TweenRectScale_RealTime_Emphasis_Short final : public RealTimePunch {
public:
    TweenRectScale_RealTime_Emphasis_Short() : RealTimePunch(kShort) {}
};

class TweenRectScale_RealTime_Emphasis_VeryLittle final : public RealTimePunch {
public:
    TweenRectScale_RealTime_Emphasis_VeryLittle() : RealTimePunch(kVeryLittle) {}
};
