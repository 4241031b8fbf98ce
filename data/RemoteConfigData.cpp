/*
 * Writes the remote configuration and its motorbike overrides as ordered JSON for logging. The
 * record's to_json builds the nested parts first and then adds the fields one by one, and
 * ordered_json keeps that insertion order in the text. Floats go through Plain, which also turns
 * infinities and NaN into 0 because JSON has no number for them.
 */
#include "data/RemoteConfigData.h"

#include "engine/text/TextFormat.h"

#include <cmath>
#include <string>

namespace {

// Floats as their shortest text reads, so 0.1 logs as 0.1 rather than its double expansion.
double Plain(float v) { return std::isfinite(v) ? eng::TextFormat::FloatAsWritten(v) : 0.0; }

// Starts from an explicit array so that an empty vector prints as [] and not as null.
nlohmann::ordered_json Floats(const std::vector<float>& values) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (float v : values) list.push_back(Plain(v));
    return list;
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const RemoteBikeConfig& c) {
    j = nlohmann::ordered_json{{"motoid", c.motoid}, {"price", c.price},          {"upprice", c.upprice},
                               {"speed", Plain(c.speed)}, {"accele", Plain(c.accele)}, {"control", Plain(c.control)},
                               {"uptimes", c.uptimes}};
}

void to_json(nlohmann::ordered_json& j, const RemoteConfigData& d) {
    // JSON keys are text, so level ids become strings; the map is walked in numeric order, which
    // puts "2" before "10".
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const auto& [id, values] : d.rc_is_level)
        levels[std::to_string(id)] = Floats(std::vector<float>(values.begin(), values.end()));
    j = nlohmann::ordered_json::object();
    j["motos"] = d.motos;
    j["modifi"] = d.modifi;
    // Logged under the field name, although an answer carries this value as "version".
    j["ykver"] = d.ykver;
    j["rc_is_rate"] = d.rc_is_rate;
    j["rc_is_ratelevel"] = d.rc_is_ratelevel;
    j["rc_load_t"] = Plain(d.rc_load_t);
    j["adReward"] = d.adReward;
    j["rc_is_rewardswitch"] = d.rc_is_rewardswitch;
    j["rc_controlmode"] = d.rc_controlmode;
    j["rc_is_curved"] = d.rc_is_curved;
    j["rc_is_purchase"] = d.rc_is_purchase;
    j["rc_crash"] = d.rc_crash;
    j["rc_normal"] = d.rc_normal;
    j["rc_policespeed"] = Floats(d.rc_policespeed);
    j["rc_curved"] = d.rc_curved;
    j["rc_is_level"] = std::move(levels);
    j["rc_aicd"] = Floats(d.rc_aicd);
    j["rc_ad"] = Plain(d.rc_ad);
    j["rc_mode_unlock"] = d.rc_mode_unlock;
    j["rc_policelv"] = d.rc_policelv;
    j["rc_e"] = d.rc_e;
    j["rc_policenew1"] = d.rc_policenew1;
    j["rc_policenew2"] = d.rc_policenew2;
    j["rc_plane"] = d.rc_plane;
    j["rc_block"] = d.rc_block;
    j["rc_speed"] = Plain(d.rc_speed);
    j["rc_inters_delay"] = Plain(d.rc_inters_delay);
    j["rc_policecar"] = d.rc_policecar;
    j["rc_policetask"] = d.rc_policetask;
    j["rc_metauser"] = Floats(d.rc_metauser);
}
