/*
 * Offers coins or gems for watching a rewarded video. Open reads rewardKind from the first
 * argument and shows the matching title and icon; the button click fixes the kind, and the video's
 * callback pays the player from the constants table and closes the popup if it still exists.
 */
#include "screens/U_Popup2.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/LanguageManager.h"
#include "data/ComConstant.h"
#include "data/D_Player.h"
#include "data/M_Excel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/M_Sdk.h"
#include "screens/RewardGrants.h"

namespace {

constexpr int kGems = 1;

}  // namespace

void U_Popup2::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = RewardGrants::FindChild(transform(), "root", UIAddress)) animPanel = dynamic_cast<eng::RectTransform*>(root);
}

void U_Popup2::Open(const UIArgs& args) {
    BaseUI::Open(args);
    // A reopened instance keeps the kind it was first opened with (UIManager passes no arguments).
    if (!args.empty()) {
        // any_cast needs an exact int: 1 offers gems, 0 or 7 offers coins, while a long or an enum
        // lands in the error branch and rewardKind stays as it was, 0 on a fresh popup.
        if (const int* kind = std::any_cast<int>(&args[0]))
            rewardKind = *kind;
        else
            Debugger::LogError("U_Popup2: args[0] is not an int, coins are offered");
    }
    const bool gems = rewardKind == kGems;
    const eng::Transform* root = animPanel.Get();
    if (!root) return;
    if (eng::Text* title = RewardGrants::FindChildComponent<eng::Text>(*root, "title", UIAddress))
        title->SetText(LanguageManager::Instance().GetText(gems ? "extra_1" : "extra_2"));
    if (eng::Transform* coin = RewardGrants::FindChild(*root, "coin", UIAddress)) coin->gameObject().SetActive(!gems);
    if (eng::Transform* gem = RewardGrants::FindChild(*root, "gem", UIAddress)) gem->gameObject().SetActive(gems);
}

void U_Popup2::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name == "closeBtn") {
        Close(true);
    } else if (name == "btn2") {
        eng::Ref<U_Popup2> self(this);
        // The kind is captured by value at the click, so the payment neither reads the popup,
        // which may be gone, nor follows a later change of rewardKind.
        M_Sdk::Instance().ShowRewardedVideo(
            [self, gems = rewardKind == kGems](bool success) {
                if (!success) return;
                if (D_Player* player = RewardGrants::Player(UIAddress)) {
                    // A default-built ComConstant supplies the amounts when the table is not
                    // loaded.
                    const ComConstant defaults;
                    const ComConstant& constants = M_Excel::comConstant ? *M_Excel::comConstant : defaults;
                    if (gems)
                        player->AddGem(constants.rewardGem);
                    else
                        player->AddCoin(constants.rewardCoin);
                }
                if (U_Popup2* popup = self.Get()) popup->Close(true);
            },
            "");
    }
}
