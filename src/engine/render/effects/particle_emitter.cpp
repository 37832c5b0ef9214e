/*
 * Each late frame moves the emitter's own clock on, adds the particles that bursts and rates have
 * earned, and drops those that have outlived their lifetime. Nothing else is simulated: drawing
 * works out position, angle, size and colour anew from a particle's seed and age. `clock`,
 * `startedAt` and the births share one time line. `Play` resets the start, and `Advance` does all
 * the emitting, for the prewarm as well as for ordinary frames.
 */
#include "engine/render/effects/particle_emitter.h"

#include "engine/render/draw_context.h"
#include "engine/render/presentation.h"
#include "engine/scene/frame_clock.h"

REGISTER_COMPONENT(ParticleEmitter);

namespace {

struct ParticleSeeds final : System {
    Random random;
};

// A particle's seed rolls the same numbers every frame.
class Dice {
public:
    explicit Dice(uint32_t seed) : random(seed) {}

    float Centred() { return random.Value() - 0.5f; }
    float In(const FloatRange& range) { return range.At(random.Value()); }

    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        static const T none;
        return choices.empty() ? none : random.Pick(choices);
    }

private:
    Random random;
};

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

// The exact solution for constant pull and drag in proportion to the speed.
Flight Fly(Vec2 velocity, Vec2 pull, float drag, float seconds) {
    // The other formula divides by the drag, so a tiny drag is treated as none. With speed 10, no
    // pull and drag 2, after 0.5 seconds `left` is about 0.37: the speed is 3.7 and the way
    // covered 3.16.
    if (drag < 0.01f) return {velocity * seconds + pull * (seconds * seconds / 2), velocity + pull * seconds};
    const Vec2 terminal = pull / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

}  // namespace

void ParticleEmitter::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("playOnEnable", playOnEnable);
    field("emitting", emitting);
    field("loop", loop);
    field("prewarm", prewarm);
    field("unscaled", unscaled);
    field("delay", delay);
    field("duration", duration);
    field("rate", rate);
    field("ratePerUnit", ratePerUnit);
    field("bursts", bursts);
    field("maxParticles", maxParticles);
    field("worldSpace", worldSpace);
    field("box", box);
    field("radius", radius);
    field("direction", direction);
    field("spread", spread);
    field("lifetime", lifetime);
    field("speed", speed);
    field("gravity", gravity);
    field("drag", drag);
    field("angle", angle);
    field("spin", spin);
    field("flutter", flutter);
    field("alignToVelocity", alignToVelocity);
    field("stretch", stretch);
    field("sprites", sprites);
    field("colors", colors);
    field("width", width);
    field("sizeOverLife", sizeOverLife);
    field("colorOverLife", colorOverLife);
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    if (playing) return;
    playing = true;
    startedAt = clock + delay;
    owed = 0;
    // Forgets where the object was, so that a move made while stopped earns no particles. Being
    // unset also tells `OnLateFrame` that the prewarm is still to be done; the first `Advance`
    // sets it again.
    lastPosition.reset();
}

void ParticleEmitter::OnLateFrame() {
    // A stopped emitter goes on until its last particle is gone. While the presentation is not
    // seen the clock stands still, so particles do not age either.
    if ((!playing && particles.empty()) || !Service<Presentation>().IsSeen()) return;
    // Done here and not in `Play`, because an effect is often placed just after it is switched on.
    if (playing && prewarm && !lastPosition) Advance(delay + std::max(lifetime.from, lifetime.to));
    const FrameClock& time = Service<FrameClock>();
    Advance(unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleEmitter::Advance(float seconds) {
    const double before = std::exchange(clock, clock + seconds);
    if (playing) {
        const Affine here = Owner().DrawnTransform();
        const Vec2 from = lastPosition.value_or(here.origin);
        lastPosition = here.origin;
        // A single cycle may end in the middle of a step. Started at 1 with duration 1, a step
        // from 1.9 to 2.1 streams only up to 2.0.
        const double end = loop ? clock : std::min(clock, startedAt + duration);
        if (emitting && end >= startedAt) {
            EmitBursts(before, here);
            EmitStream(std::max(before, startedAt), end, from, here);
        }
        playing = loop || clock <= startedAt + duration;
    }

    // A long step, such as the prewarm, also emits particles that are dead by its end, and they go
    // here. So do those with no lifetime, before `DrawParticle` could divide by it.
    std::erase_if(particles, [&](const Particle& particle) { return clock - particle.birth >= particle.lifetime; });
    const int surplus = ParticleCount() - std::max(maxParticles, 0);
    if (surplus > 0) particles.erase(particles.begin(), particles.begin() + surplus);
}

void ParticleEmitter::EmitBursts(double since, const Affine& here) {
    const bool repeats = loop && duration > 0;
    for (const auto& [time, count] : bursts.list) {
        double due = startedAt + time;
        // Jumps to the first repeat that is not before this step. With a start of 0, time 0.15,
        // duration 1 and `since` 3.1, it adds 3 cycles and is due at 3.15.
        if (repeats && due < since) due += std::ceil((since - due) / duration) * duration;
        // The step includes its beginning but not its end, so a burst on the border of two frames
        // fires once. Without repeats the loop must be left by hand, as a duration of 0 would
        // never move `due` on.
        for (; due >= since && due < clock; due += duration) {
            for (int i = 0; i < count; ++i) Emit(due, here);
            if (!repeats) break;
        }
    }
}

// Spreads the particles evenly over the frame's time and over the way that the object has come.
void ParticleEmitter::EmitStream(double since, double until, Vec2 from, const Affine& here) {
    const float earned = rate * static_cast<float>(until - since) + ratePerUnit * Distance(from, here.origin);
    // The cap keeps a long step or a far jump from emitting without bound. `share` below still
    // uses the full `earned`, so the spacing stays the same and the particles kept are the latest
    // ones.
    owed += std::min(earned, static_cast<float>(maxParticles));
    while (owed >= 1) {
        owed -= 1;
        // With 0.5 carried over and 2 earned, `owed` falls from 2.5 to 1.5 and then 0.5, which
        // gives shares of 0.25 and 0.75. The remaining 0.5 waits for the next step.
        const float share = 1 - owed / earned;
        Emit(since + (until - since) * share, {here.x, here.y, Mix(from, here.origin, share)});
    }
}

void ParticleEmitter::Emit(double birth, const Affine& origin) {
    const uint32_t seed = Service<ParticleSeeds>().random.Next();
    // The lifetime is rolled from the inverted seed, so that it does not repeat the first roll
    // that `DrawParticle` makes with the seed itself.
    particles.push_back({birth, Dice(~seed).In(lifetime), seed, origin});
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (worldSpace) context.UseWorldSpace();
    for (const Particle& particle : particles) DrawParticle(context, particle);
}

void ParticleEmitter::DrawParticle(DrawContext& context, const Particle& particle) const {
    // Every roll moves the generator on, so the order of the rolls below is part of the look. A
    // roll added or removed in the middle changes all the later ones.
    Dice dice(particle.seed);
    const auto age = static_cast<float>(clock - particle.birth);
    const float life = age / particle.lifetime;
    // World particles keep the transform that they were born with. The others use none here,
    // because the context already applies the object's current one.
    const Affine origin = worldSpace ? particle.origin : Affine{};
    const float scale = std::sqrt(std::abs(origin.Determinant()));

    const Vec2 heading = DirectionOf(direction + dice.Centred() * spread);
    Vec2 start = Vec2{dice.Centred(), dice.Centred()} * box;
    start += heading * dice.In(radius);
    // The launch is turned and scaled by the birth transform, but gravity is only scaled. In world
    // space it therefore pulls straight down even when the object is rotated.
    const Flight flight = Fly(origin.Vector(heading * dice.In(speed)), {0, -gravity * scale}, drag, age);

    float degrees = dice.In(angle);
    degrees += dice.In(spin) * age;
    // A particle without speed has no direction of its own and falls back on its heading.
    const Vec2 ahead = flight.velocity == Vec2{} ? origin.Vector(heading) : flight.velocity;
    degrees += AngleOf(alignToVelocity || stretch > 0 ? ahead : origin.x);

    const Sprite& sprite = dice.OneOf(sprites);
    const float size = dice.In(width) * scale * (sizeOverLife.Empty() ? 1 : sizeOverLife.Evaluate(life));
    Vec2 extent{size + Length(flight.velocity) * stretch, size};
    // The cosine swings the height through zero to its mirror image and back, and the extra roll
    // gives each particle its own phase.
    if (const float flips = dice.In(flutter); flips != 0)
        extent.y *= std::cos(2 * kPi * (flips * age + dice.Centred()));

    // Both extents are divided by the sprite's width, which keeps its shape: a 2 by 4 sprite with
    // an extent of 1 is scaled by 0.5 and drawn 1 by 2.
    context.DrawSprite(sprite, Affine::From(origin.Point(start) + flight.offset, degrees, extent / sprite.Size().x),
                       color * dice.OneOf(colors) * colorOverLife.At(life));
}
