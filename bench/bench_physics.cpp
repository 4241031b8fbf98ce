// One fixed step of a road's physics: 40 kinematic car boxes moving down their lanes, a kinematic
// trigger bike weaving through them (trigger enters and exits every few steps), one dynamic body
// tumbling on the ground, the rails and ground as static boxes, and the box casts a rider's probe
// makes. Reports the time of a step and the heap allocations per steady step (Bullet's own
// allocator is routed through the counted operator new for this).

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include "bench/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <new>
#include <vector>

namespace {

void* CountedAlloc(size_t n) { return ::operator new(n); }
void CountedFree(void* p) { ::operator delete(p); }

constexpr int kCars = 40;

// A car keeps its lane and wraps 200 m back once it is far ahead.
struct Car : eng::Component {
    float speed = 15;
    void FixedUpdate() override {
        eng::Vec3 p = transform().position();
        p.z += speed * eng::Time::FixedDeltaTime();
        if (p.z > 200) p.z -= 200;
        transform().SetPosition(p);
    }
};

// The rider: faster than the cars, swinging across the lanes, probing ahead with box casts.
struct Bike : eng::Component {
    float t = 0;
    std::vector<eng::RaycastHit> hits;
    int seen = 0;
    Bike() { hits.reserve(64); }
    void FixedUpdate() override {
        t += eng::Time::FixedDeltaTime();
        eng::Vec3 p(std::sin(t * 1.3f) * 5.0f, 0.6f, std::fmod(t * 30.0f, 200.0f));
        transform().SetPosition(p);
        seen += eng::Physics::BoxCastAll(p + eng::Vec3(0, 0, 1), {0.6f, 0.5f, 0.5f}, {0, 0, 1}, hits,
                                         eng::Quat(1, 0, 0, 0), 30, 1u << 6);
        eng::RaycastHit hit;
        seen += eng::Physics::Raycast(p, {1, 0, 0}, hit, 20, 1u << 11);
    }
    void OnTriggerEnter(eng::Collider&) override { ++seen; }
    void OnTriggerExit(eng::Collider&) override { ++seen; }
};

eng::BoxCollider* AddBox(const char* name, eng::Vec3 pos, eng::Vec3 size, int layer) {
    eng::GameObject* g = eng::GameObject::Create(name);
    g->SetLayer(layer);
    g->transform().SetPosition(pos);
    auto* c = g->AddComponent<eng::BoxCollider>();
    c->SetSize(size);
    return c;
}

struct Bench {
    eng::Engine engine;
    Bike* bike = nullptr;

    Bench() {
        eng::Log::SetConsoleEnabled(false);
        btAlignedAllocSetCustom(&CountedAlloc, &CountedFree);
        engine.Scenes().CreateScene("Bench");
        eng::RegisterPhysics(engine.Registry());
        AddBox("Ground", {0, -0.5f, 100}, {30, 1, 400}, 0);
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 4; ++i) AddBox("Rail", {side * 8.0f, 0.5f, i * 100.0f}, {0.3f, 1, 100}, 11);
        for (int i = 0; i < kCars; ++i) {
            auto* c = AddBox("Car", {-6.0f + 4.0f * float(i % 4), 0.75f, float(i / 4) * 20.0f}, {2, 1.5f, 4.5f}, 6);
            c->gameObject().AddComponent<eng::Rigidbody>();
            c->gameObject().AddComponent<Car>()->speed = 12.0f + float(i % 4) * 2;
        }
        auto* b = AddBox("Bike", {0, 0.6f, 0}, {0.8f, 1.2f, 2}, 0);
        b->SetTrigger(true);
        b->gameObject().AddComponent<eng::Rigidbody>();
        bike = b->gameObject().AddComponent<Bike>();
        auto* head = AddBox("Head", {0, 5, 50}, {0.4f, 0.4f, 0.4f}, 0);
        auto* rb = head->gameObject().AddComponent<eng::Rigidbody>();
        rb->SetMass(40);
        rb->SetKinematic(false);
        rb->SetAngularVelocity({3, 1, 0});
        // Warm up: every pair met, every pool grown.
        for (int i = 0; i < 3000; ++i) engine.Frame(eng::Time::FixedDeltaTime());
    }
    ~Bench() { btAlignedAllocSetCustom(nullptr, nullptr); }
};

void BM_PhysicsFixedStep(benchmark::State& state) {
    Bench s;
    long before = bench::Allocations();
    for (auto _ : state) s.engine.Frame(eng::Time::FixedDeltaTime());
    long after = bench::Allocations();
    state.counters["allocs_per_step"] = double(after - before) / double(state.iterations());
    state.counters["bodies"] = double(eng::PhysicsWorld::Instance().BodyCount());
    benchmark::DoNotOptimize(s.bike->seen);
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

// The world's own step without the components that move things.
void BM_PhysicsWorldStepOnly(benchmark::State& state) {
    Bench s;
    long before = bench::Allocations();
    for (auto _ : state) eng::PhysicsWorld::Instance().Step(eng::Time::FixedDeltaTime());
    long after = bench::Allocations();
    state.counters["allocs_per_step"] = double(after - before) / double(state.iterations());
}
BENCHMARK(BM_PhysicsWorldStepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
