#pragma once
// The platform layer's own toast: one short text in the middle of the screen for a given time of
// real time (it goes on while the game is paused), drawn with the immediate-mode GUI so it needs
// no screen template. A new toast replaces the one on screen. OnGUI draws it and must be called
// inside a GUI frame; everything else works without one.

#include "platform/ToastLayout.h"

#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace Vorlix {

class ToastGUI : public eng::Component {
public:
    static constexpr const std::array<int, 8>& FontSizeOptions = ToastLayout::kFontSizeOptions;

    // The single toast, on an object "VORLIX_TOAST_GUI" kept across scene loads.
    static ToastGUI& Instance();
    // Null until the first Instance().
    static ToastGUI* Existing();

    // Answers the toast's number.
    int ShowToast(const std::string& content, float duration);
    void Build() {}

    void Update() override;
    // Adds one frame's real time. The first frame after ShowToast does not count, so every toast
    // reaches the screen at least once.
    void Tick(float unscaledDeltaTime);
    void OnGUI();

    // How text is measured; empty goes back to the GUI font (or an estimate outside a GUI frame).
    static void SetMeasure(ToastLayout::Measure measure);

    int PopUpID = 0;
    ScreenRect RectBg;
    ScreenRect RectLabel;
    bool IsPlaying = false;
    float PlayingTime = 0;
    float Duration = 0;
    std::string TxtContent;
    int FontSize() const { return layout.fontSize; }

private:
    void Layout(float screenWidth, float screenHeight);

    ToastLayout layout;
    eng::Vec2 layoutScreen{0, 0};
    bool measuredWithGui = false;
    bool skipNextTick = false;
};

}  // namespace Vorlix
