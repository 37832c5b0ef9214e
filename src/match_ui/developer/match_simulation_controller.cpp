/*
 * Matches a command line against a small fixed language. The Enter button passes on the typed
 * text, unless it is empty, and the four shortcut buttons pass on fixed lines. All of them go
 * through Send, which has the line recognised and then clears the input.
 */
#include "match_ui/developer/match_simulation_controller.h"

#include <cctype>

#include "engine/core/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "match_ui/developer/match_simulation.h"

namespace InGame {

REGISTER_COMPONENT(MatchSimulationController);

void MatchSimulationController::Fields(FieldVisitor& field) {
    field("Simulation", Simulation);
    field("Label_InputField", Label_InputField);
    field("Btn_Enter", Btn_Enter);
    field("Btn_Begin", Btn_Begin);
    field("Btn_Evaluate", Btn_Evaluate);
    field("Btn_End", Btn_End);
    field("Btn_Auto", Btn_Auto);
}

void MatchSimulationController::OnCreate() {
    Btn_Enter->onClick.Add(this, &MatchSimulationController::OnClick_Btn_Enter);
    Btn_Begin->onClick.Add(this, &MatchSimulationController::OnClick_Btn_Begin);
    Btn_Evaluate->onClick.Add(this, &MatchSimulationController::OnClick_Btn_Evaluate);
    Btn_End->onClick.Add(this, &MatchSimulationController::OnClick_Btn_End);
    Btn_Auto->onClick.Add(this, &MatchSimulationController::OnClick_Btn_Auto);
}

void MatchSimulationController::OnClick_Btn_Enter() {
    if (!Label_InputField->Text().empty()) Send(Label_InputField->Text());
}

void MatchSimulationController::Send(std::string_view command) {
    Enter(command);
    // Cleared last, since the command may point into the input's own text, and cleared for unknown
    // lines too.
    Label_InputField->SetText("");
}

// Keywords are case sensitive and surplus words are ignored: "BALL COURT True now" gives
// BallOnCourt, while "ball court true" gives nothing.
std::optional<MatchSimulationController::Command> MatchSimulationController::Enter(std::string_view command) {
    const std::vector<std::string_view> words = Split(command, ' ');
    if (words.size() >= 3 && words[0] == "BALL" && words[1] == "COURT") {
        std::string flag(words[2]);
        // tolower must not be given a negative char value, hence the cast through unsigned char.
        for (char& letter : flag) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (flag == "true") return Command::BallOnCourt;
        if (flag == "false") return Command::BallOffCourt;
    }
    if (words.size() >= 2 && words[0] == "SIMULATE") {
        if (words[1] == "BEGIN") return Command::Begin;
        if (words[1] == "EVALUATE") return Command::Evaluate;
        if (words[1] == "END") return Command::End;
        if (words[1] == "AUTO") return Command::Auto;
    }
    return std::nullopt;
}

}  // namespace InGame
