#include "screens/U_Popup1.h"

#include "core/AudioManager.h"
#include "data/ComConstant.h"
#include "data/D_Player.h"
#include "data/M_Excel.h"
#include "engine/ui/RectTransform.h"
#include "platform/M_Sdk.h"
#include "screens/RewardGrants.h"

void U_Popup1::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = RewardGrants::FindChild(transform(), "root", UIAddress)) animPanel = dynamic_cast<eng::RectTransform*>(root);
}

void U_Popup1::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name == "btn1") {
        Close(true);
    } else if (name == "btn2") {
        eng::Ref<U_Popup1> self(this);
        M_Sdk::Instance().ShowRewardedVideo(
            [self](bool success) {
                // A failed or skipped video grants nothing and leaves the offer open; a watched one
                // pays even when the popup went meanwhile.
                if (!success) return;
                if (D_Player* player = RewardGrants::Player(UIAddress))
                    player->AddCoin(M_Excel::comConstant ? M_Excel::comConstant->rewardCoin : ComConstant().rewardCoin);
                if (U_Popup1* popup = self.Get()) popup->Close(true);
            },
            "");
    }
}
