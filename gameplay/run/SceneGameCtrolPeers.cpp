// The run controller's calls into the motorbike, the input, the traffic and the road.

#include "gameplay/run/SceneGameCtrol.h"

#include "engine/scene/GameObject.h"

BikeSample SceneGameCtrol::ReadBike() const {
    return {};
}
void SceneGameCtrol::BindPlayer(eng::GameObject&) {}
void SceneGameCtrol::BikeRevive(bool) {}
void SceneGameCtrol::BikeSetEngineSound(bool) {}
void SceneGameCtrol::BikeStartBlink() {}
void SceneGameCtrol::BikeStopMove() {}
void SceneGameCtrol::TrafficSelectRoadType() {}
void SceneGameCtrol::TrafficInit(std::function<void()> done) {
    if (done) done();
}
void SceneGameCtrol::TrafficStop() {}
bool SceneGameCtrol::TrafficLayout(TrafficSegment&) const {
    return false;
}
void SceneGameCtrol::RoadLoad(std::function<void()> done) {
    if (done) done();
}
void SceneGameCtrol::RoadBindBike() {}
void SceneGameCtrol::RoadRelease() {}
bool SceneGameCtrol::HasBike() const {
    return false;
}
