#pragma once
// A looping scale pulse for a highlighted control: from the scale the object was made with to
// `target` and back, forever, while the component is enabled.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class ScaleSelf : public eng::Component {
public:
    eng::Vec3 target{1.1f, 1.1f, 1.1f};
    float duration = 1.5f;
    eng::LoopType loopType = eng::LoopType::Yoyo;
    eng::Ease ease = eng::Ease::Flash;
    bool autoPlay = true;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Tween tween;
    eng::Vec3 originalScale{1, 1, 1};
    bool playing = false;
};
