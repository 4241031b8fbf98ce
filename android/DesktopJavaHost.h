#pragma once
// The simulated Java host of desktop runs: play scripts it from the settings asset
// "config/DesktopSdkHost" (everything succeeds without one), and its remote configuration is the
// text of "config/DesktopRemoteConfig" ("{}" without one). On a phone the host class is absent
// and nothing happens.

#include "engine/java/JavaClass.h"

#include <string>

namespace Vorlix {

class DesktopJavaHost {
public:
    static constexpr const char* kClassName = "com.lanesplit.eng.DesktopHost";
    static constexpr const char* kSettingsAddress = "config/DesktopSdkHost";
    static constexpr const char* kRemoteConfigAddress = "config/DesktopRemoteConfig";

    // The host class; an error result off desktop.
    static eng::JavaResult<eng::JavaClass> Host();
    // Resets the host, then applies the settings asset and the remote configuration asset.
    static void ConfigureFromSettings();
    // Applies {"outcomes": {method: outcome}, "packs": {packName: folder}}; false with one error
    // line naming the key when the text does not fit.
    static bool Apply(const eng::JavaClass& host, const std::string& settingsJson, const std::string& source);
};

}  // namespace Vorlix
