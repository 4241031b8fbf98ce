#pragma once
// The main menu of the "Main" scene: starts runs (through mode selection, or a quick challenge in
// the test groups that lock it), opens the garage store, the daily sign-in, the first-purchase
// offer and the free-coin advert, and holds the popups shown once after start-up.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"
#include "screens/IStartupPopups.h"

#include <deque>
#include <string>

namespace eng {
class GameObject;
}

class U_Main : public BaseUI, public IStartupPopups {
public:
    static constexpr const char* UIAddress = "U_Main";

    // Today's sign-in reward can still be claimed.
    bool signInPending = false;
    // Start-up popups still to show: 1 the first-purchase offer, 2 the daily sign-in.
    std::deque<int> popupQueue;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Open(const UIArgs& args) override;

    // Queues the start-up popups; the game manager calls it once the menu scene has loaded.
    void EnqueueStartupPopups() override;
    // Shows the next queued popup, if any (one per call).
    void ShowNextPopup() override;
    // The quick challenge's run selection by test group (GameStateData), without loading anything.
    static void FillQuickChallenge();

protected:
    void OnButtonClick(const std::string& name) override;

private:
    void OpenModeSelection();
    void StartQuickChallenge();
    void OnPayBuy(bool ok);
    void OnPop4Closed();

    eng::Ref<eng::GameObject> signInRedDot;
};
