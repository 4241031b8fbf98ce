#pragma once
// A slider with a caption: the loading screen's bar and the splash's. The caption and the
// description line may be absent from a template.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

class U_ProgressBar : public eng::Component {
public:
    static constexpr float kTweenTime = 0.15f;

    eng::Ref<eng::Slider> progress;
    eng::Ref<eng::Text> txt1;
    // Written by the template only.
    eng::Ref<eng::Text> txtDesc;

    void Awake() override;
    void OnDestroy() override;

    // animate: the slider moves to the value in kTweenTime; else it is set at once.
    void SetValue(float value, bool animate);
    void ResetValue();
    void SetText(const std::string& text);

private:
    eng::Tween tween;
};
