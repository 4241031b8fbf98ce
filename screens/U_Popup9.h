#pragma once
// The control-mode choice at the first run start: buttons or tilt. It holds the game at time
// scale 0 from opening until "continue".

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class U_Popup9 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup9";
    static constexpr const char* kSelectedColor = "#F12B30";

    eng::Ref<eng::Button> leftButton;
    eng::Ref<eng::GameObject> leftButtonSelectFlag;
    eng::Ref<eng::Text> leftButtonText;
    eng::Ref<eng::Button> rightButton;
    eng::Ref<eng::GameObject> rightButtonSelectFlag;
    eng::Ref<eng::Text> rightButtonText;
    eng::Ref<eng::Text> desText;
    eng::Ref<eng::Button> continueButton;
    bool tiltChosen = false;
    // Runs after the popup has closed; args[0] of Open when it is a std::function<void()>.
    std::function<void()> onClosed;

    void Awake() override;
    void Open(const UIArgs& args) override;
    void Close(bool destroy) override;

private:
    void ChooseButtons();
    void ChooseTilt();
    void Continue();
    void Refresh();
};
