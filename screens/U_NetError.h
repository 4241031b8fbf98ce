#pragma once
// The screen the game manager opens on layer Bot while the network is gone: it shows the
// reconnect countdown ("state2") or, once a countdown has run out, the retry message ("state1");
// "btn1" starts a new countdown.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class U_NetError : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_NetError";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Seconds left of the game manager's reconnect countdown.
    void OnReconnectNetWorkTimer(int seconds);

protected:
    void OnButtonClick(const std::string& name) override;

private:
    eng::Ref<eng::GameObject> state1;
    eng::Ref<eng::GameObject> state2;
    eng::Ref<eng::Text> timecount;
};
