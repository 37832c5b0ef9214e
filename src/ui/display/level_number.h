// Shows a level digit by digit, with either the experience towards the next one or a mark for the highest.
#pragma once

#include "engine/scene/component.h"

class LevelNumber final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetLevel(int level, float expPer, bool isMaxLevel);

    // Each has a label as its first child.
    Ref<Object> Obj_First;
    Ref<Object> Obj_Second;
    Ref<Object> Obj_Third;
    Ref<Object> Obj_Exp;
    Ref<Object> Obj_MaxLevel;
    int Level = 0;
    float ExpPer = 0;

private:
    void ShowDigits();
};
