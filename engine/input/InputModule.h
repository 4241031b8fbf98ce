#pragma once
// Start-up registration of the input module: it installs the per-frame input update in the
// current engine's poll phase (after the window's events). Calling it again replaces the update.

namespace eng {

class ComponentRegistry;

void RegisterInput(ComponentRegistry& registry);

}  // namespace eng
