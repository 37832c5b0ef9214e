// Shows the skill gauge of the user's player: a patterned bar that slides in from the left behind a mask, and lights
// its decorations when it is full. It is invisible for a player without a skill.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;

namespace InGame {

class Human;

class SkillGuageUI final : public Component {
public:
    void Fields(FieldVisitor& field) override;
    bool OnlyShows() const override { return true; }

private:
    void OnEnable() override { _seqUpdate.Resume(); }
    void OnDisable() override { _seqUpdate.Pause(); }
    void OnStep() override;

    void ScrollPattern(Image& pattern) const;
    void SlideTo(float guage);
    void Decorate(bool isFull, float seconds);

    Ref<AlphaGroup> cgThis;
    std::vector<Ref<AlphaGroup>> cgMaxObjs;        // Shown while it is full,
    std::vector<Ref<AlphaGroup>> cgMaxIgnoreObjs;  // and while it is not.
    Ref<Object> imgGuageBar;
    float durationType0 = 0;  // Of a rise.
    float durationType1 = 0;  // Of a fall.
    Ref<Image> _pattern, _patternMax;
    float _uvAniDuraation = 1;  // Seconds for a pattern to scroll by its width.

    Ref<Human> _target;
    float _guage = 0;
    Tween _seqUpdate;
};

}  // namespace InGame
