#pragma once
// The boss-fight guide shown once at the first boss run: one page; the run stays paused until
// continueButton, then resumes after the resume countdown.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

namespace eng {
class Button;
}

class U_Popup7_1 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup7_1";

    eng::Ref<eng::Button> continueButton;

    void Awake() override;
    void Open(const UIArgs& args) override;

    void OnContinue();

private:
    bool closed = false;
};
