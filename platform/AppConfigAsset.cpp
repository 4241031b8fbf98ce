/*
 * Loads the settings file on the first Instance call and hands out the same object afterwards.
 * Load reads and parses the text, then FromJson copies each known key over the defaults. When Load
 * gives nothing, Instance logs the reason and stores default settings in its place.
 */
#include "platform/AppConfigAsset.h"

#include "engine/asset/JsonRead.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"

#include <set>

namespace Vorlix {

namespace {

// A function-local static is built on first use, so settings can be read even while other statics
// are being initialised.
std::optional<AppConfigAsset>& Loaded() {
    static std::optional<AppConfigAsset> asset;
    return asset;
}

std::filesystem::path AssetRoot() {
    // Settings may be asked for before an engine exists; the directory compiled into the build is
    // used then.
    return eng::Engine::Exists() ? eng::Engine::Current().AssetRoot() : std::filesystem::path(LANESPLIT_ASSET_DIR);
}

}  // namespace

const AppConfigAsset& AppConfigAsset::Instance() {
    std::optional<AppConfigAsset>& asset = Loaded();
    if (!asset) {
        std::filesystem::path file = AssetRoot() / (std::string(kAddress) + ".json");
        std::string error;
        asset = Load(file, &error);
        if (!asset) {
            eng::Log::Error("AppConfig", "the settings asset {} could not be read ({}); starting with the default settings",
                            file.string(), error);
            // Filling the optional with defaults also stops further load attempts, so the error is
            // logged once and not on each access.
            asset = AppConfigAsset{};
        }
    }
    return *asset;
}

void AppConfigAsset::SetInstance(std::optional<AppConfigAsset> asset) { Loaded() = std::move(asset); }

std::optional<AppConfigAsset> AppConfigAsset::Load(const std::filesystem::path& file, std::string* error) {
    std::optional<std::string> text = eng::Files::ReadText(file);
    if (!text) {
        if (error) *error = "missing or unreadable file";
        return std::nullopt;
    }
    // The reader every asset file goes through: bounded depth, no throw, the failing key named.
    Json json;
    std::string why;
    if (!eng::ParseJson(*text, file.string(), json, why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (!json.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    return FromJson(json, file.string());
}

AppConfigAsset AppConfigAsset::FromJson(const Json& object, const std::string& source) {
    AppConfigAsset asset;
    std::set<std::string, std::less<>> known;
    // Field by field, so one bad value costs only that setting.
    std::apply(
        [&](const auto&... f) {
            auto readOne = [&](const auto& field) {
                known.insert(field.key);
                auto it = object.find(field.key);
                if (it == object.end()) return;
                auto& member = asset.*(field.member);
                // Read works on a copy, so a failed read cannot leave the setting half changed.
                auto value = member;
                std::string why;
                if (JsonCodec<std::remove_cvref_t<decltype(member)>>::Read(*it, value, why, field.key))
                    member = std::move(value);
                else
                    eng::Log::Error("AppConfig", "{}: {}; the default is kept", source, why);
            };
            (readOne(f), ...);
        },
        JsonFields());
    // Makes a misspelt key visible; without this its setting would just keep the default.
    for (const auto& [key, value] : object.items())
        if (!known.count(key)) eng::Log::Warning("AppConfig", "{}: unknown setting {} is ignored", source, key);
    const auto channel = int32_t(asset.CHANNEL);
    // Only a warning: the number is kept, so a value of 40 stays 40.
    if (channel < int32_t(AppChannel::Unknown) || channel > int32_t(AppChannel::GooglePlay2))
        eng::Log::Warning("AppConfig", "{}: CHANNEL {} is outside the channel enumeration", source, channel);
    return asset;
}

}  // namespace Vorlix
