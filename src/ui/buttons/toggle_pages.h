// Shows some objects while the toggle on its own object is on: tabs that need no code.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class TogglePages final : public Component {
public:
    void Fields(FieldVisitor& field) override { field("pages", pages); }

private:
    void OnCreate() override;
    void Show(bool isOn);

    std::vector<Ref<Object>> pages;
};
