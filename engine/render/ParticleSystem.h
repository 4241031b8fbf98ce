#pragma once
// CPU-simulated particles drawn as instanced camera-facing quads (or quads stretched along their
// velocity, for rain and speed lines). Emission by rate over time or by Emit(); box, sphere or cone
// shapes; world or local simulation space; its own seeded random source, so a scene looks the same
// on every run.

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class ComponentRegistry;
class Material;

enum class ParticleShape { Box, Sphere, Cone };
enum class ParticleSpace { Local, World };
enum class ParticleRenderMode { Billboard, Stretched };

struct Particle {
    Vec3 position{0, 0, 0};  // in the simulation space
    Vec3 velocity{0, 0, 0};
    Color color;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;         // radians
    float angularVelocity = 0;  // radians per second
};

class ParticleSystem : public Component {
public:
    // Main settings (ranges are [min, max], drawn evenly).
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    Vec2 startLifetime{5, 5};
    Vec2 startSpeed{5, 5};
    Vec2 startSize{1, 1};
    Vec2 startRotation{0, 0};  // degrees
    Vec2 angularSpeed{0, 0};   // degrees per second
    Vec3 startVelocity{0, 0, 0};
    float gravityModifier = 0.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    Vec3 boxSize{1, 1, 1};
    float radius = 1.0f;
    float coneAngle = 25.0f;
    // Over the lifetime: size multiplier at the end, alpha fade in and out as fractions of life.
    float endSizeScale = 1.0f;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    // Rendering.
    std::shared_ptr<Material> material;  // null: the default soft particle
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 1.0f;  // stretched: extra length per unit of speed
    uint32_t seed = 0;         // 0: derived from the object

    float emissionRate() const { return rate; }
    void SetEmissionRate(float perSecond) { rate = std::max(perSecond, 0.0f); }
    int maxParticles() const { return maxCount; }
    void SetMaxParticles(int n);
    const Color& startColor() const { return color; }
    void SetStartColor(const Color& c) { color = c; }
    float simulationSpeed() const { return speed; }
    void SetSimulationSpeed(float s) { speed = std::max(s, 0.0f); }

    void Play();
    // Stops emitting; clear also removes the live particles.
    void Stop(bool clear = false);
    void Pause();
    void Clear() { particles.clear(); }
    // Runs the simulation for t seconds now and leaves it paused; a restart starts from time 0
    // with the seed's first draws, so it looks the same every time.
    void Simulate(float t, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return playing; }
    bool isPaused() const { return paused; }
    bool isEmitting() const { return playing && (looping || elapsed < duration); }
    int particleCount() const { return int(particles.size()); }
    float time() const { return elapsed; }
    const std::vector<Particle>& Particles() const { return particles; }
    // A particle's world position.
    Vec3 WorldPosition(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~ParticleSystem() override;

private:
    friend void RegisterRender(ComponentRegistry&);

    void Step(float dt);
    void SpawnOne();
    float Random01() { return rng.Value(); }
    float Range(const Vec2& r) { return r.x + (r.y - r.x) * Random01(); }

    float rate = 10.0f;
    int maxCount = 1000;
    Color color = Color::White();
    float speed = 1.0f;

    std::vector<Particle> particles;
    bool playing = false;
    bool paused = false;
    float elapsed = 0.0f;
    float emitCarry = 0.0f;
    Random rng{1};
    uint32_t resolvedSeed = 1;
};

}  // namespace eng
