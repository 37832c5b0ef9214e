// Three marks that pop up one after another over a player who is about to receive. Then the object switches itself off.
#pragma once

#include "engine/scene/component.h"

class Fx_ReadyReceive final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override { StartRoutine(ShowMarks()); }
    Routine ShowMarks();
    void HideMarks() const;

    Ref<Object> Obj_One;
    Ref<Object> Obj_Two;
    Ref<Object> Obj_Three;
};
