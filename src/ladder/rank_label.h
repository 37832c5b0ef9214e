// A place on a board as its row shows it: a medal for the first three, a number below them, and "-" for no rank.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;

class RankLabel final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetRank(int rank);

private:
    Ref<Label> number;
    std::vector<Ref<Object>> medals;
};
