#pragma once
// The switches the pause and settings screens share: music, sound, control mode and mirrored
// controls, and the view of those buttons. Each screen owns one and hands it its template's
// objects at creation.

#include "engine/scene/Ref.h"

#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class MenuSwitches {
public:
    eng::Ref<eng::Transform> musicBtn, soundBtn, reverseBtn, nModeBtn, gModeBtn;
    eng::Ref<eng::GameObject> leftRedDot, rightRedDot;
    float leftPos = 80.f;

    // Looks the five buttons up under root by name; a missing one is logged and skipped.
    void Collect(const eng::Transform& root, const char* screen);
    // Handles one of the five switch buttons; false for any other name. "reverseBtn" broadcasts
    // "OnGameCtrl_Event" when broadcastReverse is set.
    bool Handle(const std::string& name, bool broadcastReverse = true);
    void Refresh() const;
};
