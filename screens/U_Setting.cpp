/*
 * Passes the clicks of the settings screen to the shared MenuSwitches, scales the 3D rendering
 * from a debug slider, and closes itself when a delayed interstitial reports back.
 */
#include "screens/U_Setting.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "platform/VorlixSdk.h"
#include "screens/DelayedInterstitial.h"

#include <algorithm>
#include <string>

void U_Setting::CollectControls() {
    BaseUI::CollectControls();
    switches.Collect(transform(), "U_Setting");
    switches.leftRedDot = leftRedDot;
    switches.rightRedDot = rightRedDot;
    switches.leftPos = leftPos;
    // The base size for the width that the slider handler logs.
    nativeResolution = {eng::Screen::width(), eng::Screen::height()};
    if (eng::Slider* slider = debug_slider.Get()) {
        // Outside log mode the slider is hidden, though its listener is still added.
        slider->gameObject().SetActive(Vorlix::VorlixSdk::LOG_MODE);
        eng::Ref<U_Setting> self(this);
        slider->onValueChanged.AddListener([self](float v) {
            if (U_Setting* screen = self.Get()) screen->OnValueChangedSlider(v);
        });
    }
}

void U_Setting::Open(const UIArgs& args) {
    BaseUI::Open(args);
    RefreshView();
}

void U_Setting::RefreshView() { switches.Refresh(); }

void U_Setting::ShowInterstitialDelayed() {
    eng::Ref<U_Setting> self(this);
    DelayedInterstitial::Start(*this, inter_DisableClick.Get(), [self] {
        // The screen may already be gone when the callback comes, hence the check.
        if (U_Setting* screen = self.Get()) screen->Close(true);
    });
}

void U_Setting::OnValueChangedSlider(float value) {
    // Values below 1 give 0.5 and values above 6 count as 6. For example, 3.5 gives 0.5 + 0.5 *
    // 2.5 / 5 = 0.75.
    const float scale = value < 1.f ? 0.5f : 0.5f + 0.5f * (std::min(value, 6.f) - 1.f) / 5.f;
    const int width = int(float(nativeResolution.width) * scale);
    const int height = int(float(nativeResolution.height) * scale);
    // Only the 3D view is drawn smaller; the display mode and the canvas stay as they are.
    eng::Screen::SetRenderScale(scale);
    (void)height;
    Debugger::Log("在真机/Build中 - 分辨率完全生效" + std::to_string(width));
}

void U_Setting::OnButtonClick(const std::string& name) {
    if (name == "closeBtn")
        Close(true);
    else
        switches.Handle(name);
    AudioManager::Instance().PlayEffect("click");
    // Redrawn after the click is handled, so the switches show their new state.
    RefreshView();
}
