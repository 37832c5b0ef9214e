// One ability slot of the status panel: the ability's grade and line, and the lock that keeps it through a re-roll.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Image;
class Label;
struct AbilitySlot;

class AbilityRow final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Null for a slot that is not rolled yet.
    void Show(const AbilitySlot* slot);

    // Each is named after the state that it shows.
    Ref<Button> btnLock, btnUnlock;

private:
    Ref<Image> imgGrade;
    Ref<Label> lblDesc;
    Ref<Object> imgDisable;
    std::string percentFormat;
};
