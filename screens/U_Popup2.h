#pragma once
// Watch a rewarded advert for coins or gems (args[0]: 1 gems, anything else coins); opened on
// layer Mid by the top bar's "+" buttons and the store's upgrade shortage.

#include "core/BaseUI.h"

class U_Popup2 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup2";

    // 1 gems, other values coins.
    int rewardKind = 0;

    void Awake() override;
    void Open(const UIArgs& args) override;

protected:
    void OnButtonClick(const std::string& name) override;
};
