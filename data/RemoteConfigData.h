#pragma once
// The remote configuration's values with their defaults. A fresh record holds the defaults; the
// manager overwrites what a remote answer carries.

#include "data/RemoteBikeConfig.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

struct RemoteConfigData {
    std::vector<RemoteBikeConfig> motos;  // empty: no overrides
    int modifi = -1;
    int ykver = 2;  // JSON key "version"
    int rc_is_rate = 0;
    int rc_is_ratelevel = 3;
    float rc_load_t = 1;
    std::vector<int> adReward{1, 0};
    int rc_is_rewardswitch = 1;
    int rc_controlmode = 2;
    std::vector<int> rc_is_curved{1, 10, 15, 10, 15};
    std::vector<int> rc_is_purchase{3, 50000, 10};
    std::vector<int> rc_crash{1, 5, 2};
    std::vector<int> rc_normal{1, 5};
    std::vector<float> rc_policespeed{0.8f, 1.1f, 4.0f};
    std::vector<int> rc_curved{1, 70};
    // career level id -> task distance, timer, spawn interval, lower spawn interval
    std::map<int, std::array<float, 4>> rc_is_level;
    std::vector<float> rc_aicd{0, 0};
    float rc_ad = 0.1f;
    std::vector<int> rc_mode_unlock{0, 8, 4, 12};
    int rc_policelv = 0;
    int rc_e = 0;
    int rc_policenew1 = 0;
    int rc_policenew2 = 0;
    std::vector<int> rc_plane{1, 7, 10, 35, 0, 65, 7, 5};
    std::vector<int> rc_block{1, 10, 15, 40};
    float rc_speed = 0;
    float rc_inters_delay = 0.25f;
    int rc_policecar = 0;
    int rc_policetask = 1;
    std::vector<float> rc_metauser{0, 0, 0, 0, 0};
};

// Field names in declaration order, for the log line after a parse.
void to_json(nlohmann::ordered_json& j, const RemoteConfigData& d);
