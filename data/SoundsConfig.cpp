/*
 * Turns the JSON list of sounds into checked entries and looks them up by name. Both ways in, one
 * through the engine's asset store and one straight from a file, hand their parsed JSON to the
 * same row-by-row conversion, so the same checks apply to both. A bad row is dropped and a bad
 * optional value falls back to its default, so one mistake does not cost the rest of the list.
 */
#include "data/SoundsConfig.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {
constexpr std::string_view kTag = "SoundsConfig";
}

SoundsConfig SoundsConfig::FromJson(const nlohmann::json& list, std::string_view source) {
    SoundsConfig config;
    if (!list.is_array()) {
        eng::Log::Error(kTag, "{}: the sounds list must be an array; no sounds", source);
        return config;
    }
    // Names accepted so far: the first row with a name wins.
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& row = list[i];
        // The kinds are checked first because get<std::string>() throws on a value that is not
        // text.
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string() || !row.contains("address") ||
            !row["address"].is_string()) {
            eng::Log::Error(kTag, "{}: row {} needs a \"name\" and an \"address\" text; skipped", source, i);
            continue;
        }
        Sound sound;
        sound.name = row["name"].get<std::string>();
        sound.address = row["address"].get<std::string>();
        // A value of the wrong kind keeps the default, with a line naming the row and key.
        auto bad = [&](const char* key, const char* expected) {
            // row is const, and operator[] on a const object needs the key to exist, so bad may
            // only be called after contains has found it.
            eng::Log::Warning(kTag, "{}: row {} ('{}'): \"{}\" is {}, expected {}; the default is kept", source, i,
                              sound.name, key, row[key].dump(), expected);
        };
        if (row.contains("loop")) {
            if (row["loop"].is_boolean())
                sound.loop = row["loop"].get<bool>();
            else
                bad("loop", "true or false");
        }
        if (row.contains("volume")) {
            // Compared as a double: a float cast of 1e39 would be undefined.
            double v = row["volume"].is_number() ? row["volume"].get<double>() : std::nan("");
            // NaN stands in for a non-number, so text ends in the warning too; a finite 1.5 is
            // clamped to 1.0 without one.
            if (std::isfinite(v))
                sound.volume = float(std::clamp(v, 0.0, 1.0));
            else
                bad("volume", "a number");
        }
        if (row.contains("kind")) {
            if (row["kind"].is_string())
                sound.kind = row["kind"].get<std::string>();
            else
                bad("kind", "text");
        }
        if (sound.name.empty() || !seen.insert(sound.name).second) {
            eng::Log::Error(kTag, "{}: row {} repeats or lacks the name '{}'; skipped", source, i, sound.name);
            continue;
        }
        config.sounds.push_back(std::move(sound));
    }
    return config;
}

SoundsConfig SoundsConfig::Load(std::string_view address) {
    std::string error;
    std::shared_ptr<eng::JsonAsset> asset = eng::Engine::Current().Assets().LoadNow<eng::JsonAsset>(address, &error);
    if (!asset) {
        eng::Log::Error(kTag, "sounds list '{}' not loaded ({}); no sounds", address, error);
        return {};
    }
    SoundsConfig config = FromJson(asset->data, address);
    // The config keeps what it needs; the store's copy can go.
    eng::Engine::Current().Assets().Release<eng::JsonAsset>(address);
    return config;
}

// A linear scan for the exact name. The pointer leads into sounds, so changing that vector can
// invalidate it.
const SoundsConfig::Sound* SoundsConfig::Find(std::string_view name) const {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

// Null means the file could not be read as JSON; a readable file whose root is not an array still
// gives a valid, empty config.
std::shared_ptr<SoundsConfig> SoundsConfig::LoadFile(const std::filesystem::path& path, std::string& error) {
    nlohmann::json list;
    if (!eng::ReadJsonFile(path, list, error)) return nullptr;
    return std::make_shared<SoundsConfig>(FromJson(list, path.filename().string()));
}
