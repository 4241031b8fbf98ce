/*
 * Shows the lost-connection screen and switches it between two states, one for waiting on the
 * player and one for a running reconnect countdown. The retry button only asks the bound reconnect
 * service to act; the display changes when countdown events come back over the bus. Children are
 * looked up once at creation, and a missing one leaves its reference empty, so later updates pass
 * over it.
 */
#include "screens/U_NetError.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/EventTracker.h"
#include "platform/M_Sdk.h"
#include "screens/INetworkRetry.h"

#include <string>

namespace {

eng::Transform* FindChild(const eng::Transform& from, const char* path) {
    eng::Transform* found = from.Find(path);
    if (!found) Debugger::LogError(std::string("U_NetError: child '") + path + "' missing, that display is skipped");
    return found;
}

}  // namespace

void U_NetError::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = FindChild(transform(), "root")) {
        animPanel = dynamic_cast<eng::RectTransform*>(root);
        if (eng::Transform* t = FindChild(*root, "state1")) state1 = &t->gameObject();
        if (eng::Transform* t = FindChild(*root, "state2")) state2 = &t->gameObject();
        if (eng::Transform* t = FindChild(*root, "state2/timecount")) {
            timecount = t->gameObject().GetComponent<eng::Text>();
            if (!timecount) Debugger::LogError("U_NetError: child 'root/state2/timecount' has no text, the countdown is not shown");
        }
    }
    // Reported from Awake, so it counts once per created screen and not once per opening.
    DicItems items;
    items.Set("network", std::string("network_appear"));
    M_Sdk::Track("res", items);
    EventTracker::Track(EventTracker::network, "network_appear");
}

void U_NetError::OnEnable() {
    BaseUI::OnEnable();
    EventBus::Instance().AddListener(Events::OnReconnectNetWorkTimer, this, &U_NetError::OnReconnectNetWorkTimer);
}

void U_NetError::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_NetError::OnReconnectNetWorkTimer(int seconds) {
    Debugger::Log("OnReconnectNetWorkTimer_Event==" + std::to_string(seconds));
    // A countdown under way shows itself, so a retry after the first one ran out shows its count.
    const bool counting = seconds > 0;
    // With 3 seconds left, state2 shows and reads "3"; at 0 state1 returns, and the "0" is written
    // to a text inside the hidden state2.
    if (eng::GameObject* g = state1.Get()) g->SetActive(!counting);
    if (eng::GameObject* g = state2.Get()) g->SetActive(counting);
    if (eng::Text* t = timecount.Get()) t->SetText(std::to_string(seconds));
}

void U_NetError::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name != "btn1") return;
    // The screen does not close itself here, and with no service bound the press leaves it as it
    // was.
    if (INetworkRetry* retry = INetworkRetry::Get())
        retry->OnNetworkLost();
    else
        Debugger::LogWarning("U_NetError: no reconnect bound, the retry does nothing");
}
