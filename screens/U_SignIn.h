#pragma once
// The seven-day sign-in: each calendar day the next day of the cycle can be claimed; missed days
// keep the cycle, and the claim after the seventh day starts a new one.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace eng {
class RectTransform;
}

// One day's reward, set in the screen template.
struct SignInItemData {
    // 0 coins, 1 gems, 2 motorbike.
    int state = 0;
    // Coins or gems; shown on the day's tile also for the bike.
    int num = 0;
};

class U_SignIn : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SignIn";
    static constexpr int kDays = 7;
    static constexpr int kRewardBikeId = 7;

    // Day tiles, each with "get", "currentGet" and the text "reward"; the template sets seven of
    // each list.
    std::vector<eng::Ref<eng::RectTransform>> items;
    std::vector<SignInItemData> signInItemData;
    int lastClaimedIndex = -1;
    int64_t lastClaimStamp = 0;
    int todayIndex = 0;
    bool canClaim = false;

    void Awake() override;
    void Open(const UIArgs& args) override;
    void RefreshView() override { Refresh(); }

    void Refresh();
    void OnItemClick(const std::string& name);
    void ClaimToday();
    void ShowItems();
    void MarkToday();
    void SaveClaim();

protected:
    void OnButtonClick(const std::string& name) override;
};
