// lanesplit: the game executable.

#include "core/LanguageManager.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "game/GameRegistry.h"
#include "gameplay/DirectStart.h"
#include "engine/render/ImGuiLayer.h"
#include "platform/ToastGUI.h"
#include "platform/VorlixSdk.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::Options options;
    std::string error;
    if (!eng::Options::Parse(args, options, error)) {
        std::fprintf(stderr, "lanesplit: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(eng::Options::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.lang.empty()) {
        LanguageManager::languageOverride = LanguageManager::KnownCode(options.lang);
        if (LanguageManager::languageOverride.empty()) {
            std::fprintf(stderr, "lanesplit: --lang takes US, BR, TR, ES or IN, not '%s'\n", options.lang.c_str());
            return 2;
        }
    }
    // The command line's channel wins over the settings asset's.
    Vorlix::VorlixSdk::SetChannelOverride(options.channel);
    // The game scene needs what start-up loads: it is reached through the direct start, from an
    // empty first scene (the boot scene would start the whole game).
    const bool directStart = options.scene == DirectStart::kGameScene;
    if (directStart) options.scene = DirectStart::kFirstScene;
    eng::Application app(options);
    const bool channelGiven = options.channel.has_value();
    app.onBoot = [channelGiven, directStart](eng::Engine& engine) {
        game::RegisterGame(engine);
        if (directStart) engine.Post([] { DirectStart::Run({}); });
        // A channel named on the command line is bound on the first frame, so its start (the
        // Java side's, on channel 11) and any failure show at once.
        if (channelGiven) engine.Post([] { Vorlix::VorlixSdk::Instance(); });
        // The platform's fallback toast draws in the immediate-mode GUI frame.
        eng::ImGuiLayer::AddDrawCallback([] {
            if (Vorlix::ToastGUI* toast = Vorlix::ToastGUI::Existing()) toast->OnGUI();
        });
    };
    return app.Run();
}
