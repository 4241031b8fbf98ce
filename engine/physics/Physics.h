#pragma once
// The collision world and its queries. One world per process, stepped by the engine it is
// installed on, once per fixed step after FixedUpdate: transforms of static and kinematic
// colliders go in, the simulation runs, dynamic poses come back out, then trigger enter/exit and
// collision enter go to both objects. Queries first bring moved transforms in, so they see the
// world as it stands; they take a layer mask (bit n: layer n); hitTriggers false skips triggers.

#include "engine/math/Math.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace eng {

class Collider;
class Engine;
class Rigidbody;
class Transform;
struct PhysicsBody;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {

constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers, bool hitTriggers = true);
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers, bool hitTriggers = true);
// Fills hits (cleared first), nearest first; answers the count. Keep the vector across calls so
// a steady query allocates nothing.
int RaycastAll(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& hits,
               float maxDistance = kInfinity, uint32_t layerMask = kAllLayers, bool hitTriggers = true);

// Sweeps a box (centre, half extents, orientation) along direction. A collider the box already
// overlaps at the start is hit at distance 0, at the box centre, with the normal against the
// sweep.
bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
             const Quat& orientation = Quat(1, 0, 0, 0), float maxDistance = kInfinity,
             uint32_t layerMask = kAllLayers, bool hitTriggers = true);
int BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, std::vector<RaycastHit>& hits,
               const Quat& orientation = Quat(1, 0, 0, 0), float maxDistance = kInfinity,
               uint32_t layerMask = kAllLayers, bool hitTriggers = true);

// The colliders a box overlaps (cleared first); answers the count.
int OverlapBox(const Vec3& center, const Vec3& halfExtents, std::vector<Collider*>& results,
               const Quat& orientation = Quat(1, 0, 0, 0), uint32_t layerMask = kAllLayers,
               bool hitTriggers = true);

// The layer collision matrix for contacts and triggers (queries use their masks). Pairs already
// touching keep going until they part.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

Vec3 Gravity();
void SetGravity(const Vec3& g);

}  // namespace Physics

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    // Steps on engine's fixed steps from now on.
    static void Install(Engine& engine);

    // One fixed step: sync in, simulate, sync out, events.
    void Step(float dt);
    // Moves static and kinematic colliders (and teleports dynamic ones) to their transforms.
    void SyncTransforms();
    size_t BodyCount() const { return bodies.size(); }
    const std::vector<PhysicsBody*>& bodiesForQuery() const { return bodies; }

    struct Impl;
    Impl& impl() { return *pimpl; }

private:
    PhysicsWorld();
    ~PhysicsWorld();

    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& c);
    void Remove(Collider& c);
    // A disabled static or kinematic collider keeps its body in the world, out of every pair and
    // query, so switching a pooled object off and on allocates nothing.
    void Park(Collider& c);
    void RejoinPairs(PhysicsBody& b);

    std::unique_ptr<Impl> pimpl;
    std::vector<PhysicsBody*> bodies;
    Engine* engine = nullptr;
    uint32_t hookId = 0;
    uint32_t bindSerial = 0;
};

}  // namespace eng
