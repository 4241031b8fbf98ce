#pragma once
// Child look-ups shared by the in-run popups: a child the template lacks is one error line naming
// the screen and the child, and the display it feeds is skipped.

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <string_view>

namespace PopupChildren {

inline void LogMissing(std::string_view screen, std::string_view child) {
    Debugger::LogError(fmt::format("{}: child '{}' missing, that display is skipped", screen, child));
}

inline eng::Transform* Find(const eng::Transform& from, std::string_view screen, std::string_view path) {
    eng::Transform* found = from.Find(path);
    if (!found) LogMissing(screen, path);
    return found;
}

inline eng::GameObject* FindObject(const eng::Transform& from, std::string_view screen, std::string_view path) {
    eng::Transform* found = Find(from, screen, path);
    return found ? &found->gameObject() : nullptr;
}

inline void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* g = object.Get()) g->SetActive(active);
}

}  // namespace PopupChildren
