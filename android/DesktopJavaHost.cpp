/*
 * Scripts the simulated Java host from two optional JSON assets. ConfigureFromSettings resets the
 * host, sends the settings through Apply entry by entry, then hands over the remote configuration
 * as unparsed text.
 */
#include "android/DesktopJavaHost.h"

#include "engine/core/Engine.h"
#include "engine/java/JavaVm.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

namespace Vorlix {

namespace {

constexpr const char* kTag = "DesktopJavaHost";

// Without a running engine the compiled-in asset folder is the root. "config/DesktopSdkHost"
// becomes config/DesktopSdkHost.json below it.
std::filesystem::path AssetFile(const char* address) {
    const std::filesystem::path root = eng::Engine::Exists() ? eng::Engine::Current().AssetRoot() : std::filesystem::path(LANESPLIT_ASSET_DIR);
    return root / (std::string(address) + ".json");
}

}  // namespace

eng::JavaResult<eng::JavaClass> DesktopJavaHost::Host() {
    if (!eng::JavaVm::Get()) return eng::JavaResult<eng::JavaClass>::Fail("no Java VM");
    return eng::JavaClass::Find(kClassName);
}

bool DesktopJavaHost::Apply(const eng::JavaClass& host, const std::string& settingsJson, const std::string& source) {
    // The last argument turns exceptions off: broken text gives a discarded value, which the next
    // test catches.
    const nlohmann::json settings = nlohmann::json::parse(settingsJson, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        eng::Log::Error(kTag, "{}: not a JSON object; everything succeeds", source);
        return false;
    }
    bool ok = true;
    // Bad entries are logged and skipped while the rest still apply, so a false result does not
    // mean that nothing was sent. {"packs": {"a": "b"}} ends as addPack("a", "b").
    auto each = [&](const char* key, const char* method) {
        auto it = settings.find(key);
        if (it == settings.end()) return;
        if (!it->is_object()) {
            eng::Log::Error(kTag, "{}: \"{}\" is not an object; ignored", source, key);
            ok = false;
            return;
        }
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            if (!entry->is_string()) {
                eng::Log::Error(kTag, "{}: {}.{} is not a text; ignored", source, key, entry.key());
                ok = false;
                continue;
            }
            if (auto r = host.CallStatic(method, entry.key(), entry->get<std::string>()); !r) {
                eng::Log::Error(kTag, "{}: {}", source, r.error);
                ok = false;
            }
        }
    };
    each("outcomes", "script");
    each("packs", "addPack");
    return ok;
}

void DesktopJavaHost::ConfigureFromSettings() {
    auto host = Host();
    if (!host) return;  // not the desktop host
    // The reset has to come before both assets are sent. A missing file just skips its own step.
    host.value.CallStatic("reset");
    const std::filesystem::path settings = AssetFile(kSettingsAddress);
    if (auto text = eng::Files::ReadText(settings)) Apply(host.value, *text, settings.string());
    const std::filesystem::path remote = AssetFile(kRemoteConfigAddress);
    if (auto text = eng::Files::ReadText(remote)) host.value.CallStatic("setRemoteConfig", *text);
}

}  // namespace Vorlix
