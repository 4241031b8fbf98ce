#pragma once
// The settings screen of the menus: the pause screen's switches, and a render-resolution slider
// while the verbose log mode is on. The game manager also opens it on return from the background
// outside a run, to show an interstitial after a remote delay.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"
#include "screens/IDelayedInterstitial.h"
#include "screens/MenuSwitches.h"

#include <string>

namespace eng {
class GameObject;
class Slider;
}  // namespace eng

class U_Setting : public BaseUI, public IDelayedInterstitial {
public:
    static constexpr const char* UIAddress = "U_Setting";

    struct Resolution {
        int width = 0;
        int height = 0;
    };

    eng::Ref<eng::GameObject> inter_DisableClick;
    float leftPos = 104.6f;
    eng::Ref<eng::GameObject> leftRedDot, rightRedDot;
    // The display's resolution when the screen was created.
    Resolution nativeResolution;
    eng::Ref<eng::Slider> debug_slider;

    void Open(const UIArgs& args) override;
    void RefreshView() override;

    void ShowInterstitialDelayed() override;
    // Bound to debug_slider: 1..6 maps to a render scale of 0.5..1.0.
    void OnValueChangedSlider(float value);

protected:
    void CollectControls() override;
    void OnButtonClick(const std::string& name) override;

private:
    MenuSwitches switches;
};
