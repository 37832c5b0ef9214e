// Shows one of the places that a match scene can be played in.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace InGame {

class Stadium final : public Component {
public:
    // Counted from 0.
    void SetStadium(int idx);

    void Fields(FieldVisitor& field) override;

    std::vector<Ref<Object>> StadiumList;
    std::vector<std::string> BGMList;
    float volume = 0;
    float memento_vol = 0;
    int StadiumIdx = 0;
};

}  // namespace InGame
