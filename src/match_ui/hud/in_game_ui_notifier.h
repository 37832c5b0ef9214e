// Shows a line of text on the HUD for a while, in one of several labels. A new line replaces the one before.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Label;

namespace InGame {

class InGameUI_Notifier final : public Component {
public:
    void Notify_Text(std::string_view text, float seconds, int labelIndex);

    void Fields(FieldVisitor& field) override;

private:
    void OnFrame() override;
    void HideActive();

    std::vector<Ref<Label>> Label_Notifys;
    Ref<Label> _activer;
    float _lifeTime = 0;
};

}  // namespace InGame
