/*
 * Keeps a Bullet world in step with the scene's colliders and answers ray, box and overlap queries
 * on it. Each joined collider owns a PhysicsBody, which the world lists by raw pointer. Step
 * copies moved transforms into Bullet, simulates, writes dynamic poses back, compares this step's
 * touching pairs with the last step's, and only then calls component handlers. Queries run
 * SyncTransforms first, so they see moves made since the last step. Rigidbody setters reach the
 * simulation through DynamicBody, and a change of size or body kind takes the collider out and
 * adds it anew.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

btVector3 Bt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
Vec3 Gl(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btQuaternion Bt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat Gl(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// A bound on "infinite" query lengths, far beyond a road's view.
constexpr float kFarQuery = 100000.0f;

// Drag as a rate (speed falls by e^-drag per second) in Bullet's damping, the fraction of speed
// lost per second.
float Damping(float drag) { return 1.0f - std::exp(-std::max(drag, 0.0f)); }

}  // namespace

// One collider's presence in the world. Static and kinematic colliders follow their transform;
// a dynamic one is the simulated body and its transform follows it.
struct PhysicsBody {
    // Built with mass 0 and no motion state; Add fills in mass, pose and flags. The shape member
    // is declared before the body because the body is constructed with its address.
    PhysicsBody(BoxCollider& c, Rigidbody* rb, bool isDynamic, const btVector3& half)
        : collider(&c), rigidbody(rb), dynamic(isDynamic), shape(half),
          body(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape)) {}

    BoxCollider* collider;
    Rigidbody* rigidbody;
    bool dynamic;
    btBoxShape shape;
    btRigidBody body;
    uint32_t seenVersion = 0;
    Vec3 scale{1, 1, 1};
    size_t index = 0;
    // In the world but disabled: meets nothing, found by no query, not in the body list.
    bool parked = false;
};

namespace {

// Two touching bodies, ordered by address so that a and b are the same way round each step. The
// trigger flag is left out of the comparisons, so the bodies alone identify a pair.
struct Pair {
    PhysicsBody* a;
    PhysicsBody* b;
    bool trigger;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
};

enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };

// Holds refs rather than pointers, because a handler for an earlier event may destroy either
// collider.
struct PendingEvent {
    EventKind kind;
    Ref<Collider> a, b;
    Vec3 point, normalOnB;
};

// An oriented box for the exact box queries.
struct Obb {
    Vec3 c;
    Vec3 u[3];
    Vec3 e;
};

Obb ObbOf(const Vec3& center, const Vec3& half, const Quat& q) {
    Obb o;
    o.c = center;
    o.u[0] = q * Vec3(1, 0, 0);
    o.u[1] = q * Vec3(0, 1, 0);
    o.u[2] = q * Vec3(0, 0, 1);
    o.e = glm::abs(half);
    return o;
}

Obb ObbOf(const PhysicsBody& b) {
    const btTransform& t = b.body.getWorldTransform();
    return ObbOf(Gl(t.getOrigin()), Gl(b.shape.getHalfExtentsWithMargin()), Gl(t.getRotation()));
}

// Separating-axis test of two oriented boxes (touching counts).
bool Overlaps(const Obb& a, const Obb& b) {
    // r holds b's axes in a's frame and ar their absolute values. The small epsilon keeps cross
    // products of nearly parallel edges, which come out near zero, from reporting a false gap.
    float r[3][3], ar[3][3];
    const float eps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.u[i], b.u[j]);
            ar[i][j] = std::fabs(r[i][j]) + eps;
        }
    Vec3 d = b.c - a.c;
    float t[3] = {glm::dot(d, a.u[0]), glm::dot(d, a.u[1]), glm::dot(d, a.u[2])};
    // Face axes of a: the boxes are apart when the centre distance along the axis exceeds both
    // reaches. Aligned cubes with half-lengths 0.5 and centres 1.2 apart on x are told apart by
    // 1.2 > 1.0.
    for (int i = 0; i < 3; ++i) {
        float rb = b.e[0] * ar[i][0] + b.e[1] * ar[i][1] + b.e[2] * ar[i][2];
        if (std::fabs(t[i]) > a.e[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a.e[0] * ar[0][j] + a.e[1] * ar[1][j] + a.e[2] * ar[2][j];
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + b.e[j]) return false;
    }
    // Nine more axes from crossing an edge of each box; these catch boxes that pass edge to edge
    // although no face axis separates them. Finding no gap on all 15 axes means overlap.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a.e[i1] * ar[i2][j] + a.e[i2] * ar[i1][j];
            float rb = b.e[j1] * ar[i][j2] + b.e[j2] * ar[i][j1];
            float tv = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tv) > ra + rb) return false;
        }
    }
    return true;
}

// Shared filter of the queries: null and parked bodies never pass, triggers pass only on request,
// and the object's layer must have its bit in the mask. Layer 3 needs the bit of value 8.
bool Passes(const PhysicsBody* b, uint32_t mask, bool hitTriggers) {
    if (!b || b->parked) return false;
    if (!hitTriggers && b->collider->isTrigger()) return false;
    int layer = b->collider->gameObject().layer();
    return (mask >> uint32_t(layer & 31)) & 1u;
}

RaycastHit HitOf(PhysicsBody* b, const Vec3& point, const Vec3& normal, float distance) {
    RaycastHit h;
    h.collider = b->collider;
    h.rigidbody = b->rigidbody;
    h.transform = &b->collider->transform();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

bool Nearer(const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; }

}  // namespace

struct PhysicsWorld::Impl {
    struct Filter : btOverlapFilterCallback {
        Impl* world = nullptr;
        // Bullet asks this when a pair is about to form, in place of its own group and mask test.
        // Add sets the user pointers before a body joins, because joining can already form pairs.
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* a = static_cast<PhysicsBody*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
            auto* b = static_cast<PhysicsBody*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
            return a && b && world->Pairable(*a, *b);
        }
    };

    Impl() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
        filter.world = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        current.reserve(256);
        previous.reserve(256);
        events.reserve(64);
        skip.reserve(64);
    }

    // Whether two bodies may meet at all. Bodies under the same Rigidbody never do; then the layer
    // table is asked, then the kinds: a static trigger can meet a body with a Rigidbody, while a
    // static and a kinematic solid form no pair.
    bool Pairable(const PhysicsBody& a, const PhysicsBody& b) const {
        if (a.parked || b.parked) return false;
        if (a.rigidbody && a.rigidbody == b.rigidbody) return false;
        int la = a.collider->gameObject().layer() & 31, lb = b.collider->gameObject().layer() & 31;
        if ((ignore[la] >> lb) & 1u) return false;
        bool triggerPair = a.collider->isTrigger() || b.collider->isTrigger();
        // As elsewhere in engines of this kind: a trigger needs a body on one side, a contact a
        // dynamic body.
        if (triggerPair) return a.rigidbody || b.rigidbody;
        return a.dynamic || b.dynamic;
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Constructed with the addresses of the four members above it, so the order of declaration
    // here must be kept.
    btDiscreteDynamicsWorld world;
    Filter filter;
    // Bit b of ignore[a] set means layers a and b do not meet; both directions are stored, so
    // either lookup works.
    uint32_t ignore[32] = {};
    std::vector<Pair> current, previous;
    std::vector<PendingEvent> events;
    std::vector<PhysicsBody*> skip;  // box cast: bodies already hit at distance 0
};

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() : pimpl(std::make_unique<Impl>()) { bodies.reserve(256); }
PhysicsWorld::~PhysicsWorld() = default;

namespace {
// Dropped with the engine's hooks, so a later engine can bind afresh.
struct PhysicsBinding {
    explicit PhysicsBinding(uint32_t s) : serial(s) {}
    ~PhysicsBinding();
    uint32_t serial;
};
uint32_t g_boundSerial = 0;
Engine* g_boundEngine = nullptr;
PhysicsBinding::~PhysicsBinding() {
    // Only the newest binding may clear the engine; an older one that is destroyed late must not
    // undo its successor.
    if (serial == g_boundSerial) g_boundEngine = nullptr;
}
}  // namespace

// Calling this again for the bound engine does nothing; for another engine the old hook goes
// first, so a single hook steps the world. The hook's lambda holds the binding, whose destruction
// marks the engine unbound.
void PhysicsWorld::Install(Engine& e) {
    PhysicsWorld& w = Instance();
    if (g_boundEngine == &e) return;
    if (g_boundEngine) {
        Engine* old = g_boundEngine;
        g_boundEngine = nullptr;
        old->RemoveHook(w.hookId);
    }
    auto binding = std::make_shared<PhysicsBinding>(++g_boundSerial);
    g_boundEngine = &e;
    w.engine = &e;
    w.hookId = e.AddHook(FramePhase::FixedStep, [binding] { PhysicsWorld::Instance().Step(Time::FixedDeltaTime()); });
}

// Gives the collider a body, or brings back its parked one. The kind follows from the Rigidbody:
// none gives static, a non-kinematic one on the same object gives dynamic, the rest kinematic. A
// collider that is not a BoxCollider is ignored.
void PhysicsWorld::Add(Collider& c) {
    auto* box = dynamic_cast<BoxCollider*>(&c);
    if (!box) return;
    // A new dynamic body needs DynamicBody to be null, so of several boxes on one object the first
    // to join is simulated and later ones join as kinematic.
    Rigidbody* rb = c.attachedRigidbody();
    // Only a collider on the body's own object is simulated; one on a child rides along.
    bool dynamic = rb && !rb->isKinematic() && &rb->gameObject() == &c.gameObject() && !rb->DynamicBody();
    if (c.body && c.body->parked) {
        // A parked body is reused only if its Rigidbody is the same and it need not become
        // dynamic; otherwise it is removed and built again below.
        PhysicsBody* parked = c.body.get();
        if (parked->rigidbody == rb && !dynamic) {
            // Back as it was, where its transform now is, meeting what it overlaps there.
            parked->parked = false;
            // The complement differs from the current version whatever that is, so the sync just
            // below is certain to place this body.
            parked->seenVersion = ~c.transform().Version();
            parked->index = bodies.size();
            bodies.push_back(parked);
            SyncTransforms();
            RejoinPairs(*parked);
            return;
        }
        Remove(c);
    }
    if (c.body) return;
    Vec3 scale = glm::abs(c.transform().lossyScale());
    // Half sizes are floored at 0.0001, so a box with a zero side still has some volume before
    // scaling.
    btVector3 half = Bt(glm::max(box->size() * 0.5f, Vec3(1e-4f)));
    auto b = std::make_unique<PhysicsBody>(*box, rb, dynamic, half);
    b->shape.setMargin(std::min(0.04f, half.minAxis() * 0.5f));
    b->shape.setLocalScaling(Bt(scale));
    b->scale = scale;
    // The body sits at the box centre in world space, which also makes that point the centre of
    // mass.
    btTransform t(Bt(c.transform().rotation()), Bt(c.transform().TransformPoint(box->center())));
    b->body.setWorldTransform(t);
    b->body.setUserPointer(b.get());
    // Construction with mass 0 marked the body static; that bit is cleared and the right kind set
    // before addRigidBody, which sorts bodies by it.
    int flags = b->body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (dynamic) {
        float mass = std::max(rb->mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        b->shape.calculateLocalInertia(mass, inertia);
        b->body.setMassProps(mass, inertia);
        b->body.updateInertiaTensor();
        // A drag of 1 becomes a damping of about 0.632, which leaves 0.368 of the speed after one
        // second.
        b->body.setDamping(Damping(rb->drag()), Damping(rb->angularDrag()));
    } else {
        flags |= rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    }
    b->body.setCollisionFlags(flags);
    pimpl->world.addRigidBody(&b->body);
    if (dynamic) {
        // addRigidBody has already given the body world gravity, so the flag alone is not enough
        // and the body's own gravity is set to zero as well.
        if (!rb->useGravity()) {
            b->body.setFlags(b->body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b->body.setGravity(btVector3(0, 0, 0));
        }
        b->body.setActivationState(DISABLE_DEACTIVATION);
    } else if (rb) {
        // Kinematic bodies are moved every step and must meet static ones.
        b->body.forceActivationState(DISABLE_DEACTIVATION);
    }
    b->seenVersion = c.transform().Version();
    b->index = bodies.size();
    c.body = std::move(b);
    bodies.push_back(c.body.get());
}

// Takes the body out of the world and destroys it. Its pairs leave the previous list, which would
// otherwise hold a dangling pointer; no TriggerExit follows, and a collider added again while
// touching gets a fresh enter event. A parked body has already left the pairs and the body list.
void PhysicsWorld::Remove(Collider& c) {
    if (!c.body) return;
    PhysicsBody* b = c.body.get();
    if (!b->parked) {
        auto gone = [b](const Pair& p) { return p.a == b || p.b == b; };
        auto& prev = pimpl->previous;
        prev.erase(std::remove_if(prev.begin(), prev.end(), gone), prev.end());
        // Swap with the last and pop: taking index 1 out of 4 moves entry 3 to 1 and updates its
        // index, so the order of the bodies is not kept.
        size_t i = b->index;
        bodies[i] = bodies.back();
        bodies[i]->index = i;
        bodies.pop_back();
    }
    pimpl->world.removeRigidBody(&b->body);
    c.body.reset();
}

// The broadphase finds a pair only when a box moves; a body back in place finds its pairs here.
void PhysicsWorld::RejoinPairs(PhysicsBody& b) {
    struct Overlaps : btBroadphaseAabbCallback {
        btBroadphaseProxy* self = nullptr;
        btOverlappingPairCache* cache = nullptr;
        bool process(const btBroadphaseProxy* other) override {
            if (other != self) cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(other));
            return true;
        }
    };
    btBroadphaseProxy* proxy = b.body.getBroadphaseHandle();
    if (!proxy) return;
    Overlaps found;
    found.self = proxy;
    found.cache = pimpl->broadphase.getOverlappingPairCache();
    pimpl->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, found);
}

// Leaves a static or kinematic body in Bullet but out of the pairs, the body list and the queries,
// so that Add can bring it back without building a new one. As in Remove, no TriggerExit follows.
void PhysicsWorld::Park(Collider& c) {
    PhysicsBody* b = c.body.get();
    if (!b || b->parked) return;
    if (b->dynamic) {
        // A parked dynamic body would still fall: it leaves the world.
        Remove(c);
        return;
    }
    auto gone = [b](const Pair& p) { return p.a == b || p.b == b; };
    auto& prev = pimpl->previous;
    prev.erase(std::remove_if(prev.begin(), prev.end(), gone), prev.end());
    // Its pairs (and their contact points) go now; the filter keeps new ones from forming.
    if (btBroadphaseProxy* proxy = b->body.getBroadphaseHandle())
        pimpl->broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, &pimpl->dispatcher);
    size_t i = b->index;
    bodies[i] = bodies.back();
    bodies[i]->index = i;
    bodies.pop_back();
    b->parked = true;
}

// Copies each changed transform into its body and skips those whose version is the same. Moving a
// dynamic object's transform by hand therefore teleports its body, which keeps its velocity.
void PhysicsWorld::SyncTransforms() {
    Impl& w = *pimpl;
    for (PhysicsBody* b : bodies) {
        Transform& tr = b->collider->transform();
        if (tr.Version() == b->seenVersion) continue;
        b->seenVersion = tr.Version();
        Vec3 scale = glm::abs(tr.lossyScale());
        if (scale != b->scale) {
            b->scale = scale;
            b->shape.setLocalScaling(Bt(scale));
        }
        btTransform t(Bt(tr.rotation()), Bt(tr.TransformPoint(b->collider->center())));
        b->body.setWorldTransform(t);
        b->body.setInterpolationWorldTransform(t);
        // The broadphase bounds are refreshed here, so queries made before the next step find the
        // body in its new place.
        w.world.updateSingleAabb(&b->body);
        if (b->dynamic) b->body.activate(true);
    }
}

void PhysicsWorld::Step(float dt) {
    Impl& w = *pimpl;
    SyncTransforms();
    // With 0 substeps Bullet takes one step of exactly dt, since the engine already supplies fixed
    // steps. A dt of 0 skips the simulation, while pairs and events are still worked out.
    if (dt > 0) w.world.stepSimulation(dt, 0, dt);

    // Out: dynamic poses back to their transforms.
    for (PhysicsBody* b : bodies) {
        if (!b->dynamic) continue;
        Transform& tr = b->collider->transform();
        const btTransform& t = b->body.getWorldTransform();
        Quat q = Gl(t.getRotation());
        tr.SetRotation(q);
        // Undoes the centre offset applied on the way in, using the new rotation: a centre of (0,
        // 1, 0) at scale 2 without rotation puts the transform 2 below the body's origin.
        Vec3 offset = q * (b->collider->center() * tr.lossyScale());
        tr.SetPosition(Gl(t.getOrigin()) - offset);
        // Taking the version after the writes keeps the next sync from reading them as a move by
        // the game.
        b->seenVersion = tr.Version();
    }

    // Touching pairs of this step against the last one.
    w.current.clear();
    int n = w.dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        int k = m->getNumContacts();
        bool touching = false;
        // Bullet keeps points with a small positive distance in the manifold; a pair counts as
        // touching only at 0 or less.
        for (int j = 0; j < k && !touching; ++j) touching = m->getContactPoint(j).getDistance() <= 0.0f;
        if (!touching) continue;
        auto* a = static_cast<PhysicsBody*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<PhysicsBody*>(m->getBody1()->getUserPointer());
        if (!a || !b) continue;
        if (b < a) std::swap(a, b);
        w.current.push_back({a, b, a->collider->isTrigger() || b->collider->isTrigger()});
    }
    // binary_search needs sorted lists, and unique merges pairs that had more than one manifold.
    // Remove and Park keep the order, since remove_if is stable for what stays.
    std::sort(w.current.begin(), w.current.end());
    w.current.erase(std::unique(w.current.begin(), w.current.end()), w.current.end());

    w.events.clear();
    auto find = [](const std::vector<Pair>& v, const Pair& p) { return std::binary_search(v.begin(), v.end(), p); };
    for (const Pair& p : w.current) {
        if (find(w.previous, p)) continue;
        PendingEvent e{p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p.a->collider, p.b->collider, Vec3(0), Vec3(0)};
        if (!p.trigger) {
            // The deepest contact of the pair's manifold.
            for (int i = 0; i < n; ++i) {
                btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
                bool same = (m->getBody0() == &p.a->body && m->getBody1() == &p.b->body) ||
                            (m->getBody0() == &p.b->body && m->getBody1() == &p.a->body);
                if (!same || m->getNumContacts() == 0) continue;
                const btManifoldPoint& cp = m->getContactPoint(0);
                e.point = Gl(cp.getPositionWorldOnB());
                e.normalOnB = Gl(cp.m_normalWorldOnB);
                if (m->getBody0() != &p.a->body) e.normalOnB = -e.normalOnB;  // normal on b, pointing at a
                break;
            }
        }
        w.events.push_back(e);
    }
    // Only trigger pairs get an exit event; a solid contact that ends is dropped silently.
    for (const Pair& p : w.previous)
        if (p.trigger && !find(w.current, p)) w.events.push_back({EventKind::TriggerExit, p.a->collider, p.b->collider, Vec3(0), Vec3(0)});
    // Swapped before delivery, so that a handler that disables or destroys a collider takes it out
    // of the list the next step will compare with.
    std::swap(w.current, w.previous);

    // Delivery last: handlers may move, disable or destroy what they are told about.
    auto deliver = [](Collider& self, auto&& call) {
        GameObject* targets[2] = {&self.gameObject(), nullptr};
        if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
        for (GameObject* go : targets) {
            if (!go) continue;
            Ref<GameObject> alive(go);
            // Walks by index and rereads the size, since a handler may add or remove components;
            // the ref ends the loop once the object is gone.
            for (size_t i = 0; alive && i < go->Components().size(); ++i) {
                Component* comp = go->Components()[i].get();
                if (comp->isActiveAndEnabled()) call(*comp);
            }
        }
    };
    for (const PendingEvent& e : w.events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        switch (e.kind) {
            case EventKind::TriggerEnter:
                // Both refs are resolved again for each component, because an earlier handler may
                // have destroyed either collider.
                deliver(*a, [&](Component& c) { if (Collider* o = e.b.Get()) c.OnTriggerEnter(*o); });
                if (Collider* a2 = e.a.Get(); a2 && e.b.Get()) deliver(*e.b.Get(), [&](Component& c) { if (Collider* o = e.a.Get()) c.OnTriggerEnter(*o); });
                break;
            case EventKind::TriggerExit:
                deliver(*a, [&](Component& c) { if (Collider* o = e.b.Get()) c.OnTriggerExit(*o); });
                if (Collider* a2 = e.a.Get(); a2 && e.b.Get()) deliver(*e.b.Get(), [&](Component& c) { if (Collider* o = e.a.Get()) c.OnTriggerExit(*o); });
                break;
            case EventKind::CollisionEnter: {
                Rigidbody* ra = a->attachedRigidbody();
                Rigidbody* rbb = b->attachedRigidbody();
                Vec3 va = ra ? ra->velocity() : Vec3(0), vb = rbb ? rbb->velocity() : Vec3(0);
                Collision forA{b, rbb, &b->gameObject(), e.point, e.normalOnB, vb - va};
                Collision forB{a, ra, &a->gameObject(), e.point, -e.normalOnB, va - vb};
                deliver(*a, [&](Component& c) { c.OnCollisionEnter(forA); });
                if (Collider* b2 = e.b.Get()) deliver(*b2, [&](Component& c) { c.OnCollisionEnter(forB); });
                break;
            }
        }
    }
    w.events.clear();
}

// --- Colliders and bodies ---

Collider::Collider() = default;

Collider::~Collider() {
    if (body) PhysicsWorld::Instance().Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Park(*this); }

void Collider::Rebuild() {
    PhysicsWorld::Instance().Remove(*this);
    if (isActiveAndEnabled()) PhysicsWorld::Instance().Add(*this);
}

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    if (body) Rebuild();
}

// Climbs from the collider's own object to the root and takes the nearest enabled Rigidbody; a
// disabled one is passed over, and a parent's may be found instead.
Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->enabled()) return rb;
    return nullptr;
}

void BoxCollider::SetSize(const Vec3& s) {
    boxSize = s;
    if (body) Rebuild();
}

void BoxCollider::SetCenter(const Vec3& c) {
    boxCenter = c;
    if (body) body->seenVersion = 0;  // re-placed on the next sync
}

// The simulated body on this object, or null when the Rigidbody is kinematic or no box on the
// object was added as dynamic; callers then leave the simulation untouched.
PhysicsBody* Rigidbody::DynamicBody() const {
    for (auto& comp : gameObject().Components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->body && c->body->dynamic) return c->body.get();
    return nullptr;
}

// All bodies are removed before one is added: Add refuses a second dynamic body per object, so a
// leftover one would turn the first collider kinematic.
void Rigidbody::RebuildColliders() {
    auto colliders = gameObject().GetComponentsInChildren<Collider>(true);
    for (Collider* c : colliders) PhysicsWorld::Instance().Remove(*c);
    for (Collider* c : colliders)
        if (c->isActiveAndEnabled()) PhysicsWorld::Instance().Add(*c);
}

void Rigidbody::OnEnable() { RebuildColliders(); }
void Rigidbody::OnDisable() { RebuildColliders(); }

void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    if (isActiveAndEnabled()) RebuildColliders();
}

void Rigidbody::SetMass(float value) {
    bodyMass = std::max(value, 1e-4f);
    if (PhysicsBody* b = DynamicBody()) {
        btVector3 inertia(0, 0, 0);
        b->shape.calculateLocalInertia(bodyMass, inertia);
        b->body.setMassProps(bodyMass, inertia);
        b->body.updateInertiaTensor();
    }
}

void Rigidbody::SetUseGravity(bool value) {
    gravity = value;
    if (PhysicsBody* b = DynamicBody()) {
        int flags = b->body.getFlags();
        // The flag keeps later world gravity changes off the body; its own gravity is set too,
        // because the flag does not change the present value.
        b->body.setFlags(value ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        b->body.setGravity(value ? PhysicsWorld::Instance().impl().world.getGravity() : btVector3(0, 0, 0));
    }
}

void Rigidbody::SetDrag(float value) {
    linearDrag = std::max(value, 0.0f);
    if (PhysicsBody* b = DynamicBody()) b->body.setDamping(Damping(linearDrag), Damping(angDrag));
}

void Rigidbody::SetAngularDrag(float value) {
    angDrag = std::max(value, 0.0f);
    SetDrag(linearDrag);
}

Vec3 Rigidbody::velocity() const {
    PhysicsBody* b = DynamicBody();
    return b ? Gl(b->body.getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (PhysicsBody* b = DynamicBody()) {
        b->body.setLinearVelocity(Bt(v));
        b->body.activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    PhysicsBody* b = DynamicBody();
    return b ? Gl(b->body.getAngularVelocity()) : Vec3(0);
}

void Rigidbody::SetAngularVelocity(const Vec3& v) {
    if (PhysicsBody* b = DynamicBody()) {
        b->body.setAngularVelocity(Bt(v));
        b->body.activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    PhysicsBody* b = DynamicBody();
    if (!b) return;
    AddForceAtPosition(force, Gl(b->body.getCenterOfMassPosition()), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    PhysicsBody* b = DynamicBody();
    if (!b) return;
    btVector3 rel = Bt(worldPoint) - b->body.getCenterOfMassPosition();
    // Bullet divides by mass; the Acceleration and VelocityChange cases multiply by it first so
    // that it cancels. With mass 2, a Force of 10 accelerates by 5 and an Acceleration of 10 by
    // 10. Forces act over the next step, impulses change the velocity at once.
    switch (mode) {
        case ForceMode::Force: b->body.applyForce(Bt(force), rel); break;
        case ForceMode::Acceleration: b->body.applyForce(Bt(force * bodyMass), rel); break;
        case ForceMode::Impulse: b->body.applyImpulse(Bt(force), rel); break;
        case ForceMode::VelocityChange: b->body.applyImpulse(Bt(force * bodyMass), rel); break;
    }
    b->body.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    PhysicsBody* b = DynamicBody();
    if (!b) return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->body.applyTorque(Bt(mode == ForceMode::Acceleration ? torque * bodyMass : torque));
    else
        b->body.applyTorqueImpulse(Bt(mode == ForceMode::VelocityChange ? torque * bodyMass : torque));
    b->body.activate(true);
}

// --- Queries ---

namespace Physics {

namespace {

struct RayCallback : btCollisionWorld::RayResultCallback {
    uint32_t mask = kAllLayers;
    bool triggers = true;
    std::vector<RaycastHit>* all = nullptr;
    RaycastHit best;
    btVector3 from, to;
    float length = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return Passes(static_cast<PhysicsBody*>(o->getUserPointer()), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        auto* b = static_cast<PhysicsBody*>(r.m_collisionObject->getUserPointer());
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 p = from.lerp(to, r.m_hitFraction);
        // The fraction runs from 0 to 1 along the ray, so 0.25 of a ray 40 long is a distance of
        // 10.
        RaycastHit h = HitOf(b, Gl(p), Gl(n.normalized()), r.m_hitFraction * length);
        m_collisionObject = r.m_collisionObject;
        // Returning the unchanged fraction keeps the ray at full length, so farther bodies are
        // still reported; returning the hit's own fraction below cuts off whatever lies beyond it.
        if (all) {
            all->push_back(h);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        best = h;
        return r.m_hitFraction;
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    uint32_t mask = kAllLayers;
    bool triggers = true;
    std::vector<RaycastHit>* all = nullptr;
    const std::vector<PhysicsBody*>* skip = nullptr;
    RaycastHit best;
    bool any = false;
    float length = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* b = static_cast<PhysicsBody*>(o->getUserPointer());
        if (!Passes(b, mask, triggers)) return false;
        return !skip || std::find(skip->begin(), skip->end(), b) == skip->end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        auto* b = static_cast<PhysicsBody*>(r.m_hitCollisionObject->getUserPointer());
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h = HitOf(b, Gl(r.m_hitPointLocal), Gl(n.safeNormalize()), r.m_hitFraction * length);
        any = true;
        if (all) {
            all->push_back(h);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        best = h;
        return r.m_hitFraction;
    }
};

float QueryLength(float maxDistance) {
    // Written so that NaN also gives 0, like a negative length; infinity becomes kFarQuery.
    if (!(maxDistance >= 0)) return 0;
    return std::min(maxDistance, kFarQuery);
}

Vec3 Direction(const Vec3& d) {
    float len = glm::length(d);
    return len > 1e-8f ? d / len : Vec3(0);
}

// Every collider overlapping the box, through a scan with a bounds check first.
template <class Fn>
void ForEachOverlap(const Obb& box, uint32_t mask, bool hitTriggers, Fn&& fn) {
    // Half size of the upright box around the turned one: a cube with half-lengths 1 turned 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 along x. Bodies whose bounds miss it skip the
    // costlier axis test.
    Vec3 ext(0);
    for (int i = 0; i < 3; ++i) ext += glm::abs(box.u[i]) * box.e[i];
    btVector3 lo = Bt(box.c - ext), hi = Bt(box.c + ext);
    for (PhysicsBody* b : PhysicsWorld::Instance().bodiesForQuery()) {
        if (!Passes(b, mask, hitTriggers)) continue;
        btVector3 bl, bh;
        b->body.getAabb(bl, bh);
        if (bl.x() > hi.x() || bh.x() < lo.x() || bl.y() > hi.y() || bh.y() < lo.y() || bl.z() > hi.z() || bh.z() < lo.z()) continue;
        if (Overlaps(box, ObbOf(*b))) fn(b);
    }
}

}  // namespace

// hit is written only when something is struck; a zero direction or a length of 0 finds nothing.
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask, bool hitTriggers) {
    Vec3 dir = Direction(direction);
    float len = QueryLength(maxDistance);
    if (dir == Vec3(0) || len <= 0) return false;
    PhysicsWorld::Instance().SyncTransforms();
    RayCallback cb;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    cb.from = Bt(origin);
    cb.to = Bt(origin + dir * len);
    cb.length = len;
    PhysicsWorld::Instance().impl().world.rayTest(cb.from, cb.to, cb);
    if (!cb.hasHit()) return false;
    hit = cb.best;
    return true;
}

bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, bool hitTriggers) {
    RaycastHit h;
    return Raycast(origin, direction, h, maxDistance, layerMask, hitTriggers);
}

int RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits, float maxDistance, uint32_t layerMask, bool hitTriggers) {
    hits.clear();
    Vec3 dir = Direction(direction);
    float len = QueryLength(maxDistance);
    if (dir == Vec3(0) || len <= 0) return 0;
    PhysicsWorld::Instance().SyncTransforms();
    RayCallback cb;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    cb.all = &hits;
    cb.from = Bt(origin);
    cb.to = Bt(origin + dir * len);
    cb.length = len;
    PhysicsWorld::Instance().impl().world.rayTest(cb.from, cb.to, cb);
    std::sort(hits.begin(), hits.end(), Nearer);
    return int(hits.size());
}

namespace {

// Serves both box casts: with all set it gathers every hit, otherwise it fills first and returns 1
// or 0. Bodies overlapping the start come first, at distance 0 with the box centre as point and
// the reversed direction as normal; a zero direction or length does only that part.
int BoxCastImpl(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, const Quat& orientation,
                float maxDistance, uint32_t mask, bool triggers, std::vector<RaycastHit>* all, RaycastHit* first) {
    Vec3 dir = Direction(direction);
    float len = dir == Vec3(0) ? 0 : QueryLength(maxDistance);
    PhysicsWorld::Instance().SyncTransforms();
    Quat q = glm::normalize(orientation);
    Obb box = ObbOf(center, halfExtents, q);
    auto& skip = PhysicsWorld::Instance().impl().skip;
    skip.clear();
    RaycastHit start;
    ForEachOverlap(box, mask, triggers, [&](PhysicsBody* b) {
        skip.push_back(b);
        RaycastHit h = HitOf(b, center, -dir, 0);
        if (all) all->push_back(h);
        else if (skip.size() == 1) start = h;
    });
    // Nothing can be nearer than distance 0, so the sweep is left out. Of several overlapping
    // bodies the first in the body list is taken.
    if (!all && !skip.empty()) {
        *first = start;
        return 1;
    }
    if (len > 0) {
        // The floor lets a flat box be swept. The margin stays at half the thinnest half extent or
        // less, so one of 0.05 gets 0.025 rather than 0.04.
        Vec3 he = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
        btBoxShape shape(Bt(he));
        shape.setMargin(std::min(0.04f, std::min(he.x, std::min(he.y, he.z)) * 0.5f));
        SweepCallback cb;
        cb.mask = mask;
        cb.triggers = triggers;
        cb.all = all;
        cb.skip = &skip;
        cb.length = len;
        btTransform from(Bt(q), Bt(center)), to(Bt(q), Bt(center + dir * len));
        PhysicsWorld::Instance().impl().world.convexSweepTest(&shape, from, to, cb, 0);
        if (!all && cb.any) {
            *first = cb.best;
            return 1;
        }
    }
    if (all) {
        // Insertion sort: stable like std::stable_sort, without its temporary heap buffer.
        for (size_t i = 1; i < all->size(); ++i)
            for (size_t j = i; j > 0 && Nearer((*all)[j], (*all)[j - 1]); --j) std::swap((*all)[j], (*all)[j - 1]);
        return int(all->size());
    }
    return 0;
}

}  // namespace

bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit, const Quat& orientation,
             float maxDistance, uint32_t layerMask, bool hitTriggers) {
    return BoxCastImpl(center, halfExtents, direction, orientation, maxDistance, layerMask, hitTriggers, nullptr, &hit) > 0;
}

int BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, std::vector<RaycastHit>& hits,
               const Quat& orientation, float maxDistance, uint32_t layerMask, bool hitTriggers) {
    hits.clear();
    return BoxCastImpl(center, halfExtents, direction, orientation, maxDistance, layerMask, hitTriggers, &hits, nullptr);
}

int OverlapBox(const Vec3& center, const Vec3& halfExtents, std::vector<Collider*>& results, const Quat& orientation,
               uint32_t layerMask, bool hitTriggers) {
    results.clear();
    PhysicsWorld::Instance().SyncTransforms();
    Obb box = ObbOf(center, halfExtents, glm::normalize(orientation));
    ForEachOverlap(box, layerMask, hitTriggers, [&](PhysicsBody* b) { results.push_back(b->collider); });
    return int(results.size());
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("physics", "IgnoreLayerCollision: layer {} / {} is outside 0-31", a, b);
        return;
    }
    auto& m = PhysicsWorld::Instance().impl().ignore;
    // Both table rows change together: ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    // Pairable reads only one of them.
    if (ignore) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

bool GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (PhysicsWorld::Instance().impl().ignore[a] >> b) & 1u;
}

Vec3 Gravity() { return Gl(PhysicsWorld::Instance().impl().world.getGravity()); }

void SetGravity(const Vec3& g) {
    auto& w = PhysicsWorld::Instance().impl().world;
    w.setGravity(Bt(g));
    // Each body holds its own gravity, so the new value is handed on; bodies with gravity off keep
    // their zero.
    for (PhysicsBody* b : PhysicsWorld::Instance().bodiesForQuery())
        if (b->dynamic && b->rigidbody && b->rigidbody->useGravity()) b->body.setGravity(Bt(g));
}

}  // namespace Physics

}  // namespace eng
