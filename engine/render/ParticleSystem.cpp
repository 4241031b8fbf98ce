/*
 * Simulates particles in small time steps. Update and Simulate cut their time into pieces of at
 * most kMaxStep and hand them to Step, which ages, moves and removes particles, then turns the
 * emission rate into whole spawns through Emit and SpawnOne. Awake has to settle the seed before
 * the first draw. Play, Pause, Stop and Simulate never leave playing and paused both true; with
 * both false, live particles still age out.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kMaxStep = 1.0f / 30.0f;
constexpr int kParticleCap = 100000;
}  // namespace

void ParticleSystem::Awake() {
    uint32_t s = seed;
    if (s == 0) {
        // Stable per object across runs: its name and its place in the creation order.
        s = 2166136261u;
        // The cast keeps characters above 127 from being sign-extended into the hash.
        for (char c : gameObject().name()) s = (s ^ uint8_t(c)) * 16777619u;
        // Mixing in the slot lets objects with the same name draw differently.
        s ^= SlotIndex() * 2654435761u;
    }
    // Kept so that Simulate can rewind the generator to the same first draws.
    resolvedSeed = s;
    rng.Seed(s);
}

void ParticleSystem::OnEnable() {
    RenderWorld::Get().particleSystems.Add(this);
    // A paused system stays paused when it is enabled again.
    if (playOnAwake && !playing && !paused) Play();
}

void ParticleSystem::OnDisable() { RenderWorld::Get().particleSystems.Remove(this); }
ParticleSystem::~ParticleSystem() { RenderWorld::Get().particleSystems.Remove(this); }

void ParticleSystem::SetMaxParticles(int n) {
    maxCount = std::clamp(n, 0, kParticleCap);
    if (int(particles.size()) > maxCount) particles.resize(size_t(maxCount));
}

void ParticleSystem::Play() {
    // Only a start from the stopped state rewinds the clock; resuming from a pause keeps elapsed
    // and the carry.
    if (!playing && !paused) {
        elapsed = 0;
        emitCarry = 0;
    }
    playing = true;
    paused = false;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    paused = false;
    if (clear) particles.clear();
}

void ParticleSystem::Pause() {
    if (playing) paused = true;
    playing = false;
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        // A restart replays from the start, its random draws included.
        particles.clear();
        elapsed = 0;
        emitCarry = 0;
        rng.Seed(resolvedSeed);
    }
    // Step emits only while playing, so the flag is raised for the run. The time t is not scaled
    // by speed.
    playing = true;
    for (float left = std::max(t, 0.0f); left > 0;) {
        float dt = std::min(left, kMaxStep);
        Step(dt);
        left -= dt;
    }
    playing = false;
    paused = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles.size()) < maxCount; ++i) SpawnOne();
}

void ParticleSystem::Update() {
    if (!playing && particles.empty()) return;
    if (paused) return;
    float dt = (useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed;
    // Long frames are split so fast particles do not skip their whole life in one step.
    while (dt > 0) {
        float step = std::min(dt, kMaxStep);
        Step(step);
        dt -= step;
    }
}

void ParticleSystem::Step(float dt) {
    Vec3 gravity = Vec3(0, -kGravity * gravityModifier, 0);
    // Turned into the object's axes, so particles of a tilted object still fall down in the world.
    if (simulationSpace == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is stepped too.
            // Removal is cheap but does not keep the order.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    if (!playing) return;
    elapsed += dt;
    if (!looping && elapsed > duration) {
        // A one-shot system stays playing until its last particle has died.
        if (particles.empty()) playing = false;
        return;
    }
    if (looping && elapsed > duration) elapsed = std::fmod(elapsed, std::max(duration, 1e-3f));
    // Never more owed than the cap, so any rate converts to an int.
    emitCarry = std::clamp(emitCarry + rate * dt, 0.0f, float(kParticleCap));
    int n = int(emitCarry);
    emitCarry -= float(n);
    Emit(n);
}

void ParticleSystem::SpawnOne() {
    Vec3 pos{0, 0, 0}, dir{0, 0, 1};
    switch (shape) {
        case ParticleShape::Box:
            pos = Vec3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f) * boxSize;
            break;
        case ParticleShape::Sphere: {
            Vec3 v{0, 0, 0};
            // Redraws until the point lies inside the unit ball, which fills the volume evenly;
            // points too near the centre have no usable direction to normalize.
            do v = Vec3(Random01(), Random01(), Random01()) * 2.0f - 1.0f;
            while (glm::dot(v, v) > 1.0f || glm::dot(v, v) < 1e-6f);
            pos = v * radius;
            dir = glm::normalize(v);
            break;
        }
        case ParticleShape::Cone: {
            float a = Random01() * 2 * math::kPi;
            // The square root spreads points evenly over the disc: a draw of 0.25 gives r = 0.5,
            // the circle holding a quarter of the area.
            float r = std::sqrt(Random01());
            Vec2 disc{std::cos(a) * r, std::sin(a) * r};
            pos = Vec3(disc * radius, 0);
            float spread = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * math::kDeg2Rad);
            dir = glm::normalize(Vec3(disc * spread, 1.0f));
            break;
        }
    }
    Particle p;
    p.velocity = dir * Range(startSpeed);
    p.position = pos;
    if (simulationSpace == ParticleSpace::World) {
        p.position = transform().TransformPoint(pos);
        // startVelocity is added after the rotation, so it follows world axes here and the
        // object's axes in local space.
        p.velocity = transform().TransformDirection(p.velocity) + startVelocity;
    } else {
        p.velocity += startVelocity;
    }
    p.lifetime = std::max(Range(startLifetime), 1e-3f);
    p.size = Range(startSize);
    p.rotation = Range(startRotation) * math::kDeg2Rad;
    p.angularVelocity = Range(angularSpeed) * math::kDeg2Rad;
    p.color = color;
    particles.push_back(p);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
}

}  // namespace eng
