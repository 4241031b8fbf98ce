#pragma once
// The police-chase guide shown once at the first time-trial run: two pages, the run paused
// between. The first press of continueButton turns the page, the second closes it and resumes.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <string>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class U_Popup7 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup7";

    eng::Ref<eng::Button> continueButton;
    eng::Ref<eng::GameObject> img1;
    eng::Ref<eng::GameObject> img2;
    int pressCount = 0;

    void Awake() override;
    void Open(const UIArgs& args) override;

    void OnContinue();

private:
    void ShowHudPauseButton();

    eng::Ref<eng::Text> description;
    bool closed = false;
};
