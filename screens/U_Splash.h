#pragma once
// The first scene's progress bar: shows the start-up progress the steps and the game manager
// raise on the event bus until the main menu is shown. A plain scene component, not a screen.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

class U_ProgressBar;

class U_Splash : public eng::Component {
public:
    // On the child "LProgressBar", found at creation.
    eng::Ref<U_ProgressBar> progressBar;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnProgress(float value);
    void OnProgressText(const std::string& text);
    // Always ends at a full bar, whatever value came last.
    void OnProgressComplete();
};
