#pragma once
// The first-purchase offer: a discount pack for 24 hours from its first showing, the full-price
// pack afterwards. Prices come from the channel's product answer; a purchase result closes it on
// success and always frees the buy buttons for the next attempt.

#include "core/BaseUI.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class U_Popup4 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup4";

    // False while a purchase request is in flight.
    bool purchaseReady = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open(const UIArgs& args) override;

    void OnPurchaseResult(bool success);
    // Product prices arrived; only index 0 (the first-purchase pair) concerns this popup.
    void PayInfoRequest_Event(int index);
    // Restarts the 24-hour window from now.
    void RestartWindow();

protected:
    void OnButtonClick(const std::string& name) override;

private:
    eng::Routine Countdown();
    void ShowRemaining();
    void ShowDiscount(bool discount);
    void LeaveToMenu();

    eng::Ref<eng::GameObject> kk;
    eng::Ref<eng::Text> timeCount;
    eng::Ref<eng::GameObject> buyBtn_2;
    eng::Ref<eng::GameObject> buyBtn_1;
    eng::RoutineHandle countdown;
    // Milliseconds left of the discount window.
    int64_t remainingMs = 0;
};
