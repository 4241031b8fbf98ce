/*
 * Turns the argument list into an Options value in one pass from left to right. Flags set a field
 * directly, while options with a value go through two local helpers that step the shared index, so
 * the loop never sees a value as an option. The first bad argument ends the pass with a message in
 * the error string, and fields set before it keep their new values. One check across options runs
 * after the loop, so the order of the arguments does not matter to it.
 */
#include "engine/app/Options.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <fmt/format.h>

namespace eng {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars takes no leading spaces and no plus sign, and for an unsigned type no minus sign
    // either. It stops at the first character that does not fit.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end test refuses trailing text: "60fps" parses as 60 but stops at the "f", so it fails.
    // Empty text fails through the error code.
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

std::string Options::Usage() {
    return "Usage: lanesplit [options]\n"
           "  --headless          no window: null renderer and audio\n"
           "  --offscreen         render with OpenGL without a window (for screenshots)\n"
           "  --frames N          stop after N frames\n"
           "  --shot FILE.png     write the last frame to a PNG file\n"
           "  --data-dir DIR      folder for saved preferences (default $XDG_DATA_HOME/lanesplit)\n"
           "  --seed N            seed of the random source\n"
           "  --lang CODE         text language: US, BR, TR, ES or IN (default: the device's)\n"
           "  --channel N         store/ads channel number\n"
           "  --autoplay          the auto-ride agent rides\n"
           "  --width W           window width (default 1280)\n"
           "  --height H          window height (default 720)\n"
           "  --fullscreen        fullscreen window\n"
           "  --no-vsync          do not wait for vertical sync\n"
           "  --fps N             target frame rate (default 60)\n"
           "  --scene ADDRESS     first scene (default Boot)\n"
           "  --audio-out FILE    render the sound mix into a WAV file\n"
           "  --asset-root DIR    also look for assets in DIR (after assets/)\n"
           "  --debug-overlay     show the debug overlay (F3) from the start\n"
           "  --help              this list\n";
}

// Help only sets a flag and parsing goes on, so a bad option after --help still makes the call
// fail.
bool Options::Parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index. The next argument is taken as it stands, even if it
            // starts with dashes.
            out = args[++i];
            return true;
        };
        auto number = [&](auto& out, long long min, long long max) {
            // Never wider than the field the value is stored in.
            using Field = std::remove_reference_t<decltype(out)>;
            min = std::max<long long>(min, std::numeric_limits<Field>::min());
            max = std::min<long long>(max, std::numeric_limits<Field>::max());
            std::string text;
            if (!value(text)) return false;
            // Parsed as long long first, so that 20000 for --width reaches the range test and is
            // refused with the limits 64 to 16384 in the message. The field is written only on
            // success.
            long long v = 0;
            if (!ParseNumber(text, v) || v < min || v > max) {
                error = fmt::format("{} needs a whole number from {} to {}, not '{}'", a, min, max, text);
                return false;
            }
            out = static_cast<Field>(v);
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--frames") {
            if (!number(o.frames, 0, std::numeric_limits<int>::max())) return false;
        } else if (a == "--shot") {
            if (!value(o.shot)) return false;
            // An empty name is no error: the field stays empty, which also skips the check for
            // --frames at the end.
            if (o.shot.empty()) Log::Warning("App", "--shot was given an empty file name; no shot is written");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--seed") {
            std::string text;
            // The seed may use the full unsigned 64-bit range, which the long long in the number
            // helper could not hold, so it is parsed here.
            uint64_t s = 0;
            if (!value(text)) return false;
            if (!ParseNumber(text, s)) {
                error = "--seed needs a whole number, not '" + text + "'";
                return false;
            }
            o.seed = s;
        } else if (a == "--lang") {
            if (!value(o.lang)) return false;
        } else if (a == "--channel") {
            // The optional has no numeric limits of its own for the helper to use, so a plain int
            // takes the value first.
            int c = 0;
            if (!number(c, 0, 1000000)) return false;
            o.channel = c;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--width") {
            if (!number(o.width, 64, 16384)) return false;
        } else if (a == "--height") {
            if (!number(o.height, 64, 16384)) return false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--no-vsync") {
            o.vsync = false;
        } else if (a == "--fps") {
            if (!number(o.targetFps, 1, 1000)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--audio-out") {
            if (!value(o.audioOut)) return false;
        } else if (a == "--asset-root") {
            std::string dir;
            if (!value(dir)) return false;
            // With an error code the folder test reports trouble as false instead of throwing. The
            // folder is added in either case, after a warning.
            std::error_code ec;
            if (!std::filesystem::is_directory(dir, ec))
                Log::Warning("App", "--asset-root '{}' is not a folder; no asset is found there", dir);
            o.assetRoots.push_back(dir);
        } else if (a == "--debug-overlay") {
            o.debugOverlay = true;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    // The default of -1 fails here as well as an explicit 0, since neither run has a known last
    // frame.
    if (!o.shot.empty() && o.frames < 1) {
        error = "--shot needs --frames N (the shot is of the last frame)";
        return false;
    }
    return true;
}

}  // namespace eng
