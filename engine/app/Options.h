#pragma once
// Command-line options of the lanesplit executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Options {
    bool headless = false;    // no window, null renderer and audio
    bool offscreen = false;   // real GL without a window (screenshots)
    int frames = -1;          // stop after this many frames; -1 runs until quit
    std::string shot;         // PNG written after the last frame
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string lang;
    std::optional<int> channel;
    bool autoplay = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int targetFps = 60;
    std::string scene;        // first scene address (default "Boot")
    std::string audioOut;     // WAV file the mix is rendered into
    std::vector<std::string> assetRoots;  // extra folders searched for assets after assets/
    bool debugOverlay = false;            // start with the F3 overlay shown
    bool help = false;

    // Parses argv; false with a message for unknown options or bad values.
    static bool Parse(const std::vector<std::string>& args, Options& out, std::string& error);
    static std::string Usage();
};

}  // namespace eng
