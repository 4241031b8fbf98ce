#include "gameplay/traffic/RegisterTraffic.h"

#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/CarLight.h"
#include "gameplay/traffic/TrafficManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/reflect/ComponentRegistry.h"

void RegisterTraffic(eng::ComponentRegistry& registry) {
    registry.Register<TrafficManager>("TrafficManager")
        .Field("forceRespawn", &TrafficManager::forceRespawn)
        .Field("spawnInterval", &TrafficManager::spawnInterval)
        .Field("minSpawnInterval", &TrafficManager::minSpawnInterval)
        .Field("trafficRespawnDistance", &TrafficManager::trafficRespawnDistance)
        .Field("growthInterval", &TrafficManager::growthInterval)
        .Field("maxNumberOfTrafficVehicles", &TrafficManager::maxNumberOfTrafficVehicles)
        .Field("minNumberOfTrafficVehicles", &TrafficManager::minNumberOfTrafficVehicles)
        .Field("laneChangeEvery", &TrafficManager::laneChangeEvery);
    registry.Register<AICar>("AICar")
        .Field("carMr", &AICar::carMr)
        .Field("hornType", &AICar::hornType)
        .Field("halfWidth", &AICar::halfWidth)
        .Field("frontLength", &AICar::frontLength)
        .Field("laneChangeSpeed", &AICar::laneChangeSpeed)
        .Field("laneChangeMinAhead", &AICar::laneChangeMinAhead)
        .Field("laneChangeMaxAhead", &AICar::laneChangeMaxAhead)
        .Field("brakeDecel", &AICar::brakeDecel)
        .Field("throttleRamp", &AICar::throttleRamp)
        .Field("throttleRampRate", &AICar::throttleRampRate)
        .Field("throttlePower", &AICar::throttlePower)
        .Field("cruiseSpeed", &AICar::cruiseSpeed)
        .Field("curSpeed", &AICar::curSpeed)
        .Field("signalPeriod", &AICar::signalPeriod);
    registry.Register<CarLight>("CarLight");
}
