#pragma once
// Registers every component type of the game's folders with the engine, once at start-up.

namespace eng {
class Engine;
}

namespace game {
void RegisterGame(eng::Engine& engine);
}
