// The console of the match simulator (`--scene console`): a command line and four shortcut buttons.
// It recognises its small language and carries out none of it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

class Button;
class MatchSimulation;
class TextInput;

namespace InGame {

class MatchSimulationController final : public Component {
public:
    enum class Command { BallOnCourt, BallOffCourt, Begin, Evaluate, End, Auto };

    // None for a line that is no command.
    static std::optional<Command> Enter(std::string_view command);

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;

    void OnClick_Btn_Enter();
    void OnClick_Btn_Begin() { Send("SIMULATE BEGIN"); }
    void OnClick_Btn_Evaluate() { Send("SIMULATE EVALUATE"); }
    void OnClick_Btn_End() { Send("SIMULATE END"); }
    void OnClick_Btn_Auto() { Send("SIMULATE AUTO"); }
    void Send(std::string_view command);

    Ref<MatchSimulation> Simulation;
    Ref<TextInput> Label_InputField;
    Ref<Button> Btn_Enter, Btn_Begin, Btn_Evaluate, Btn_End, Btn_Auto;
};

}  // namespace InGame
