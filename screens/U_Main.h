#pragma once
// The main menu of the "Main" scene: starts runs (through mode selection, or a quick challenge in
// the test groups that lock it), opens the garage store, the daily sign-in, the first-purchase
// offer and the free-coin advert, and holds the popups shown once after start-up.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <deque>
#include <string>

namespace eng {
class GameObject;
}

class U_Main : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Main";

    // Today's sign-in reward can still be claimed.
    bool signInPending = false;
    // Start-up popups still to show: 1 the first-purchase offer, 2 the daily sign-in.
    std::deque<int> popupQueue;

    void OnEnable() override;
    void OnDisable() override;
    void Open(const UIArgs& args) override;

    // Queues the start-up popups; the game manager calls it once the menu scene has loaded.
    void EnqueueStartupPopups();
    // Shows the next queued popup, if any (one per call).
    void ShowNextPopup();

protected:
    void OnButtonClick(const std::string& name) override;

private:
    void OpenModeSelection();
    void StartQuickChallenge();
    void OnPayBuy(bool ok);
    void OnPop4Closed();

    eng::Ref<eng::GameObject> signInRedDot;
};
