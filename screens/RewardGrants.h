#pragma once
// What the reward popups and the sign-in share: the child look-ups that log a missing child once
// and skip its display, and granting a bike at most once.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>
#include <string_view>

struct D_Player;

namespace RewardGrants {

// The child at path below from, or null after one error line naming screen and path.
eng::Transform* FindChild(const eng::Transform& from, std::string_view path, std::string_view screen);

void LogMissingComponent(std::string_view path, std::string_view screen);

template <class T>
T* FindChildComponent(const eng::Transform& from, std::string_view path, std::string_view screen) {
    eng::Transform* t = FindChild(from, path, screen);
    if (!t) return nullptr;
    T* c = t->gameObject().GetComponent<T>();
    if (!c) LogMissingComponent(path, screen);
    return c;
}

void SetActive(eng::GameObject* object, bool active);

// The loaded PLAYER record, or null after an error line naming who asked.
D_Player* Player(std::string_view who);

// Appends bike id with its table defaults (colour, wheel pick) and saves "PLAYER" unless the
// player owns it already; true when it was added.
bool GrantBikeOnce(int motoId);

}  // namespace RewardGrants
