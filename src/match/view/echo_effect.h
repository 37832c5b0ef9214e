// The match's own echo trail, "InGame.EchoEffect" in XML. It leaves each image one frame after its countdown ran out.
#pragma once

#include "ui/effects/echo_effect.h"

namespace InGame {

class EchoEffect final : public ::EchoEffect {
private:
    bool CountDown() override;
};

}  // namespace InGame
