#include "core/GameStarter.h"

#include "core/Analysis.h"
#include "core/Trel_GM.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <clocale>
#include <locale>

void GameStarter::Awake() {
    eng::Log::Info("GameStarter", "++[GameStarter]++");
    Tr = &transform();
    transform().SetPosition({0, 0, 0});
    if (initialised) return;
    initialised = true;
    gameObject().SetName("GameStarter");
    // Numbers are written and read with a decimal point whatever the device language.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    if (!Trel_GM::HasInstance()) {
        eng::GameObject* object = eng::GameObject::Create("Trel_GM");
        // The frame-rate meter the run controller reads; the manager picks it up as it wakes.
        object->AddComponent<Analysis>();
        object->AddComponent<Trel_GM>();
    }
    eng::Engine::Current().Scenes().DontDestroyOnLoad(&gameObject());
}
