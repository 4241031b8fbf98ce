/*
 * Holds the tuning values as plain public members with defaults in place, so a record has values
 * before anything is read. FromJson or Load creates one, and Read overwrites the members the file
 * names. The small record types describe list elements and read themselves the same way.
 * CoreSoConfig loads this asset before its other members.
 */
#pragma once
// Game-wide tuning: traffic lanes per road type, the other modes' roads, the sun per location,
// mode unlocks, the motion formulas' constants, road bending, police, roadblocks and traffic
// weights (config/SORes/GameTotal_SO).

#include "data/TableReader.h"
#include "engine/math/Math.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One entry of policeSpeedConfigs, indexed by policeSpeed_day.
struct PoliceSpeedConfig {
    int policeSpeed_day = 0;
    int policeEscNum = 0;
    float policeSpeed = 0;
    void Read(TableReader& r);
};

struct OtherModesRoads {
    std::string name;
    // A single string, unlike the number lists elsewhere in these types; Read does not split it.
    std::string roadsID;
    void Read(TableReader& r);
};

struct TrafficSegment {
    std::string znName;
    std::string segmentName;
    std::vector<float> lanes;
    float laneWidth = 1;
    // Read sets this flag and oppositeLanes independently, so test the list's size as well before
    // indexing it.
    bool hasOppositeLanes = false;
    std::vector<float> oppositeLanes;
    void Read(TableReader& r);
};

class GameTotal_SO {
public:
    static constexpr const char* kAddress = "config/SORes/GameTotal_SO";

    std::vector<TrafficSegment> trafficSegmentTypes;
    std::vector<OtherModesRoads> otherModesRoads;
    // Empty until the file supplies it, so check an index against its size.
    std::vector<float> directionalLight_RoatX;
    bool driveOnLeft = false;
    bool endlessUnlockLevelAll = false;
    bool timeTrialUnlockLevelAll = false;
    bool bossUnlockLevelAll = false;
    bool weatherTest = false;
    int endlessUnlockLevel = 0;
    int timeTrialUnlockLevel = 0;
    int bossUnlockLevel = 0;
    float ms_1 = 0.9f, ms_2 = 5, ms_3 = 84, ms_4 = 20, ms_5 = 7.5f;
    float hand_1 = 300, hand_2 = 5, hand_3 = 5;
    float brake_1 = 12, brake_2 = 0.55f, brake_3 = 5;
    float EngineTorqueConstant = 30;
    float mSpeedTorqueCoeff = 0.00017f;
    float ma_1 = 140;
    // These seven values, rising from 0.001 to 0.098, apply when the file has no "ma2". A file may
    // give another count, so use size() and do not assume seven.
    std::vector<float> ma2 = {0.001f, 0.004f, 0.011f, 0.022f, 0.038f, 0.064f, 0.098f};
    float curvedTValue = 0.1f;
    float curedTimer = 3;
    float rest_curedTimer = 3;
    float resetCurvedTValue = 0.1f;
    // The sign carries the direction: left and up are positive, right and down negative. Left and
    // right mirror each other at 0.5, while down reaches only -0.2.
    float curved_left = 0.5f, curved_right = -0.5f, curved_up = 0.5f, curved_down = -0.2f;
    float turnSoundPer = 0.6f;
    std::vector<PoliceSpeedConfig> policeSpeedConfigs;
    // Login day -> index into policeSpeedConfigs; built by BuildPoliceSpeedIndex, never read.
    std::map<int, int> policeSpeedDic;
    float toPlayerDis = 150;
    float spacingObs = 50;
    float obsAISpeed = 10;
    float obs_guideDis = 100;
    float plane_Dis = 20;
    float plane_speed = 20;
    float plane_r = 2;
    // Each default pair holds its smaller number first, from 10 and 15 up to 25 and 45.
    eng::Vec2 zy_obs_cd{10, 15}, zy_plane_cd{15, 20}, wj_obs_cd{20, 30}, wj_plane_cd{25, 45};
    int occupyingLanes = 3;
    float aiLanesDis = 30;
    std::vector<int> aiCarProbability;

    // The first entry for a login day wins.
    void BuildPoliceSpeedIndex();

    // Must stay public under this name, because the ConfigFromJson template calls it on the new
    // record.
    void Read(TableReader& r);
    static std::shared_ptr<GameTotal_SO> FromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<GameTotal_SO> Load(const std::filesystem::path& path, std::string& error);
};
