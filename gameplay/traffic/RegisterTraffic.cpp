/*
 * Ties the field names used in templates and scenes to members of the traffic components, so that
 * data can tune them. Plain values go through Field. The horn kind, an enum that data may give as
 * a number or a name, goes through a reader that either sets it or reports failure and leaves it
 * as it was.
 */
#include "gameplay/traffic/RegisterTraffic.h"

#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/CarLight.h"
#include "gameplay/traffic/TrafficManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/reflect/ComponentRegistry.h"

namespace {

// By value (0, 1, 2) or by name ("Car", "Bus", "Truck").
bool ReadTrafficKind(AICar& car, const nlohmann::json& j, eng::FieldContext& ctx, std::string& error) {
    if (j.is_string()) {
        // The order must match TrafficKind, since the index found is cast to the enum: "Bus" is
        // found at 1 and becomes TrafficKind::Bus. The match is exact, so "bus" is an error.
        static constexpr const char* kNames[] = {"Car", "Bus", "Truck"};
        for (int i = 0; i < 3; ++i) {
            if (j.get<std::string>() == kNames[i]) {
                car.hornType = TrafficKind(i);
                return true;
            }
        }
        error = "unknown traffic kind " + j.dump() + " (Car, Bus or Truck)";
        return false;
    }
    int value = 0;
    if (!eng::FieldCodec<int>::Read(j, value, ctx, error)) return false;
    // The cast below would accept any int and could leave hornType with a value that has no
    // enumerator.
    if (value < 0 || value > 2) {
        error = "traffic kind " + std::to_string(value) + " is not 0, 1 or 2";
        return false;
    }
    car.hornType = TrafficKind(value);
    return true;
}

}  // namespace

void RegisterTraffic(eng::ComponentRegistry& registry) {
    // Init works out the intervals, the two counts and laneChangeEvery afresh, so values loaded
    // for them last only until it runs.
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
        .Custom("hornType", ReadTrafficKind)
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
