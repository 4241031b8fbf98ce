#pragma once
// The result of a boss fight: the win or failure look with its stamp, the coin reward, and the way
// on (home, or another fight).

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class U_SettlementBoss : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SettlementBoss";
    static constexpr float kStampDelay = 1.0f;
    static constexpr float kStampTime = 0.4f;
    static constexpr float kStampStartScale = 6.0f;

    eng::Ref<eng::GameObject> winRoot;
    eng::Ref<eng::GameObject> failRoot;
    eng::Ref<eng::Image> winStamp;
    eng::Ref<eng::Image> failStamp;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::Button> leftButton;
    eng::Ref<eng::Button> rightButton;

    void Awake() override;
    // args[0] bool won, args[1] int coin reward.
    void Open(const UIArgs& args) override;
    void Close(bool destroy) override;

    void OnLeftButton();
    void OnRightButton();

protected:
    void KillTweens() override;

private:
    void PlayStamp(eng::Image& stamp);
    void KillStampTweens();
    void HideRoots();

    eng::Tween stampScale;
    std::vector<eng::Tween> stampFades;
    bool leaving = false;
};
