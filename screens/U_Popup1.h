#pragma once
// Watch a rewarded advert for coins; the store opens it on layer Mid when coins run short.
// "btn1" closes it; "btn2" plays the advert and pays `ComConstant.rewardCoin` on success.

#include "core/BaseUI.h"

class U_Popup1 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup1";

    void Awake() override;

protected:
    void OnButtonClick(const std::string& name) override;
};
