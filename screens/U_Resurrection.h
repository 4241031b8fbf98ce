#pragma once
// The revive offer the HUD opens after a crash: one gem ("yesBtn") or a rewarded advert
// ("yesAdBtn") buys the rider back, "noBtn" or the 10 s countdown running out ends the run. Each
// offer ends with exactly one SceneGameCtrol::OnRevive; a revive counts one used life. The
// countdown runs on scaled time, so it stands still while the game is paused.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <string>

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

class U_Resurrection : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Resurrection";
    static constexpr float kTotalSeconds = 10;
    // Anchored x the side panels slide between, and how long they take (real time).
    static constexpr float kSidePanelX = 250;
    static constexpr float kSidePanelTime = 0.2f;
    static constexpr float kBgFadeTime = 0.25f;

    eng::Ref<eng::Text> countdown;
    eng::Ref<eng::RectTransform> leftBG;
    eng::Ref<eng::RectTransform> rightBG;
    float totalSeconds = kTotalSeconds;
    float remainingSeconds = 0;
    // True while the offer is live: from Open until its one OnRevive.
    bool counting = false;

    void Awake() override;
    void Open(const UIArgs& args) override;
    void Update() override;

    // The rewarded advert's answer; dropped once the offer has ended.
    void OnAdResult(bool success);

protected:
    void OnButtonClick(const std::string& name) override;
    void KillTweens() override;

private:
    // Ends the offer: one OnRevive, then the screen closes for good.
    void Finish(bool revive);
    void ShowSeconds(int seconds);

    eng::Ref<eng::Image> bg;
    int shownSeconds = -1;
};
