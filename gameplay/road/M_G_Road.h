#pragma once
// The endless road ahead of the rider: a cycle of road groups, four 100 m pieces on the road at a
// time. As the rider passes a mark the piece behind is parked and the next one placed ahead.
// Also tracks whether the rider is in the run's one tunnel (lights, engine sound, traffic).

#include "core/ComponentSingleton.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gameplay/road/RoadGroup.h"
#include "gameplay/road/RoadState.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
struct Template;
}

class M_G_Road : public ComponentSingleton<M_G_Road> {
public:
    eng::Ref<eng::Transform> bikeTransform;
    // Every distinct piece, tunnel and train name of the run, in first-seen order.
    std::vector<std::string> pieceNames;
    // Loaded piece templates by name ("_low" included on a tier-1 device).
    std::map<std::string, std::shared_ptr<eng::Template>, std::less<>> loadedPieces;
    bool isTunnelActive = false;
    float tunnelCenterZ = 0;
    bool isMotorInTunnel = false;
    bool isMotorInTunnelShadow = false;
    bool isTrainMoving = false;
    eng::Ref<eng::Transform> tunnelObject;
    eng::Ref<eng::Transform> trainObject;
    std::string tunnelName;
    std::string trainName;
    float tunnelOffset = 200;
    float tunnelHalfLength = 250;
    float pieceLength = 100;
    float nextMarkZ = 50;
    std::vector<RoadGroup> roadGroups;
    int curGroupIndex = 0;
    int curInnerIndex = 3;
    int curLoop = 1;
    std::vector<eng::Ref<eng::Transform>> activeRoads;
    RoadState curRoadState = RoadState::Inner;
    int activePieceCount = 4;
    int instantiateBudgetPerFrame = 4;

    // Builds the run's groups, loads and creates every piece, places the first four, then calls
    // back. With no usable group the callback does not run (the run does not begin).
    void LoadRoads(std::function<void()> callback);
    // Keeps the motorbike's transform from the run controller.
    void BindBike();
    // A tunnel is on the road and z lies inside it.
    bool IsInTunnel(float z) const;
    // Releases every loaded piece template.
    void ReleaseAssets();
    // A hidden copy of a loaded template, parked far behind; null (logged when groupName is not
    // empty) when the template is missing.
    eng::Transform* CreatePiece(const std::string& groupName, const std::string& pieceName);

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void HideTunnelBehind(float dt);
    void OnDestroy() override;

    // One recycle and one tunnel check for rider z (the physics step does this with the bike).
    void StepRoad(float riderZ);
    // The road's groups were built and the first pieces placed.
    bool IsReady() const { return ready; }

private:
    struct PieceRef {
        std::string name;
        eng::Ref<eng::Transform> piece;
    };
    void OnPiecesLoaded();
    void PlaceFirstPieces();
    // The next piece of the sequence (advancing it), never one already on the road.
    eng::Transform* TakeNextPiece();
    eng::Transform* FreeCopy(const std::string& groupName, const std::string& pieceName, eng::Transform* piece);
    bool IsOnRoad(const eng::Transform* piece) const;
    void Recycle();
    void TrackTunnel(float riderZ);
    void NotifyEnterTunnel();
    std::string LowName(const std::string& name) const;

    std::function<void()> loadedCallback;
    std::vector<std::string> loadedNames;  // names whose template load succeeded (to release)
    int loadsLeft = 0;
    int loadGeneration = 0;
    bool ready = false;
    bool enabledOnce = false;
    // Extra copies of pieces that the sequence would take while still on the road.
    std::vector<PieceRef> spareCopies;
    // Seconds until the tunnel behind is hidden; below 0 when none waits.
    float tunnelHideIn = -1;
};
