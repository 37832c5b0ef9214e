// Hides objects that are only aids for whoever lays out a scene. The game never runs inside an editor, so they are
// always hidden.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class EditorOnlyVisibleObj final : public Component {
public:
    void TestEnd();
    void Fields(FieldVisitor& field) override { field("ObjList", ObjList); }

private:
    void OnEnable() override { TestEnd(); }

    std::vector<Ref<Object>> ObjList;
};
