// Plays one keyed clip that a template defines and code only starts, pauses or skips: a slide-in, an idle bob.
//
//     <KeyedAnimation loop="true"><track target="." offset="0:0 0.4:0,12 0.8:0:ease-in"/></KeyedAnimation>
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/keyed_clip.h"

class KeyedAnimation final : public Component {
public:
    float Duration() const { return clip.Duration(); }
    bool IsPlaying() const { return playing; }

    // Carries on from where it is.
    void Play();
    void Pause();
    void Restart();
    // These two show the first and the last moment, and pause there.
    void Rewind();
    void Complete();

    void Fields(FieldVisitor& field) override;
    void OnCreate() override { clip.FindHomes(); }
    void OnEnable() override;
    void OnFrame() override;

    // Restarts on every enable, until code has taken charge by one of the calls above.
    bool autoPlay = true;
    bool unscaled = false;

private:
    KeyedClip clip;
    bool playing = false;
};
