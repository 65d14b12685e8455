#include "engine/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {
constexpr float kDegToRad = kPi / 180.f;
constexpr float kMinExtent = 0.001f;          // Box2D rejects degenerate shapes
constexpr std::size_t kContactReserve = 256;  // contacts begun in one step, query results
// Colliders that overlap for one step when the world is made: Box2D's pair buffer and
// contact pool grow to a crowd's size then, not in the middle of play.
constexpr int kWarmUpColliders = 64;
constexpr float kWarmUpStep = 1.f / 60.f;

// Grows the world's buffers as a crowd of overlapping colliders would, and leaves it empty.
void WarmUp(b2World& world) {
    std::vector<b2Body*> bodies;
    b2CircleShape circle;
    circle.m_radius = 1.f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.isSensor = true;
    for (int i = 0; i < kWarmUpColliders; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    world.Step(kWarmUpStep, 1, 1);
    for (b2Body* body : bodies) world.DestroyBody(body);
}
constexpr float kMaxRayDistance = 1.0e4f;     // world units, far beyond any arena
constexpr int kLayerCount = 32;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

/// The nearest object up the hierarchy (this one first) that holds a Rigidbody2D.
const GameObject* BodyHolder(const GameObject& o) {
    for (const GameObject* g = &o; g; g = g->transform().parent())
        if (g->GetComponent<Rigidbody2D>()) return g;
    return nullptr;
}

bool HasBodyMarker(const GameObject& o) {
    return BodyHolder(o) != nullptr;
}

/// Colliders of one object, or of one body and its children, are parts of one thing.
bool SameThing(const Collider2D& a, const Collider2D& b) {
    const GameObject& oa = a.gameObject();
    const GameObject& ob = b.gameObject();
    if (&oa == &ob) return true;
    const GameObject* holder = BodyHolder(oa);
    return holder && holder == BodyHolder(ob);
}

bool InMask(const Collider2D& c, std::uint32_t mask) {
    const int layer = c.gameObject().layer;
    return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

/// The fixture's filter carries its object's layer, for the layer filter to read.
b2Filter LayerFilterData(int layer) {
    b2Filter filter;
    filter.groupIndex = static_cast<int16>(ValidLayer(layer) ? layer : 0);
    return filter;
}
}  // namespace

class Physics::LayerFilter final : public b2ContactFilter {
  public:
    explicit LayerFilter(const Physics& physics) : physics_(&physics) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return physics_->LayersCollide(a->GetFilterData().groupIndex, b->GetFilterData().groupIndex);
    }

  private:
    const Physics* physics_;
};

class Physics::ContactSink final : public b2ContactListener {
  public:
    explicit ContactSink(std::vector<Physics::Pair>& out) : out_(&out) {}
    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a && b && !SameThing(*a, *b)) out_->push_back({a, b});
    }

  private:
    std::vector<Physics::Pair>* out_;
};

// --- colliders ---

void Rigidbody2D::OnEnable() {
    world().physics().RefreshBodyKinds(gameObject());
}

void Collider2D::OnEnable() {
    world().physics().AddCollider(*this);
}
void Collider2D::OnDisable() {
    world().physics().RemoveCollider(*this);
}
void Collider2D::OnDestroy() {
    world().physics().RemoveCollider(*this);
}

Vec2 Collider2D::worldCenter() const {
    return transform().TransformPoint(offset);
}

// --- physics world ---

Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2{0.f, 0.f})),
      sink_(std::make_unique<ContactSink>(pending_)),
      filter_(std::make_unique<LayerFilter>(*this)) {
    collides_.fill(0xffffffffu);
    WarmUp(*world_);  // before the game's filter and listener, which expect its colliders
    world_->SetContactListener(sink_.get());
    world_->SetContactFilter(filter_.get());
    world_->SetAllowSleeping(false);
    pending_.reserve(kContactReserve);
    delivering_.reserve(kContactReserve);
    found_.reserve(kContactReserve);
    hits_.reserve(kContactReserve);
}

Physics::~Physics() {
    for (Collider2D* c : colliders_) c->fixture_ = nullptr;
}

void Physics::AddCollider(Collider2D& c) {
    if (c.fixture_) return;
    b2BodyDef def;
    def.type = HasBodyMarker(c.gameObject()) ? b2_dynamicBody : b2_staticBody;
    def.position = ToB2(c.worldCenter());
    def.angle = c.transform().rotation() * kDegToRad;
    def.gravityScale = 0.f;
    def.fixedRotation = true;
    b2Body* body = world_->CreateBody(&def);

    const Vec2 scale = c.transform().lossyScale();
    const Vec2 e = c.extents();
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.density = 0.f;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    fd.filter = LayerFilterData(c.gameObject().layer);
    if (c.isCircle()) {
        circle.m_radius =
            std::max(e.x * std::max(std::abs(scale.x), std::abs(scale.y)), kMinExtent);
        fd.shape = &circle;
    } else {
        box.SetAsBox(std::max(e.x * std::abs(scale.x) * 0.5f, kMinExtent),
                     std::max(e.y * std::abs(scale.y) * 0.5f, kMinExtent));
        fd.shape = &box;
    }
    c.fixture_ = body->CreateFixture(&fd);
    c.builtScale_ = scale;
    c.builtExtents_ = e;
    c.builtLayer_ = c.gameObject().layer;
    colliders_.push_back(&c);
}

void Physics::RemoveCollider(Collider2D& c) {
    if (!c.fixture_) return;
    world_->DestroyBody(c.fixture_->GetBody());
    c.fixture_ = nullptr;
    std::erase(colliders_, &c);
    // A contact found in this step but not yet delivered must not reach a gone collider.
    std::erase_if(pending_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
}

void Physics::RefreshBodyKinds(GameObject& root) {
    refresh_.clear();
    root.GetComponentsInChildren(refresh_);
    for (Collider2D* c : refresh_) {
        if (!c->inWorld()) continue;
        const bool dynamic = HasBodyMarker(c->gameObject());
        if (dynamic == (c->fixture_->GetBody()->GetType() == b2_dynamicBody)) continue;
        // A static body never touches another static one: rebuild it as the new kind.
        RemoveCollider(*c);
        AddCollider(*c);
    }
    refresh_.clear();
}

void Physics::RefreshShape(Collider2D& c, Vec2 scale) {
    // Reshape in place so that an ongoing overlap is not reported again.
    const Vec2 e = c.extents();
    b2Shape* shape = c.fixture_->GetShape();
    if (c.isCircle()) {
        shape->m_radius =
            std::max(e.x * std::max(std::abs(scale.x), std::abs(scale.y)), kMinExtent);
    } else {
        static_cast<b2PolygonShape*>(shape)->SetAsBox(
            std::max(e.x * std::abs(scale.x) * 0.5f, kMinExtent),
            std::max(e.y * std::abs(scale.y) * 0.5f, kMinExtent));
    }
    c.builtScale_ = scale;
    c.builtExtents_ = e;
}

void Physics::SyncCollider(Collider2D& c) {
    if (c.gameObject().layer != c.builtLayer_) {
        c.builtLayer_ = c.gameObject().layer;
        c.fixture_->SetFilterData(LayerFilterData(c.builtLayer_));
    }
    b2Body* body = c.fixture_->GetBody();
    const Vec2 scale = c.transform().lossyScale();
    const bool reshaped = scale != c.builtScale_ || c.extents() != c.builtExtents_;
    if (reshaped) RefreshShape(c, scale);
    const b2Vec2 pos = ToB2(c.worldCenter());
    const float angle = c.transform().rotation() * kDegToRad;
    const b2Transform& xf = body->GetTransform();
    if (reshaped || xf.p.x != pos.x || xf.p.y != pos.y || body->GetAngle() != angle)
        body->SetTransform(pos, angle);
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b) || LayersCollide(a, b) == collide) return;
    const auto bitA = 1u << static_cast<unsigned>(a), bitB = 1u << static_cast<unsigned>(b);
    auto& rowA = collides_[static_cast<std::size_t>(a)];
    auto& rowB = collides_[static_cast<std::size_t>(b)];
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
    // Pairs already touching are looked at again; newly allowed ones are found next step.
    for (Collider2D* c : colliders_) c->fixture_->Refilter();
}

bool Physics::LayersCollide(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (collides_[static_cast<std::size_t>(a)] & (1u << static_cast<unsigned>(b))) != 0;
}

void Physics::SyncTransforms() {
    for (Collider2D* c : colliders_) SyncCollider(*c);
}

void Physics::Step(float dt) {
    SyncTransforms();
    world_->Step(dt, 1, 1);
    DeliverContacts();
}

bool Physics::Deliverable(const Pair& p) {
    // An earlier pair's callback may have switched either side off or destroyed it.
    return Alive(*p.a) && Alive(*p.b);
}

bool Physics::Alive(const Collider2D& c) {
    return c.inWorld() && !c.gameObject().destroyed();
}

void Physics::DeliverTo(Collider2D& receiver, Collider2D& other) {
    // Indexes and a fixed count: a callback may add components to its own object.
    const auto& comps = receiver.gameObject().components();
    const std::size_t count = comps.size();
    for (std::size_t i = 0; i < count && Alive(receiver); ++i) {
        Component& comp = *comps[i];
        if (comp.isActiveAndEnabled()) comp.OnTriggerEnter2D(other);
    }
}

void Physics::DeliverContacts() {
    delivering_.swap(pending_);
    pending_.clear();
    for (const Pair& p : delivering_) {
        if (!Deliverable(p)) continue;
        // The contact began for both sides: the first side pooling or switching off its
        // own object (an enemy eaten) must not cost the second side its enter (the meal).
        DeliverTo(*p.a, *p.b);
        DeliverTo(*p.b, *p.a);
    }
    delivering_.clear();
}

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                           std::uint32_t layerMask) {
    // A ray that starts inside a collider hits it at once.
    hits_.clear();
    CollectAtPoint(origin, layerMask, hits_);
    if (!hits_.empty()) return RaycastHit{hits_.front(), origin, 0.f};
    const Vec2 dir = direction.Normalized();
    if (!(distance > 0.f) || dir.LengthSquared() == 0.f) return std::nullopt;
    distance = std::min(distance, kMaxRayDistance);  // Box2D needs a finite segment
    struct Callback final : b2RayCastCallback {
        std::uint32_t mask;
        std::optional<RaycastHit> best;
        float total = 0.f;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2&,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !InMask(*c, mask)) return -1.f;
            best = RaycastHit{c, FromB2(point), fraction * total};
            return fraction;
        }
    } cb;
    cb.mask = layerMask;
    cb.total = distance;
    const b2Vec2 p1 = ToB2(origin);
    const b2Vec2 p2 = ToB2(origin + dir * distance);
    if ((p2 - p1).LengthSquared() <= 0.f) return std::nullopt;
    world_->RayCast(&cb, p1, p2);
    return cb.best;
}

void Physics::SyncInMask(std::uint32_t layerMask) {
    for (Collider2D* c : colliders_)
        if (InMask(*c, layerMask)) SyncCollider(*c);
}

template <class Test>
void Physics::Collect(Vec2 center, Vec2 half, std::uint32_t layerMask, const Test& overlaps,
                      std::vector<Collider2D*>& out) {
    // Only what the query can find has to be where its object is now.
    SyncInMask(layerMask);
    struct Candidates final : b2QueryCallback {
        std::vector<b2Fixture*>* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            found->push_back(f);
            return true;
        }
    } q;
    found_.clear();
    q.found = &found_;
    b2AABB box;
    box.lowerBound = ToB2(center - half);
    box.upperBound = ToB2(center + half);
    world_->QueryAABB(&q, box);
    for (b2Fixture* f : found_) {
        Collider2D* c = ColliderOf(f);
        if (c && InMask(*c, layerMask) && overlaps(*f)) out.push_back(c);
    }
}

namespace {
template <class Shape>
[[nodiscard]] bool ShapesOverlap(const Shape& shape, b2Fixture& f) {
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&shape, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform());
}
}  // namespace

void Physics::CollectAtPoint(Vec2 point, std::uint32_t layerMask, std::vector<Collider2D*>& out) {
    // Exact containment: a shape-overlap test would add Box2D's skin around boxes.
    const b2Vec2 p = ToB2(point);
    Collect(point, {kMinExtent, kMinExtent}, layerMask,
            [&](b2Fixture& f) { return f.TestPoint(p); }, out);
}

std::vector<Collider2D*> Physics::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> out;
    CollectAtPoint(point, layerMask, out);
    return out;
}

std::vector<Collider2D*> Physics::OverlapCircle(Vec2 center, float radius,
                                                std::uint32_t layerMask) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(radius, kMinExtent);
    std::vector<Collider2D*> out;
    Collect(center, {circle.m_radius, circle.m_radius}, layerMask,
            [&](b2Fixture& f) { return ShapesOverlap(circle, f); }, out);
    return out;
}

std::vector<Collider2D*> Physics::OverlapBox(Vec2 center, Vec2 size, std::uint32_t layerMask) {
    b2PolygonShape box;
    const Vec2 half{std::max(size.x * 0.5f, kMinExtent), std::max(size.y * 0.5f, kMinExtent)};
    box.SetAsBox(half.x, half.y, ToB2(center), 0.f);
    std::vector<Collider2D*> out;
    Collect(center, half, layerMask, [&](b2Fixture& f) { return ShapesOverlap(box, f); }, out);
    return out;
}

}  // namespace engine
