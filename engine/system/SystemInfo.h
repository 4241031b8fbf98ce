#pragma once
// What the device says about itself: memory, language and country, and where our data lives.
// Each answer can be overridden, for tests and for the command line (--lang, --data-dir).

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class SystemInfo {
public:
    // Total physical memory in MiB (0 when the system will not say).
    static int DeviceMemoryMB();
    static void SetDeviceMemoryMB(std::optional<int> mb);

    // From LC_ALL, LC_MESSAGES or LANG ("en_US.UTF-8" -> "en" and "US"); "en" / "US" when unset.
    static std::string Language();
    static std::string Country();
    static void SetLanguage(std::optional<std::string> language);
    static void SetCountry(std::optional<std::string> country);

    // $XDG_DATA_HOME/lanesplit or ~/.local/share/lanesplit, created when first asked for.
    static std::filesystem::path DataFolder();
    // An empty path goes back to the default.
    static void SetDataFolder(std::filesystem::path folder);

    // Drops every override.
    static void ResetToSystem();
};

}  // namespace eng
