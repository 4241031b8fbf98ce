/*
 * Drives a slider to a value at once or through a tween, whose handle is kept so that a newer
 * value or the component's destruction can stop it.
 */
#include "screens/U_ProgressBar.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

void U_ProgressBar::Awake() {
    if (!progress) Debugger::LogError("U_ProgressBar on '" + gameObject().name() + "': child 'progress' missing, the bar is not shown");
}

// The tween's callbacks hold a bare slider pointer, so a move must not outlive the bar.
void U_ProgressBar::OnDestroy() { tween.Kill(); }

void U_ProgressBar::SetValue(float value, bool animate) {
    eng::Slider* slider = progress.Get();
    if (!slider) return;
    // A new value replaces a move still under way, so the last one asked for wins.
    tween.Kill();
    if (!animate) {
        slider->SetValue(value);
        return;
    }
    tween = eng::Tween::To<float>(
        slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, value, kTweenTime);
}

// Goes through SetValue, so it also stops a move under way.
void U_ProgressBar::ResetValue() { SetValue(0, false); }

void U_ProgressBar::SetText(const std::string& text) {
    if (eng::Text* caption = txt1.Get()) caption->SetText(text);
}
