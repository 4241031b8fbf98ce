/*
 * Keeps a road of equal-length pieces under and ahead of the bike by moving parked pieces to the
 * front. LoadRoads picks the run's road groups and loads their templates; when the last load
 * reports, OnPiecesLoaded builds the groups, lays the first pieces and runs the callback. From
 * then on FixedUpdate compares the bike's z with nextMarkZ, and each mark passed brings one piece
 * from TakeNextPiece and parks the oldest. BindBike must have found the bike first, or the road
 * stands still. The same step tracks the single tunnel object, whose flags tell where the bike is.
 * loadGeneration separates current loads from abandoned ones.
 */
#include "gameplay/road/M_G_Road.h"

#include "core/AssetLoader.h"
#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/Trel_GM.h"
#include "data/CareerLevelFactory.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "data/TerrainLotExcelData.h"
#include "engine/asset/Template.h"
#include "engine/core/Random.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/scene/GameObject.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

// Where pieces out of use wait, far behind the start of the run.
constexpr float kParkedZ = -10000;

std::string PieceAddress(const std::string& name) { return "prefabs/" + name; }

// Keeps the first-seen order and drops empty and repeated names, so a piece shared by several
// groups is loaded once.
void AddName(std::vector<std::string>& names, const std::string& name) {
    if (name.empty()) return;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void Park(eng::Transform& piece) {
    piece.SetPosition({0, 0, kParkedZ});
    piece.gameObject().SetActive(false);
}

// The road-group ids of the run: the career level's list, else a draw from the location's list.
std::vector<int> RoadGroupIds(const CoreSoConfig& config) {
    if (GameStateData::gameMode == GameMode::Career) {
        int level = Trel_GM::HasInstance() ? Trel_GM::Instance().currentLevelID : 0;
        return CareerLevelFactory::GetLevel(level).roads;
    }
    size_t location = size_t(GameStateData::location);
    const GameTotal_SO* total = config.gameTotal_SO.get();
    if (!total || location >= total->otherModesRoads.size()) {
        Debugger::LogError(fmt::format("GameTotal_SO.otherModesRoads has no row for location {}", location));
        return {};
    }
    std::vector<int> ids;
    const std::string& text = total->otherModesRoads[location].roadsID;
    size_t from = 0;
    // Splits at each bar and skips empty parts, so "3|5||7" gives 3, 5 and 7. The last part has no
    // bar after it; bar is then set to the text's end, which moves from past the size and ends the
    // loop.
    while (from <= text.size()) {
        size_t bar = text.find('|', from);
        if (bar == std::string::npos) bar = text.size();
        std::string part = text.substr(from, bar - from);
        int value = 0;
        if (!part.empty() && eng::TextFormat::TryParseInt(part, value))
            ids.push_back(value);
        else if (!part.empty())
            Debugger::LogWarning(fmt::format("GameTotal_SO.otherModesRoads[{}].roadsID: \"{}\" is not a number", location, part));
        from = bar + 1;
    }
    // Fewer than six ids are all used in their listed order; from six up, a random one to five of
    // them are asked for.
    if (ids.size() < 6) return ids;
    int n = eng::Random::Global().RangeInclusive(1, 5);
    return CommonUtils::PickDistinct(ids, n, std::numeric_limits<int>::min());
}

// The pointer points into the table, so it is good only while the table's items stay in place.
// Null means no row has the id.
const TerrainLotExcelItem* FindRow(const TerrainLotExcelData& table, int id) {
    for (const TerrainLotExcelItem& row : table.items)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

void M_G_Road::Awake() { RegisterInstance(); }

void M_G_Road::OnEnable() {
    // Only the first time: switching the road off and on mid-run keeps its place.
    if (enabledOnce) return;
    enabledOnce = true;
    isMotorInTunnel = false;
    isMotorInTunnelShadow = false;
    isTunnelActive = false;
    // The first piece lies at z 0 and the next one a length further, so the first mark is halfway
    // between their positions. Later marks follow one length apart.
    nextMarkZ = pieceLength * 0.5f;
}

// Makes the number held by pending loads stale, so their callbacks hand the template back instead
// of using this road.
void M_G_Road::OnDestroy() { ++loadGeneration; }

// loadedPieces is keyed by the name this returns, so every lookup there has to go through it.
// Without a game manager the plain name is used.
std::string M_G_Road::LowName(const std::string& name) const {
    const Trel_GM* gm = Trel_GM::TryGetInstance();
    if (gm && gm->memoryLevelInt == 1) return name + "_low";
    return name;
}

// Starts a new load and makes any earlier one stale. On each early return ready stays false and
// the callback is not run, so the caller gets no signal beyond the log.
void M_G_Road::LoadRoads(std::function<void()> callback) {
    loadedCallback = std::move(callback);
    ready = false;
    pieceNames.clear();
    roadGroups.clear();
    tunnelName.clear();
    trainName.clear();
    const int generation = ++loadGeneration;

    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    if (!config || !config->terrainLotExcelData) {
        Debugger::LogError("M_G_Road: no TerrainLotExcelData loaded, the road cannot be built");
        return;
    }
    const TerrainLotExcelData& table = *config->terrainLotExcelData;

    std::vector<int> ids = RoadGroupIds(*config);
    // The same table holds road groups and locations; a location's row is its number plus 10000,
    // so location 2 reads row 10002 for its tunnel and train.
    if (const TerrainLotExcelItem* lot = FindRow(table, int(GameStateData::location) + 10000)) {
        tunnelName = lot->tunnelObj;
        trainName = lot->trainObj;
    } else {
        Debugger::LogWarning(fmt::format("TerrainLotExcelData has no row {}: the run has no tunnel or train",
                                         int(GameStateData::location) + 10000));
    }
    if (GameStateData::gameMode == GameMode::Career) {
        int level = Trel_GM::HasInstance() ? Trel_GM::Instance().currentLevelID : 0;
        Debugger::Log(fmt::format("关卡ID:{} 隧道:{} 火车:{}", level, tunnelName, trainName));
    }

    for (int id : ids) {
        const TerrainLotExcelItem* row = FindRow(table, id);
        if (!row) {
            Debugger::LogWarning(fmt::format("TerrainLotExcelData has no road group {}: left out", id));
            continue;
        }
        RoadGroup group(*row);
        AddName(pieceNames, group.startRoadPartStr);
        AddName(pieceNames, group.endRoadPartStr);
        for (const std::string& name : group.innerRoadsStr) AddName(pieceNames, name);
        roadGroups.push_back(std::move(group));
    }
    AddName(pieceNames, tunnelName);
    AddName(pieceNames, trainName);
    // The suffix goes only on the load list. The groups keep plain names, because CreatePiece and
    // FreeCopy add it themselves; adding it there too would double it.
    for (std::string& name : pieceNames) name = LowName(name);

    if (roadGroups.empty()) {
        Debugger::LogError("M_G_Road: the run has no road group, the run does not begin");
        return;
    }

    // Set to the full count before any request goes out, so a load that finishes early cannot
    // bring it to zero while others are still to be asked for.
    loadsLeft = int(pieceNames.size());
    eng::Ref<M_G_Road> self(this);
    for (const std::string& name : pieceNames) {
        // Shared by success and failure: a null template still counts down, so one missing piece
        // cannot hold up the run. A stale load only releases what it received and leaves the
        // counters alone.
        auto done = [self, generation, name](const std::shared_ptr<eng::Template>& t) {
            M_G_Road* road = self.Get();
            if (!road || road->loadGeneration != generation) {
                if (t) AssetLoader::Instance().Release<eng::Template>(PieceAddress(name));
                return;
            }
            if (t) {
                road->loadedPieces[name] = t;
                // One entry per successful load, so that ReleaseAssets releases exactly as often
                // as was loaded.
                road->loadedNames.push_back(name);
            }
            if (--road->loadsLeft == 0) road->OnPiecesLoaded();
        };
        AssetLoader::Instance().LoadAsync<eng::Template>(
            PieceAddress(name), [done](const eng::AssetHandle<eng::Template>& h) { done(h.Shared()); },
            [done] { done(nullptr); });
    }
}

void M_G_Road::OnPiecesLoaded() {
    auto makeHidden = [this](const std::string& name, const char* what) -> eng::Ref<eng::Transform> {
        if (name.empty()) return {};
        // The empty group name keeps CreatePiece from logging its own warning, since the one below
        // says more.
        eng::Transform* piece = CreatePiece("", name);
        if (!piece) {
            Debugger::LogWarning(fmt::format("M_G_Road: {} \"{}\" did not load, the run goes without it", what, LowName(name)));
            return {};
        }
        Park(*piece);
        return piece;
    };
    tunnelObject = makeHidden(tunnelName, "tunnel");
    trainObject = makeHidden(trainName, "train");

    std::vector<RoadGroup> complete;
    complete.reserve(roadGroups.size());
    for (RoadGroup& group : roadGroups) {
        // Build may have created some pieces before it failed, so a group left out has them
        // destroyed here; otherwise they would stay in the scene with no owner.
        if (group.Build(*this)) {
            complete.push_back(std::move(group));
            continue;
        }
        Debugger::LogWarning(fmt::format("M_G_Road: road group {} misses pieces and is left out", group.groupName));
        auto drop = [](eng::Ref<eng::Transform>& piece) {
            if (piece) eng::Destroy(&piece->gameObject());
        };
        drop(group.startRoadPart);
        drop(group.endRoadPart);
        for (auto& piece : group.innerRoads) drop(piece);
    }
    roadGroups = std::move(complete);
    if (roadGroups.empty()) {
        Debugger::LogError("M_G_Road: no road group could be built, the run does not begin");
        return;
    }

    const int count = int(roadGroups.size());
    const int drawn = eng::Random::Global().RangeExclusive(0, count);
    curGroupIndex = -1;
    // Starts at the drawn group and wraps round until one has no tunnel and at least four inner
    // pieces. With four groups and a draw of 3 the order is 3, 0, 1, 2. If none fits, group 0
    // starts.
    for (int k = 0; k < count; ++k) {
        int at = (drawn + k) % count;
        const RoadGroup& g = roadGroups[size_t(at)];
        if (!g.hasTunnel && g.innerRoads.size() > 3) {
            curGroupIndex = at;
            break;
        }
    }
    if (curGroupIndex < 0) {
        curGroupIndex = 0;
        Debugger::LogWarning(fmt::format("M_G_Road: no road group without a tunnel and with 4 inner pieces, starting with {}",
                                         roadGroups[0].groupName));
    } else {
        Debugger::Log(fmt::format("起始路组: {} ({})", roadGroups[size_t(curGroupIndex)].groupName, curGroupIndex));
    }
    PlaceFirstPieces();
    ready = true;
    if (loadedCallback) {
        // Moved out and cleared before the call, so a callback that starts another LoadRoads does
        // not have its new callback wiped afterwards.
        auto callback = std::move(loadedCallback);
        loadedCallback = nullptr;
        callback();
    }
}

void M_G_Road::PlaceFirstPieces() {
    if (activePieceCount < 1) {
        Debugger::LogWarning(fmt::format("M_G_Road.activePieceCount {} below 1, taking 1", activePieceCount));
        activePieceCount = 1;
    }
    for (auto& piece : activeRoads)
        if (piece) Park(*piece);
    activeRoads.clear();
    // Room for one extra, because Recycle adds the new piece before it removes the oldest.
    activeRoads.reserve(size_t(activePieceCount) + 1);
    spareCopies.reserve(8);
    RoadGroup& first = roadGroups[size_t(curGroupIndex)];
    // The start piece is laid directly at index 0 below, so the sequence begins at the group's
    // first inner piece.
    curRoadState = RoadState::Inner;
    curInnerIndex = 0;
    curLoop = 1;
    for (int i = 0; i < activePieceCount; ++i) {
        eng::Transform* piece = i == 0 ? first.startRoadPart.Get() : TakeNextPiece();
        if (!piece) continue;
        piece->SetPosition({0, 0, pieceLength * float(i)});
        piece->SetRotation(eng::Quat(1, 0, 0, 0));
        piece->gameObject().SetActive(true);
        activeRoads.push_back(piece);
    }
}

// Makes a new instance at the parking place, or returns null when the template did not load. It
// does not switch the instance off; that is left to the caller.
eng::Transform* M_G_Road::CreatePiece(const std::string& groupName, const std::string& pieceName) {
    const std::string name = LowName(pieceName);
    auto found = loadedPieces.find(name);
    if (found == loadedPieces.end() || !found->second) {
        if (!groupName.empty()) Debugger::LogWarning("异常请检查! " + groupName + " 路块没有加载到 " + name);
        return nullptr;
    }
    eng::GameObject* object = eng::Instantiate(*found->second);
    if (!object) return nullptr;
    object->transform().SetPosition({0, 0, kParkedZ});
    object->transform().SetRotation(eng::Quat(1, 0, 0, 0));
    return &object->transform();
}

bool M_G_Road::IsOnRoad(const eng::Transform* piece) const {
    for (const auto& active : activeRoads)
        if (active.Get() == piece) return true;
    return false;
}

// One object can stand in only one place, so a piece still on the road must not be moved ahead.
// Its free spare with the same name is used, else a new one is made and kept for reuse. With two
// inner pieces looping under five active ones, the third request already needs a copy.
eng::Transform* M_G_Road::FreeCopy(const std::string& groupName, const std::string& pieceName, eng::Transform* piece) {
    if (!piece || !IsOnRoad(piece)) return piece;
    const std::string name = LowName(pieceName);
    for (PieceRef& spare : spareCopies)
        if (spare.name == name && spare.piece && !IsOnRoad(spare.piece.Get())) return spare.piece.Get();
    eng::Transform* copy = CreatePiece(groupName, pieceName);
    if (!copy) return nullptr;
    Debugger::Log(fmt::format("M_G_Road: {} is still on the road, one more copy made", name));
    copy->gameObject().SetActive(false);
    spareCopies.push_back({name, copy});
    return copy;
}

// Returns the next piece and moves the sequence on: start, inner pieces for loopCount rounds, end,
// then the next group's start. The caller places and activates the piece. Each call advances the
// state, so it must not be called just to look ahead.
eng::Transform* M_G_Road::TakeNextPiece() {
    if (roadGroups.empty()) return nullptr;
    RoadGroup& group = roadGroups[size_t(curGroupIndex)];
    if (curRoadState == RoadState::Inner && group.innerRoads.empty()) curRoadState = RoadState::Ending;
    switch (curRoadState) {
    case RoadState::Starting: {
        curRoadState = RoadState::Inner;
        curInnerIndex = 0;
        // There is one tunnel object, so a group that comes up while the tunnel is still ahead or
        // around the bike passes without placing it.
        if (group.hasTunnel && !isTunnelActive && tunnelObject) {
            // The same position Recycle gives the start piece returned below, shifted by
            // tunnelOffset. It relies on nextMarkZ not having advanced yet.
            tunnelCenterZ = tunnelOffset + nextMarkZ + pieceLength * float(activePieceCount) - pieceLength / 2;
            tunnelObject->SetPosition({0, 0, tunnelCenterZ});
            tunnelObject->gameObject().SetActive(true);
            isTunnelActive = true;
            isMotorInTunnel = false;
            // Stops a pending hide from the previous passage, which would otherwise be left
            // running for the tunnel just placed.
            tunnelHideIn = -1;
        }
        return FreeCopy(group.groupName, group.startRoadPartStr, group.startRoadPart.Get());
    }
    case RoadState::Inner: {
        const size_t at = size_t(std::clamp(curInnerIndex, 0, int(group.innerRoads.size()) - 1));
        // With four inner pieces and loopCount 2 the order is 0 1 2 3 0 1 2 3, then the end piece.
        // A loopCount of 0 or 1 gives one round.
        if (int(at) + 1 < int(group.innerRoads.size())) {
            curInnerIndex = int(at) + 1;
        } else if (curLoop < group.loopCount) {
            curInnerIndex = 0;
            ++curLoop;
        } else {
            curRoadState = RoadState::Ending;
            curInnerIndex = 0;
            curLoop = 1;
        }
        return FreeCopy(group.groupName, group.innerRoadsStr[at], group.innerRoads[at].Get());
    }
    case RoadState::Ending: {
        eng::Transform* piece = FreeCopy(group.groupName, group.endRoadPartStr, group.endRoadPart.Get());
        curRoadState = RoadState::Starting;
        // Wraps from the last group to the first, so the groups repeat for as long as the ride
        // lasts. A single group follows itself.
        curGroupIndex = (curGroupIndex + 1) % int(roadGroups.size());
        curInnerIndex = 0;
        curLoop = 1;
        return piece;
    }
    }
    return nullptr;
}

void M_G_Road::Recycle() {
    if (eng::Transform* piece = TakeNextPiece()) {
        // With length 100, five active pieces and the first mark at 50, the pieces lie at 0 to 400
        // and the new one goes to 50 + 500 - 50 = 500, right after the last.
        piece->SetPosition({0, 0, nextMarkZ + pieceLength * float(activePieceCount) - pieceLength / 2});
        piece->gameObject().SetActive(true);
        activeRoads.push_back(piece);
    }
    // Trims only above the wanted count, so when no new piece came, the oldest stays on the road.
    while (int(activeRoads.size()) > activePieceCount) {
        if (eng::Transform* oldest = activeRoads.front().Get()) Park(*oldest);
        activeRoads.erase(activeRoads.begin());
    }
    nextMarkZ += pieceLength;
}

// The shadow flag leads the tunnel flag by 10 units at both ends. For a centre at 1000 and a half
// length of 50, shadow starts past 940, the tunnel past 950, shadow ends past 1040 and the tunnel
// past 1050. The tunnel flag also makes the bike's notice go out once per passage.
void M_G_Road::TrackTunnel(float z) {
    if (!isTunnelActive) return;
    if (!isMotorInTunnel) {
        if (z > tunnelCenterZ - tunnelHalfLength) {
            Debugger::Log("进隧道");
            isMotorInTunnel = true;
            isMotorInTunnelShadow = true;
            NotifyEnterTunnel();
            if (isTrainMoving) {
                isTrainMoving = false;
                if (trainObject) trainObject->gameObject().SetActive(false);
            }
        } else if (z > tunnelCenterZ - tunnelHalfLength - 10) {
            isMotorInTunnelShadow = true;
        }
        return;
    }
    if (z > tunnelCenterZ + tunnelHalfLength) {
        Debugger::Log("出遂道");
        isMotorInTunnel = false;
        isTunnelActive = false;
        tunnelHideIn = 3;
    } else if (z > tunnelCenterZ + tunnelHalfLength - 10) {
        isMotorInTunnelShadow = false;
    }
}

void M_G_Road::StepRoad(float riderZ) {
    if (!ready) return;
    // At most one piece is moved per call, and the tunnel check comes after it, so a tunnel placed
    // by this step is already tracked.
    if (riderZ > nextMarkZ) Recycle();
    TrackTunnel(riderZ);
}

void M_G_Road::FixedUpdate() {
    if (eng::Transform* bike = bikeTransform.Get()) StepRoad(bike->position().z);
    // Runs even without a bound bike, so a started count still finishes.
    HideTunnelBehind(eng::Time::DeltaTime());
}

// The tunnel left behind hides 3 s later, counted here rather than by a routine so that a steady
// ride allocates nothing; a tunnel placed again meanwhile stays (its placement clears the count).
void M_G_Road::HideTunnelBehind(float dt) {
    // A negative count means nothing is waiting. The step that takes it below zero does the
    // hiding, and later calls stop here.
    if (tunnelHideIn < 0) return;
    tunnelHideIn -= dt;
    if (tunnelHideIn >= 0) return;
    if (!isTunnelActive && tunnelObject) tunnelObject->gameObject().SetActive(false);
}

// Needs the run controller to hold its motorbike already. If not, it warns and keeps the earlier
// binding.
void M_G_Road::BindBike() {
    SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
    MotorMover* bike = run ? run->motorMover.Get() : nullptr;
    if (!bike) {
        Debugger::LogWarning("M_G_Road.BindBike: the run has no motorbike yet");
        return;
    }
    bikeTransform = &bike->transform();
}

void M_G_Road::NotifyEnterTunnel() {
    if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance())
        if (MotorMover* bike = run->motorMover.Get()) bike->OnEnterTunnel();
}

// Answers for any z, not just the bike's. It is false everywhere once the bike has left, even
// during the seconds the tunnel is still shown.
bool M_G_Road::IsInTunnel(float z) const {
    return isTunnelActive && z > tunnelCenterZ - tunnelHalfLength && z < tunnelCenterZ + tunnelHalfLength;
}

void M_G_Road::ReleaseAssets() {
    // Raised first, so loads still under way release their own templates on arrival instead of
    // refilling the lists cleared here.
    ++loadGeneration;
    for (const std::string& name : loadedNames) AssetLoader::Instance().Release<eng::Template>(PieceAddress(name));
    loadedNames.clear();
    loadedPieces.clear();
}
