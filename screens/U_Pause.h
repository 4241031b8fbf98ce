#pragma once
// The pause screen of a run: music, sound, control mode and mirrored controls, resume, restart
// and home. The game manager also opens it on return from the background, to show an interstitial
// after a remote delay. It opens at time scale 0, so its delays run on real time.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"
#include "screens/IDelayedInterstitial.h"
#include "screens/MenuSwitches.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
class InputField;
}  // namespace eng

class U_Pause : public BaseUI, public IDelayedInterstitial {
public:
    static constexpr const char* UIAddress = "U_Pause";

    eng::Ref<eng::GameObject> inter_DisableClick;
    float leftPos = 80.f;
    eng::Ref<eng::GameObject> debugObj;
    eng::Ref<eng::InputField> InputField0, InputField1, InputField2, InputField3, InputField4, InputField5;
    eng::Ref<eng::GameObject> leftRedDot, rightRedDot;
    // Passed as the first open argument; run once on resume.
    std::function<void()> resumeAction;

    void Open(const UIArgs& args) override;
    void RefreshView() override;

    // Blocks clicks, then after the remote delay shows the "inout" interstitial; when it closes the
    // run resumes and the screen closes.
    void ShowInterstitialDelayed() override;

protected:
    void CollectControls() override;
    void OnButtonClick(const std::string& name) override;

private:
    MenuSwitches switches;
};
