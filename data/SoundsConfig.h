#pragma once
// The sounds list: every clip of the game by name, with the address of its WAV, whether it is
// meant to loop, its mix level and its kind ("effect" or "music"). AudioManager registers each
// clip under its name.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SoundsConfig {
public:
    struct Sound {
        std::string name;
        std::string address;
        bool loop = false;
        float volume = 1.0f;
        std::string kind = "effect";
    };

    static constexpr const char* kAddress = "config/SoundList";

    std::vector<Sound> sounds;

    // Rows without a name or address, and repeated names, are skipped with a log line naming
    // source; a list that is not an array gives an empty config.
    static SoundsConfig FromJson(const nlohmann::json& list, std::string_view source);
    // Loads the list now through the engine's asset store; empty (logged) when it cannot.
    static SoundsConfig Load(std::string_view address = kAddress);
    // The asset store's loader.
    static std::shared_ptr<SoundsConfig> LoadFile(const std::filesystem::path& path, std::string& error);

    const Sound* Find(std::string_view name) const;
};
