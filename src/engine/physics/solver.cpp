#include "engine/physics/solver.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace {

// Box2D turns a body by at most 90 degrees at a time, so four sub-steps are what keeps a spin of 18000 degrees/s.
// Each has its share of the step's forces. Box2D accelerates before it moves, and with equal shares would run ahead
// of the true parabola; with these a free flight ends every step exactly on it.
constexpr float kForceShares[] = {0.4f, 0.8f, 1.2f, 1.6f};
constexpr int kVelocityRounds = 8;
constexpr int kPositionRounds = 3;

// Shapes that differ by less than this differ by rounding, or are too thin for Box2D.
constexpr float kNegligible = 0.005f;
// Left to grow, the angle of a spinning body would soon lose its precision.
constexpr float kMaxRadians = 200;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

// Box2D keeps user data as an integer.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// The box between a shape's corners, if it has one: a capsule's is its straight middle.
std::optional<std::array<Vec2, 4>> BoxOf(const Shape& shape) {
    if (shape.cornerCount == 1) return std::nullopt;
    std::array<Vec2, 4> box = shape.corners;
    if (shape.cornerCount == 2) {
        const Vec2 along = Normalized(box[1] - box[0]);
        const Vec2 side = Vec2{-along.y, along.x} * shape.radius;
        box = {box[0] - side, box[1] - side, box[1] + side, box[0] + side};
    }
    if (std::min(Distance(box[0], box[1]), Distance(box[1], box[2])) < kNegligible) return std::nullopt;
    return box;
}

void AddFixtures(b2Body& body, b2FixtureDef fixture, const Shape& shape) {
    for (int i = 0; shape.radius > 0 && i < shape.cornerCount; ++i) {
        b2CircleShape circle;
        circle.m_p = ToBox(shape.corners[i]);
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
        body.CreateFixture(&fixture);
    }
    if (const auto box = BoxOf(shape)) {
        b2Vec2 corners[4];
        std::ranges::transform(*box, corners, ToBox);
        b2PolygonShape polygon;
        polygon.Set(corners, 4);
        fixture.shape = &polygon;
        body.CreateFixture(&fixture);
    }
}

// Keeps the inertia that the shapes give, in proportion, and the centre of mass at the object's origin.
void SetMass(b2Body& body, float mass) {
    const float inertiaPerMass = body.GetMass() > 0 ? body.GetInertia() / body.GetMass() : 1;
    const b2MassData data{mass, b2Vec2(0, 0), mass * inertiaPerMass};
    body.SetMassData(&data);
}

}  // namespace

bool Solver::Piece::Matches(const Piece& other) const {
    const auto close = [](Vec2 a, Vec2 b) { return Distance(a, b) < kNegligible; };
    return stamp == other.stamp && metLayers == other.metLayers && bounce == other.bounce &&
           friction == other.friction && std::abs(shape.radius - other.shape.radius) < kNegligible &&
           std::ranges::equal(shape.corners, other.shape.corners, close);
}

Solver::Solver() { world.SetContactListener(this); }

void Solver::Step(std::span<Body* const> bodies, std::span<const PlacedCollider> solids, Vec2 gravity, float seconds,
                  std::vector<Contact>& contacts) {
    if (std::ranges::all_of(bodies, &Body::IsKinematic)) return;
    Mirror(bodies, solids);
    const auto moving = [](const Twin& twin) { return twin.mover && twin.body->IsAwake(); };
    if (std::ranges::none_of(twins, moving)) return;

    found = &contacts;
    for (const float share : kForceShares) {
        world.SetGravity(ToBox(gravity * share));
        for (const Twin& twin : twins) {
            if (!twin.mover) continue;
            twin.body->ApplyForceToCenter(ToBox(twin.mover->impulse * (share / seconds)), false);
            twin.mover->path.push_back({.velocity = FromBox(twin.body->GetLinearVelocity())});
        }
        world.Step(seconds / std::size(kForceShares), kVelocityRounds, kPositionRounds);
        for (const Twin& twin : twins) {
            if (twin.mover) twin.mover->path.back().position = FromBox(twin.body->GetPosition());
        }
    }
    for (Twin& twin : twins) {
        if (twin.mover) Pull(twin);
    }
}

Solver::Piece Solver::PieceOf(const PlacedCollider& solid, const Affine& toBody) {
    const Collider& collider = *solid.collider;
    Shape shape = solid.shape;
    for (int i = 0; i < shape.cornerCount; ++i) shape.corners[i] = toBody.Point(shape.corners[i]);
    return {solid.collider, collider.stamp, shape, solid.layer, solid.metLayers, collider.bounce, collider.friction};
}

void Solver::Mirror(std::span<Body* const> bodies, std::span<const PlacedCollider> solids) {
    for (Twin& twin : twins) twin.current = false;

    for (const PlacedCollider& solid : solids) {
        if (solid.body && !solid.body->IsKinematic()) continue;
        wanted.assign(1, PieceOf(solid, {}));
        Mirror(*solid.collider, nullptr);
    }
    for (Body* body : bodies) {
        if (body->IsKinematic()) continue;
        const Affine toBody = Affine::From(body->Position(), body->Owner().WorldRotation(), {1, 1}).Inverse();
        wanted.clear();
        for (const PlacedCollider& solid : solids) {
            if (solid.body == body) wanted.push_back(PieceOf(solid, toBody));
        }
        Mirror(*body, body);
    }

    for (const Twin& twin : twins) {
        if (!twin.current) world.DestroyBody(twin.body);
    }
    std::erase_if(twins, [](const Twin& twin) { return !twin.current; });
}

void Solver::Mirror(const Component& source, Body* mover) {
    const auto known = std::ranges::find(twins, &source, &Twin::source);
    Twin& twin = known != twins.end() ? *known : twins.emplace_back(Twin{.source = &source});
    const bool upToDate = twin.body && twin.mover == mover && (!mover || mover->mass == twin.mass) &&
                          std::ranges::equal(twin.pieces, wanted, &Piece::Matches);
    twin.mover = mover;
    twin.current = true;
    if (!upToDate) Build(twin);
    if (mover) Push(twin);
}

void Solver::Build(Twin& twin) {
    if (twin.body) world.DestroyBody(twin.body);
    b2BodyDef definition;
    definition.type = twin.mover ? b2_dynamicBody : b2_staticBody;
    twin.body = world.CreateBody(&definition);
    twin.position = {};
    twin.rotation = 0;
    twin.pieces = wanted;

    for (const Piece& piece : twin.pieces) {
        b2FixtureDef fixture;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(piece.collider);
        fixture.density = 1;
        fixture.restitution = piece.bounce;
        fixture.friction = piece.friction;
        fixture.filter.categoryBits = piece.layer;
        fixture.filter.maskBits = piece.metLayers;
        AddFixtures(*twin.body, fixture, piece.shape);
    }
    if (!twin.mover) return;
    twin.mass = twin.mover->mass;
    SetMass(*twin.body, twin.mass);
}

// Box2D lets a body at rest sleep on as long as it is told of no motion.
void Solver::Push(Twin& twin) {
    const Body& mover = *twin.mover;
    b2Body& body = *twin.body;
    const Vec2 position = mover.Position();
    const float rotation = mover.Owner().WorldRotation();
    if (position != twin.position || rotation != twin.rotation || std::abs(body.GetAngle()) > kMaxRadians) {
        body.SetTransform(ToBox(position), rotation * kDegToRad);
        body.SetAwake(true);
    }
    if (mover.impulse != Vec2{} || mover.gravityScale != body.GetGravityScale()) body.SetAwake(true);
    body.SetLinearVelocity(ToBox(mover.velocity));
    body.SetAngularVelocity(mover.angularVelocity * kDegToRad);
    body.SetGravityScale(mover.gravityScale);
    body.SetAngularDamping(mover.angularDrag);
}

void Solver::Pull(Twin& twin) {
    Body& mover = *twin.mover;
    const b2Body& body = *twin.body;
    mover.velocity = FromBox(body.GetLinearVelocity());
    // Converting an unchanged spin back and forth would let it drift.
    if (body.GetAngularVelocity() != mover.angularVelocity * kDegToRad) {
        mover.angularVelocity = body.GetAngularVelocity() * kRadToDeg;
    }
    mover.Owner().SetPosition(FromBox(body.GetPosition()));
    mover.Owner().SetWorldRotation(std::remainder(body.GetAngle() * kRadToDeg, 360.0f));
    twin.position = mover.Position();
    twin.rotation = mover.Owner().WorldRotation();
}

// Runs for every touching pair, not only the new ones; the contact tracker knows which those are.
void Solver::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Fixture* other = contact->GetFixtureA();
    b2Fixture* mover = contact->GetFixtureB();
    if (mover->GetBody()->GetType() != b2_dynamicBody) {
        std::swap(mover, other);
        manifold.normal = -manifold.normal;
    }
    // The end of the leg under way: a trigger met on that leg came before the bounce.
    const auto when = static_cast<float>(ColliderOf(mover)->body->path.size() - 1);
    found->push_back({
        .mover = ColliderOf(mover),
        .other = ColliderOf(other),
        .when = when,
        .bounced = true,
        .point = FromBox(manifold.points[0]),
        .normal = FromBox(manifold.normal),
        .relativeVelocity = FromBox(other->GetBody()->GetLinearVelocity() - mover->GetBody()->GetLinearVelocity()),
    });
}

// Box2D reads the wall clock several times in every sub-step, only for a profile that we never ask for. The
// library calls its timer through the dynamic linker, so these stand in for it, and its profile stays at zero.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
