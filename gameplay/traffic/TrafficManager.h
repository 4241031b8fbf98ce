#pragma once
// The run's traffic: picks the lane layout, creates a pool of cars once, and each physics step
// decides whether to place a pooled car ahead of the rider, on which side and in which lane.

#include "core/ComponentSingleton.h"
#include "data/GameTotal_SO.h"
#include "gameplay/traffic/TrafficCarSlot.h"

#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

class AICar;
class MotorMover;

// What a car sees ahead in its lane (999999 for gap and speed when nothing is there).
struct CarAhead {
    bool overlap = false;
    float gap = 999999;
    float speed = 999999;
};

class TrafficManager : public ComponentSingleton<TrafficManager> {
public:
    bool forceRespawn = true;
    float spawnInterval = 4;
    float minSpawnInterval = 0;
    float trafficRespawnDistance = 170;
    float growthInterval = 20;
    TrafficSegment segment;
    bool growthStarted = false;
    int activeTrafficVehicleCount = 0;
    int targetTrafficVehicleCount = 0;
    int maxNumberOfTrafficVehicles = 15;
    int minNumberOfTrafficVehicles = 0;
    float spawnTimer = 0;
    float growthTimer = 0;
    int laneChangeEvery = 10;
    int spawnsSinceLaneChanger = 0;
    eng::Ref<MotorMover> bike;
    int occupyingLanes = 0;
    int totalCarWeight = 0;
    std::vector<TrafficCarSlot> carSlots;
    std::vector<eng::Ref<AICar>> vehiclePools;
    // Spawning enabled; set once the pool is ready (the obstacles switch it too).
    bool IsSpwan = false;

    void SelectRoadType();
    void Init(std::function<void()> callback);
    const TrafficSegment& GetSegment() const { return segment; }
    void StartTrafficGrowth();
    void ReduceMinInterval(float d);
    bool IsLaneFree(int lane, bool opposite, float z) const;
    CarAhead FindCarAhead(int selfIndex, int lane, int targetLane, float frontZ) const;
    void Stop() {}

    // One spawn attempt: a free car of the drawn type into a free lane ahead of the rider.
    bool SpawnOne();
    // The drawn pool position's car when it may come up and is free; null otherwise.
    AICar* GetFreeCar();
    // The target range from the layout and the rider's top speed.
    void ComputeCounts(float topSpeedKmh);
    // Pool positions a time trial with police cars may draw, by the player's escapes (bits 0..31).
    static uint32_t EscapeSet(int escapes);

    void FixedUpdate() override;

private:
    void ComputeIntervals();
    void BuildPool();
    // Counts a same-direction spawn; true when this car is the due lane-changer.
    bool CountTowardLaneChanger(int redrawMin, int redrawMax);
};
