// Plays one of several named keyed clips, chosen by triggers and flags. A state starts on the trigger of its own
// name or when its `when` flag is raised, and at its end holds its last moment or goes on to its `next`.
//
//     <Animator initial="idle">
//       <state name="idle" loop="true"><track target="Shield" rotation="0:-3 1:3 2:-3"/></state>
//       <state name="hit" when="isGotHit" next="idle"><track target="Shield" scale="0:1.3 0.3:1"/></state>
//     </Animator>
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/keyed_clip.h"

class Animator final : public Component {
public:
    // Plays the state from its start; on a hidden object, from when it is shown. An unknown name is an error.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger) { Play(trigger); }

    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;

    enum class Parameter { Trigger, Flag };
    // What the name stands for in any of the states.
    std::optional<Parameter> FindParameter(std::string_view name) const;

    // Empty while there is none.
    std::string_view CurrentState() const;

    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override { current = nullptr; }
    void OnFrame() override;

    // The state that each enable starts in; may be empty.
    std::string initial;
    bool unscaled = false;

private:
    struct State {
        void Fields(FieldVisitor& field);

        std::string name;
        std::string when;
        std::string next;
        KeyedClip clip;
    };

    void Enter(State& state);

    std::vector<State> states;
    std::vector<std::string> raisedFlags;
    State* current = nullptr;
};
