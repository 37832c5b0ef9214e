// The first scene: it shows the splash, passes the terms, consent and more-games gates, and loads the title.
#pragma once

#include "engine/scene/component.h"

class IntroScene final : public Component {
private:
    void OnStart() override;
};
