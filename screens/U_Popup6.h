#pragma once
// Describes each newly unlocked mode once (endless, time trial, boss, in that order); its
// button steps to the next pending mode and closes when none is left.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

class U_Popup6 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup6";

    eng::Ref<eng::Text> descriptionText;
    // Children: 0 endless, 1 time trial, 2 boss.
    eng::Ref<eng::Transform> modeImageRoot;
    // The last animation played was the in-animation.
    bool inAnimationDone = false;

    void Awake() override;
    void Open(const UIArgs& args) override;

    // Marks the first pending mode shown, saves "PLAYER" and shows its picture and text.
    void ShowNextMode();
    // True when a mode is unlocked whose description has not been shown.
    bool HasPendingMode() const;

protected:
    void PlayAnimation(bool isIn, std::function<void()> onDone) override;
    void OnButtonClick(const std::string& name) override;

private:
    eng::Ref<eng::GameObject> btn1;
};
