#pragma once
// The result of a time-trial run: caught by the police (a fine off the run's police coins) or
// crashed first, the coins paid, and the way on (another time trial, or home).

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <string>

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class U_SettlementPolice : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SettlementPolice";

    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> policeDes;
    eng::Ref<eng::GameObject> fines;
    eng::Ref<eng::Button> continueButton;
    eng::Ref<eng::Button> homeButton;
    eng::Ref<eng::Text> coinBarText;
    eng::Ref<eng::Text> finesText;

    // The fine of this opening (0 when not caught).
    int fine = 0;

    void Awake() override;
    // args[0] bool caught.
    void Open(const UIArgs& args) override;

    void ContinueTimeTrial();
    void GoHome();
    void ShowFinesGuide();

private:
    bool leaving = false;
};
