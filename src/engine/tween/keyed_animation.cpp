/*
 * Steers a single clip through `playing`, which OnFrame obeys and clears at the clip's end. Each
 * call that takes charge also clears `autoPlay`, after which an enable changes neither the
 * position nor whether it plays.
 */
#include "engine/tween/keyed_animation.h"

#include "engine/scene/frame_clock.h"

REGISTER_COMPONENT(KeyedAnimation);

void KeyedAnimation::Play() {
    autoPlay = false;
    playing = true;
}

void KeyedAnimation::Pause() {
    autoPlay = false;
    playing = false;
}

void KeyedAnimation::Restart() {
    Rewind();
    // Comes second because Rewind pauses.
    Play();
}

void KeyedAnimation::Rewind() {
    Pause();
    clip.Seek(0);
}

void KeyedAnimation::Complete() {
    Pause();
    clip.Seek(clip.Duration());
}

void KeyedAnimation::Fields(FieldVisitor& field) {
    clip.Fields(field);
    field("autoPlay", autoPlay);
    field("unscaled", unscaled);
}

void KeyedAnimation::OnEnable() {
    if (!autoPlay) return;
    playing = true;
    clip.Seek(0);
}

void KeyedAnimation::OnFrame() {
    if (!playing) return;
    clip.Advance(Service<FrameClock>().DeltaTime(unscaled));
    if (clip.IsOver()) playing = false;
}
