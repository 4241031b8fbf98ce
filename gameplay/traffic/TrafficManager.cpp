#include "gameplay/traffic/TrafficManager.h"

#include "gameplay/traffic/AICar.h"

void TrafficManager::SelectRoadType() {}

void TrafficManager::Init(std::function<void()> callback) {
    if (callback) callback();
}

void TrafficManager::StartTrafficGrowth() {}

void TrafficManager::ReduceMinInterval(float d) { minSpawnInterval = std::max(0.0f, minSpawnInterval - d); }

bool TrafficManager::IsLaneFree(int lane, bool opposite, float z) const {
    (void)lane;
    (void)opposite;
    (void)z;
    return true;
}

CarAhead TrafficManager::FindCarAhead(int selfIndex, int lane, int targetLane, float frontZ) const {
    (void)selfIndex;
    (void)lane;
    (void)targetLane;
    (void)frontZ;
    return {};
}

void TrafficManager::FixedUpdate() {}
