#pragma once
// Installs the engine modules above the core on an engine: their frame hooks and their component
// types. The executable and the test harness both call it right after making the engine.

namespace eng {
class Engine;
void InstallEngineModules(Engine& engine);
}  // namespace eng
