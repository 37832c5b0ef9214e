// Keeps its object across scene loads.
#pragma once

#include "engine/scene/component.h"

class DontDestroyObj final : public Component {
private:
    void OnCreate() override;
};
