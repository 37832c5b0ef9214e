// Sprays short-lived sprites, in the world or on a canvas, in its object's own units. It restarts whenever it is
// switched on. A particle is only a birth time and a seed: where it is follows from those when it is drawn, so an
// undrawn effect costs next to nothing and none draws on the game's random numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effects/effect_values.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"

class ParticleEmitter final : public Drawable {
public:
    void Fields(FieldVisitor& field) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(DrawContext& context) override;

    // Starts from the beginning, unless it is playing already.
    void Play();
    // Emits no more; the particles in the air live on.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // When: a cycle lasts `duration` seconds.
    bool playOnEnable = true;
    bool emitting = true;  // Cleared, the cycle runs on without emitting.
    bool loop = false;
    bool prewarm = false;  // Starts as if it had long been running.
    bool unscaled = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;         // Per second.
    float ratePerUnit = 0;  // Per unit that the object moves.
    Bursts bursts;
    int maxParticles = 300;  // The oldest make way.

    // Where: anywhere in `box`, then `radius` out along the particle's direction.
    bool worldSpace = false;  // Particles stay behind when the object moves.
    Vec2 box{};
    FloatRange radius;
    float direction = 90;
    float spread = 360;  // The whole width of the fan around `direction`.

    // Motion
    FloatRange lifetime = 1;
    FloatRange speed;
    float gravity = 0;
    float drag = 0;  // Speed falls to a third in 1 / drag seconds.
    FloatRange angle;
    FloatRange spin;               // Degrees a second.
    FloatRange flutter;            // Flips a second, like confetti.
    bool alignToVelocity = false;  // Points the sprite's right side ahead.
    float stretch = 0;             // Lengthens it by this many seconds of its flight.

    // Look: each particle picks one of the sprites and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    FloatRange width = 1;  // The height keeps the sprite's shape.
    Curve sizeOverLife;    // Without keys the size stays.
    ColorRamp colorOverLife;

private:
    struct Particle {
        double birth = 0;
        float lifetime = 0;
        uint32_t seed = 0;
        Affine origin;
    };

    void Advance(float seconds);
    void EmitBursts(double since, const Affine& here);
    void EmitStream(double since, double until, Vec2 from, const Affine& here);
    void Emit(double birth, const Affine& origin);
    void DrawParticle(DrawContext& context, const Particle& particle) const;

    std::vector<Particle> particles;
    bool playing = false;
    double clock = 0;
    double startedAt = 0;
    float owed = 0;  // The fraction of a particle that the rates have built up.
    std::optional<Vec2> lastPosition;
};
