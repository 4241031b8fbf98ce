// The run controller's calls into the motorbike, the input, the traffic and the road. Each piece
// is optional: the run goes on without what the scene lacks.

#include "gameplay/run/SceneGameCtrol.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/traffic/TrafficManager.h"

// Without a bike the sample keeps its defaults, so speed and z read 0 just as for a bike standing
// at the origin; only present tells the two apart.
BikeSample SceneGameCtrol::ReadBike() const {
    BikeSample s;
    MotorMover* bike = motorMover.Get();
    if (!bike) return s;
    s.present = true;
    s.speedKmh = bike->GetSpeedKmh();
    s.maxSpeedKmh = bike->GetMaxSpeedKmh();
    s.x = bike->GetX();
    s.z = bike->GetZ();
    s.wheeling = bike->wheelieState == WheelieState::Wheeling;
    s.opposite = bike->isOnOppositeLane;
    PlayerInputSys* input = PlayerInputSys::TryGetInstance();
    // The null test comes first, so a scene without the input object reads as gas released.
    s.gas = input && input->gasPressed;
    return s;
}

bool SceneGameCtrol::HasBike() const {
    return motorMover.Get() != nullptr;
}

// The other bike calls here go through this reference and silently do nothing while it is empty,
// so bind before using them.
void SceneGameCtrol::BindPlayer(eng::GameObject& bike) {
    motorMover = bike.GetComponent<MotorMover>();
}

void SceneGameCtrol::BikeRevive(bool keepSpeed) {
    if (MotorMover* bike = motorMover.Get()) bike->Revive(keepSpeed);
}

void SceneGameCtrol::BikeSetEngineSound(bool on) {
    if (MotorMover* bike = motorMover.Get()) bike->SetEngineSound(on);
}

void SceneGameCtrol::BikeStartBlink() {
    if (MotorMover* bike = motorMover.Get()) bike->StartBlink();
}

void SceneGameCtrol::BikeStopMove() {
    if (MotorMover* bike = motorMover.Get()) bike->stopMove = true;
}

void SceneGameCtrol::TrafficSelectRoadType() {
    if (TrafficManager* traffic = TrafficManager::TryGetInstance()) traffic->SelectRoadType();
}

// The callback goes to the manager, or is called here when there is none, so a caller waiting for
// traffic still moves on. In the second case it runs before this method returns, so whatever it
// touches must be set up first.
void SceneGameCtrol::TrafficInit(std::function<void()> done) {
    if (TrafficManager* traffic = TrafficManager::TryGetInstance()) {
        traffic->Init(std::move(done));
        return;
    }
    eng::Log::Warning("SceneGameCtrol", "the scene has no TrafficManager; the run has no traffic");
    // Calling an empty std::function throws, hence the test.
    if (done) done();
}

void SceneGameCtrol::TrafficStop() {
    if (TrafficManager* traffic = TrafficManager::TryGetInstance()) traffic->Stop();
}

// On false, out is left as the caller passed it.
bool SceneGameCtrol::TrafficLayout(TrafficSegment& out) const {
    TrafficManager* traffic = TrafficManager::TryGetInstance();
    if (!traffic) return false;
    out = traffic->GetSegment();
    return true;
}

// As in TrafficInit, with no road the callback runs at once, inside this call.
void SceneGameCtrol::RoadLoad(std::function<void()> done) {
    if (M_G_Road* road = M_G_Road::TryGetInstance()) {
        road->LoadRoads(std::move(done));
        return;
    }
    eng::Log::Warning("SceneGameCtrol", "the scene has no M_G_Road; the run has no road");
    if (done) done();
}

void SceneGameCtrol::RoadBindBike() {
    if (M_G_Road* road = M_G_Road::TryGetInstance()) road->BindBike();
}

void SceneGameCtrol::RoadRelease() {
    if (M_G_Road* road = M_G_Road::TryGetInstance()) road->ReleaseAssets();
}
