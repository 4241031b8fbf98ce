/*
 * Fills the road ahead of the rider from a pool of cars. Init picks the lane layout, then the car
 * counts, then the spawn intervals and car types; BuildPool then makes the cars, at once or when
 * their templates have loaded, and lets FixedUpdate start spawning. Each try draws a pool
 * position, a side of the road and a free lane, and gives up when one of them fails, leaving the
 * next try to draw again. The lane tests work from the state held in the pooled cars themselves.
 */
#include "gameplay/traffic/TrafficManager.h"

#include "core/Debugger.h"
#include "data/CareerLevelFactory.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/Prefabs_SO.h"
#include "data/RemoteConfigManager.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/traffic/AICar.h"

#include "engine/asset/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Pool positions that may come up, as bit sets over positions 0..31.
constexpr uint32_t Bits(std::initializer_list<int> positions) {
    uint32_t bits = 0;
    for (int p : positions) bits |= 1u << p;
    return bits;
}
constexpr uint32_t Span(int first, int last) {
    uint32_t bits = 0;
    for (int p = first; p <= last; ++p) bits |= 1u << p;
    return bits;
}
constexpr uint32_t kFixedSet = Bits({0, 1, 2, 3, 5, 6, 8, 10, 12, 14, 15, 17, 18});
// Time trial with the police cars on: the set grows with the player's escapes.
constexpr uint32_t kEscapeBelow2 = Bits({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15});
constexpr uint32_t kEscape2To5 = Span(0, 15);
// Not a superset of the set before it: 13 and 14 drop out while 16 and 18 come in.
constexpr uint32_t kEscape6To10 = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18});
constexpr uint32_t kEscapeAbove10 = Span(0, 19);

// The range test must come first, as the shift is undefined for a negative p or one of 32 and
// more.
bool InSet(uint32_t set, int p) { return p >= 0 && p < 32 && (set >> p) & 1u; }

// A remote list item, or the record's own default when the list is short.
float ItemOr(const std::vector<float>& list, size_t i, float fallback) { return i < list.size() ? list[i] : fallback; }

const GameTotal_SO* GameTotal() {
    const CoreSoConfig* core = M_Excel::coreSoConfig.get();
    return core ? core->gameTotal_SO.get() : nullptr;
}

// A slower bike gets more cars: 180 km/h gives 2, 220 gives 1, 299 gives 0, and anything above
// that, even 299.5, gives -1.
int TopSpeedBonus(float kmh) {
    if (kmh < 200) return 2;
    if (kmh < 250) return 1;
    if (kmh <= 299) return 0;
    return -1;
}

}  // namespace

uint32_t TrafficManager::EscapeSet(int escapes) {
    if (escapes < 2) return kEscapeBelow2;
    if (escapes <= 5) return kEscape2To5;
    if (escapes <= 10) return kEscape6To10;
    return kEscapeAbove10;
}

// Copies the layout into segment, which ComputeCounts and SpawnOne read, so it must run before
// them.
void TrafficManager::SelectRoadType() {
    const GameTotal_SO* total = GameTotal();
    if (!total || total->trafficSegmentTypes.empty()) {
        Debugger::LogError("TrafficManager: GameTotal_SO holds no trafficSegmentTypes; the lane layout is left as it was");
        return;
    }
    const bool twoWay = GameStateData::difficultyMode == DifficultyMode::TwoWay;
    const bool city = GameStateData::location == Location::City;
    const char* wanted = twoWay ? (city ? "City_TwoWay" : "Generic_TwoWay") : (city ? "City_OneWay" : "Generic_OneWay");
    for (const TrafficSegment& s : total->trafficSegmentTypes) {
        if (s.segmentName == wanted) {
            segment = s;
            return;
        }
    }
    // The run cannot go without lanes: take the first layout rather than none.
    Debugger::LogError(fmt::format("TrafficManager: no lane layout \"{}\" in GameTotal_SO.trafficSegmentTypes; taking \"{}\"", wanted,
                                   total->trafficSegmentTypes.front().segmentName));
    segment = total->trafficSegmentTypes.front();
}

// Four one-way lanes give a maximum of 12 and a minimum of 7; at 220 km/h the bonus of 1 makes
// that 13 and 8. Two lanes each way give 12 and 4 before the bonus.
void TrafficManager::ComputeCounts(float topSpeedKmh) {
    const int lanes = int(segment.lanes.size());
    const int opposite = segment.hasOppositeLanes ? int(segment.oppositeLanes.size()) : 0;
    if (segment.hasOppositeLanes) {
        maxNumberOfTrafficVehicles = 3 * (lanes + opposite);
        minNumberOfTrafficVehicles = lanes + opposite;
    } else {
        maxNumberOfTrafficVehicles = 3 * lanes;
        minNumberOfTrafficVehicles = lanes + 3;
    }
    const int bonus = TopSpeedBonus(topSpeedKmh);
    maxNumberOfTrafficVehicles += bonus;
    minNumberOfTrafficVehicles += bonus;
    Debugger::Log(fmt::format("maxNumberOfTrafficVehicles={0},minNumberOfTrafficVehicles={1}", maxNumberOfTrafficVehicles,
                              minNumberOfTrafficVehicles));
    // The target stays at two cars until StartTrafficGrowth sets it to the minimum.
    targetTrafficVehicleCount = 2;
}

void TrafficManager::ComputeIntervals() {
    const RemoteConfigData& rc = RemoteConfigManager::Instance().configs;
    const RemoteConfigData defaults;
    // A short remote list falls back item by item to the defaults of a fresh record. If the second
    // bound is missing there too, it becomes the first, and the range shrinks to one value.
    const float aicd0 = ItemOr(rc.rc_aicd, 0, ItemOr(defaults.rc_aicd, 0, 0));
    const float aicd1 = ItemOr(rc.rc_aicd, 1, ItemOr(defaults.rc_aicd, 1, aicd0));
    const bool novice = ItemOr(rc.rc_metauser, 0, ItemOr(defaults.rc_metauser, 0, 0)) > 0;
    eng::Random& random = eng::Random::Global();
    // Both intervals take the same draw, so FixedUpdate has nothing to shorten and the pace stays
    // even unless the two are moved apart later, by a failed level or ReduceMinInterval.
    auto fromRemote = [&] { spawnInterval = minSpawnInterval = random.Range(aicd0, aicd1); };
    auto fromNoviceBand = [&] {
        PlayerDataStore& store = PlayerDataStore::Instance();
        const float lo = store.DCommon ? store.DCommon->noob_vet_min : 0;
        const float hi = store.DCommon ? store.DCommon->noob_vet_max : 0;
        spawnInterval = minSpawnInterval = random.Range(lo, hi);
    };

    fromRemote();
    carSlots.clear();
    const TrafficCarExcelData* table = nullptr;
    if (const CoreSoConfig* core = M_Excel::coreSoConfig.get()) table = core->trafficCarExcelData.get();

    if (GameStateData::gameMode != GameMode::Career) {
        if (novice)
            fromNoviceBand();
        else
            fromRemote();
        forceRespawn = false;
        if (table)
            for (const TrafficCarExcelItem& row : table->items) carSlots.push_back({row.id, row.namer});
    } else {
        const CareerLevelDefinition level = CareerLevelFactory::GetLevel(-1);
        if (novice) {
            fromNoviceBand();
        } else {
            if (RemoteConfigManager::Instance().IsGroup1()) {
                spawnInterval = level.aiSpwanCD;
                minSpawnInterval = level.aiSpwanCDmin;
            } else {
                fromRemote();
                forceRespawn = false;
            }
            // A level failed last time is a little kinder on the next try.
            PlayerDataStore& store = PlayerDataStore::Instance();
            if (store.DPlayer) {
                for (const CareerLevelCompleted& done : store.DPlayer->careerLevelCompleted) {
                    if (done.lvID != level.id) continue;
                    if (done.isFaill()) {
                        // Adding more to the start than to the minimum slows the first spawns
                        // most: 3 and 3 become 3.4 and 3.2, and the first try brings the interval
                        // down to 3.2. Novices skip this.
                        spawnInterval += 0.4f;
                        minSpawnInterval += 0.2f;
                    }
                    break;
                }
            }
        }
        // Slot order matters: BuildPool numbers the cars by it, and GetFreeCar draws by that
        // number.
        for (int id : level.aiCar) {
            const TrafficCarExcelItem* row = table ? table->GetById(id) : nullptr;
            if (!row) {
                Debugger::LogError(fmt::format("TrafficManager: traffic car id {} of career level {} is not in TrafficCarExcelData; skipped", id,
                                               level.id));
                continue;
            }
            carSlots.push_back({id, row->namer});
        }
    }
    Debugger::Log(fmt::format("AI车生成时间:{0},{1}", spawnInterval, minSpawnInterval));
}

// Each outcome handled here runs the callback, also when there are no car types, the load fails or
// the manager is gone by then, so a caller waiting on it can go on without traffic.
void TrafficManager::Init(std::function<void()> callback) {
    const GameTotal_SO* total = GameTotal();
    totalCarWeight = 0;
    // Negative weights count as zero here and in GetFreeCar; the two sums must agree, or a draw
    // could fall past the last item.
    if (total)
        for (int w : total->aiCarProbability) totalCarWeight += std::max(w, 0);
    SelectRoadType();
    if (SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance())
        if (ctrl->motorMover) bike = ctrl->motorMover;
    laneChangeEvery = eng::Random::Global().RangeInclusive(8, 14);
    spawnsSinceLaneChanger = 0;
    MotorMover* rider = bike.Get();
    // Needs the segment and the rider, and must precede BuildPool, which sizes the pool by the
    // maximum. Without a rider the speed is 0, which earns the bonus of 2.
    ComputeCounts(rider ? rider->maxSpeed * GameStateData::msToKmhFactor : 0);
    ComputeIntervals();

    if (carSlots.empty()) {
        if (callback) callback();
        return;
    }
    if (M_Excel::trafficCarPrefabs_SO) {
        BuildPool();
        if (callback) callback();
        return;
    }
    // The load may end after this component is gone, so the callback looks it up through a Ref
    // instead of keeping this.
    eng::Ref<TrafficManager> self = this;
    M_Excel::InitTrafficCarPrefabs_SO(
        [self, callback] {
            if (TrafficManager* m = self.Get()) m->BuildPool();
            if (callback) callback();
        },
        [callback] {
            Debugger::LogError(fmt::format("TrafficManager: {} did not load; the run has no traffic", Prefabs_SO::kTrafficCarAddress));
            if (callback) callback();
        });
}

void TrafficManager::BuildPool() {
    const Prefabs_SO* prefabs = M_Excel::trafficCarPrefabs_SO.get();
    if (!prefabs) return;
    // A second Init in the same scene replaces the pool rather than leaving its cars behind.
    for (const eng::Ref<AICar>& old : vehiclePools)
        if (AICar* car = old.Get()) eng::Destroy(&car->gameObject());
    vehiclePools.clear();
    activeTrafficVehicleCount = 0;
    vehiclePools.reserve(size_t(carSlots.size()) + size_t(std::abs(maxNumberOfTrafficVehicles - int(carSlots.size()))));
    int index = 0;
    std::vector<std::string> missing;
    auto create = [&](const TrafficCarSlot& slot) {
        std::shared_ptr<eng::Template> t = prefabs->FindByName(slot.name);
        if (!t) {
            if (std::find(missing.begin(), missing.end(), slot.name) == missing.end()) {
                missing.push_back(slot.name);
                Debugger::LogError(fmt::format("TrafficManager: no traffic car template \"{}\" in {}; skipped", slot.name,
                                               Prefabs_SO::kTrafficCarAddress));
            }
            return;
        }
        eng::GameObject* object = eng::Instantiate(*t);
        AICar* car = object ? object->GetComponent<AICar>() : nullptr;
        if (!car) {
            if (object) {
                Debugger::LogError(fmt::format("TrafficManager: traffic car template \"{}\" has no AICar; skipped", slot.name));
                eng::Destroy(object);
            }
            return;
        }
        car->isOnOppositeLane = false;
        car->laneId = 0;
        car->occupyingLaneId = -1;
        // Counted only for cars that were made, so the index equals the place in vehiclePools and
        // no two cars share one. FindCarAhead uses it to leave out the asking car.
        car->trafficIndex = index++;
        car->trafficExcelID = slot.indexID;
        car->BindBike(bike.Get());
        car->Despawn(false);
        vehiclePools.push_back(car);
    };
    for (const TrafficCarSlot& slot : carSlots) create(slot);
    // Random repeats fill the difference in either direction: 10 types and a maximum of 14 give 14
    // cars, while 20 types give 20 + 6 = 26.
    const int extra = std::abs(maxNumberOfTrafficVehicles - int(carSlots.size()));
    eng::Random& random = eng::Random::Global();
    for (int i = 0; i < extra; ++i) create(carSlots[size_t(random.RangeExclusive(0, int(carSlots.size())))]);

    // A full timer makes the first try due on the next step rather than a whole interval later.
    spawnTimer = spawnInterval;
    IsSpwan = true;
    Debugger::Log(fmt::format("vehiclePools==={}==cha=={}", vehiclePools.size(), extra));
}

void TrafficManager::StartTrafficGrowth() {
    if (growthStarted) return;
    growthStarted = true;
    growthTimer = 0;
    targetTrafficVehicleCount = minNumberOfTrafficVehicles;
}

void TrafficManager::ReduceMinInterval(float d) { minSpawnInterval = std::max(0.0f, minSpawnInterval - d); }

// A car blocks both its laneId and its occupyingLaneId, but only on its own side of the road,
// since lane numbers repeat on the two sides. With frontLength 5 and a margin of 30 it blocks any
// z less than 35 metres away, before or behind; at exactly 35 the lane is free.
bool TrafficManager::IsLaneFree(int lane, bool opposite, float z) const {
    const GameTotal_SO* total = GameTotal();
    const float margin = total ? total->aiLanesDis : 30;
    for (const eng::Ref<AICar>& ref : vehiclePools) {
        const AICar* car = ref.Get();
        if (!car || !car->isActive || car->isOnOppositeLane != opposite) continue;
        if (car->laneId != lane && car->occupyingLaneId != lane) continue;
        const float cz = car->GetZ();
        const float reach = car->frontLength + margin;
        if (z > cz - reach && z < cz + reach) return false;
    }
    return true;
}

// Measures from frontZ to the rear of the nearest car in lane or targetLane; a negative targetLane
// means one lane only. A car at z 100 with frontLength 5 spans 95 to 105: from 80 the gap is 15,
// and from 97 it is an overlap, which ends the search.
CarAhead TrafficManager::FindCarAhead(int selfIndex, int lane, int targetLane, float frontZ) const {
    CarAhead ahead;
    float nearestRear = 0;
    const AICar* nearest = nullptr;
    for (const eng::Ref<AICar>& ref : vehiclePools) {
        const AICar* car = ref.Get();
        if (!car || !car->isActive || car->isOnOppositeLane || car->trafficIndex == selfIndex) continue;
        const bool inLane = car->laneId == lane || car->occupyingLaneId == lane ||
                            (targetLane >= 0 && (car->laneId == targetLane || car->occupyingLaneId == targetLane));
        if (!inLane) continue;
        const float rear = car->GetZ() - car->frontLength;
        if (rear < frontZ && frontZ < rear + 2 * car->frontLength) {
            ahead.overlap = true;
            ahead.gap = 0;
            ahead.speed = car->curSpeed;
            return ahead;
        }
        if (rear > frontZ && (!nearest || rear < nearestRear)) {
            nearest = car;
            nearestRear = rear;
        }
    }
    if (nearest) {
        ahead.gap = nearestRear - frontZ;
        ahead.speed = nearest->curSpeed;
    }
    return ahead;
}

// Draws one pool position by weight and returns its car, or null if the position is not allowed or
// its car is already out. It does not draw again, so the caller loses this try.
AICar* TrafficManager::GetFreeCar() {
    eng::Random& random = eng::Random::Global();
    int p = 0;
    if (const GameTotal_SO* total = GameTotal(); total && totalCarWeight > 0) {
        const int r = random.RangeExclusive(0, totalCarWeight);
        // With weights 5, 3 and 2 a draw of 6 passes the first sum of 5 and stops at 8, so p is 1.
        // An item of weight 0 leaves the sum unchanged and is never picked.
        int sum = 0;
        for (size_t i = 0; i < total->aiCarProbability.size(); ++i) {
            sum += std::max(total->aiCarProbability[i], 0);
            if (sum > r) {
                p = int(i);
                break;
            }
        }
    }
    uint32_t allowed = kFixedSet;
    if (GameStateData::gameMode == GameMode::TimeTrial && RemoteConfigManager::Instance().configs.rc_policecar == 1) {
        const PlayerDataStore& store = PlayerDataStore::Instance();
        allowed = EscapeSet(store.DPlayer ? store.DPlayer->timeTrailEscapeTimes : 0);
    }
    if (!InSet(allowed, p)) return nullptr;
    for (const eng::Ref<AICar>& ref : vehiclePools) {
        AICar* car = ref.Get();
        if (car && !car->isActive && car->trafficIndex == p) return car;
    }
    return nullptr;
}

// With laneChangeEvery at 8, seven calls return false and the eighth true; then the count restarts
// with a new length from the given range. SpawnOne calls it only once a lane is certain, so
// abandoned tries are not counted.
bool TrafficManager::CountTowardLaneChanger(int redrawMin, int redrawMax) {
    if (++spawnsSinceLaneChanger < laneChangeEvery) return false;
    spawnsSinceLaneChanger = 0;
    laneChangeEvery = eng::Random::Global().RangeInclusive(redrawMin, redrawMax);
    return true;
}

bool TrafficManager::SpawnOne() {
    if (activeTrafficVehicleCount >= targetTrafficVehicleCount) return false;
    AICar* car = GetFreeCar();
    if (!car) return false;
    const GameTotal_SO* total = GameTotal();
    eng::Random& random = eng::Random::Global();
    const bool twoWay = segment.hasOppositeLanes;

    bool opposite = false;
    if (twoWay) {
        int same = 0, oncoming = 0;
        for (const eng::Ref<AICar>& ref : vehiclePools) {
            const AICar* c = ref.Get();
            if (!c || !c->isActive) continue;
            (c->isOnOppositeLane ? oncoming : same)++;
        }
        // One oncoming car against four others forces an oncoming one, as 3 < 4; at two against
        // six the coin decides.
        opposite = oncoming * 3 < same || random.Value() < 0.5f;
    }
    const MotorMover* rider = bike.Get();
    const float z = (rider ? rider->GetZ() : 0) + trafficRespawnDistance;

    // The first free lane of a list, scanned cyclically from a random start; -1 when none is.
    auto firstFree = [&](const std::vector<float>& list, bool testAsOpposite, int& start) {
        const int n = int(list.size());
        start = n > 0 ? random.RangeExclusive(0, n) : 0;
        for (int i = 0; i < n; ++i) {
            const int lane = (start + i) % n;
            if (IsLaneFree(lane, testAsOpposite, z)) return lane;
        }
        return -1;
    };

    int lane = -1;
    float x = 0;
    bool mayChange = false;
    int start = 0;
    // Here the two lane lists swap roles, but the side flag still says which way the car drives,
    // so the lane test gets that flag and not the side the list is named for.
    if (total && total->driveOnLeft && twoWay) {
        if (opposite) {
            lane = firstFree(segment.lanes, true, start);
            if (lane < 0) return false;
            x = segment.lanes[size_t(lane)];
        } else {
            lane = firstFree(segment.oppositeLanes, false, start);
            if (lane < 0) return false;
            x = segment.oppositeLanes[size_t(lane)];
            mayChange = CountTowardLaneChanger(8, 14);
        }
    } else if (opposite) {
        const std::vector<float>& list = segment.oppositeLanes;
        const int n = int(list.size());
        if (random.RangeInclusive(0, 99) > 35) {
            lane = firstFree(list, true, start);
        } else {
            // Only into an empty oncoming side, on the lane the scan would end with.
            start = n > 0 ? random.RangeExclusive(0, n) : 0;
            bool allFree = n > 0;
            for (int i = 0; i < n && allFree; ++i) allFree = IsLaneFree(i, true, z);
            if (allFree) lane = (start + n - 1) % n;
        }
        if (lane < 0) return false;
        x = list[size_t(lane)];
    } else {
        const std::vector<float>& list = segment.lanes;
        lane = firstFree(list, false, start);
        if (lane < 0) return false;
        x = list[size_t(lane)];
        // About one one-way spawn in ten skips the blocked-lane test below; two-way roads always
        // skip it.
        if (random.Range(0.0f, 10.0f) < 1 || twoWay) {
            mayChange = CountTowardLaneChanger(8, 14);
        } else {
            // One-way: keep a way through for the rider.
            occupyingLanes = total ? total->occupyingLanes : 3;
            // With occupyingLanes at 3 on a four-lane road, a car is refused when the other three
            // lanes are all taken near z.
            int blocked = 0;
            for (int other = 0; other < int(list.size()); ++other)
                if (other != lane && !IsLaneFree(other, false, z)) ++blocked;
            if (blocked >= occupyingLanes) return false;
            mayChange = occupyingLanes > 2 ? CountTowardLaneChanger(8, 14) : CountTowardLaneChanger(4, 7);
        }
    }
    car->Spawn(lane, opposite, x, 0, z, mayChange);
    return true;
}

void TrafficManager::FixedUpdate() {
    if (!IsSpwan || GameStateData::gameState == GameState::Finished) return;
    const float dt = eng::Time::DeltaTime();
    if (growthStarted) {
        growthTimer += dt;
        if (growthTimer > growthInterval) {
            ++targetTrafficVehicleCount;
            // With a minimum of 7 and a maximum of 12 the target climbs 7, 8 and so on to 12, then
            // drops back to 7, so traffic swells and thins in turn.
            if (targetTrafficVehicleCount > maxNumberOfTrafficVehicles) targetTrafficVehicleCount = minNumberOfTrafficVehicles;
            growthTimer = 0;
        }
    }
    if (forceRespawn) {
        SpawnOne();
        return;
    }
    spawnTimer += dt;
    if (spawnTimer > spawnInterval) {
        SpawnOne();
        // The timer restarts and the interval shrinks whether or not a car came, so a refused try
        // waits out a whole interval.
        spawnInterval = std::max(minSpawnInterval, spawnInterval - 0.2f);
        spawnTimer = 0;
    }
    // With a minimum of 0 an interval of 0.5 goes to 0.3, 0.1 and 0 over three tries; from then on
    // forceRespawn tries for a car on each step.
    if (spawnInterval <= 0) {
        if (minSpawnInterval != 0)
            spawnInterval = minSpawnInterval;
        else
            forceRespawn = true;
    }
}
