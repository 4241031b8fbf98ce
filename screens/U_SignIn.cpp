/*
 * Shows a cycle of sign-in tiles and pays the current day's reward when its tile is pressed.
 * Refresh copies the saved record into lastClaimedIndex, todayIndex and canClaim; ShowItems and
 * MarkToday draw from these, and OnItemClick and ClaimToday test them. A claim ends in SaveClaim,
 * which moves both indexes on and writes them back, so Refresh has to run before a press can
 * count.
 */
#include "screens/U_SignIn.h"

#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "data/SaveSectionNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/time/WallClock.h"
#include "platform/EventTracker.h"
#include "screens/RewardGrants.h"

#include <charconv>

namespace {

constexpr const char* kName = "U_SignIn";

eng::GameObject* TileChild(const eng::Ref<eng::RectTransform>& tile, const char* child) {
    const eng::RectTransform* t = tile.Get();
    if (!t) return nullptr;
    eng::Transform* found = RewardGrants::FindChild(*t, child, kName);
    return found ? &found->gameObject() : nullptr;
}

// Today's local midnight as unix seconds, on the game's calendar.
int64_t TodayMidnight() {
    // Zeroing the time fields keeps the date: 15:42:07 becomes 00:00:00 of the same day, so every
    // claim on one day stores the same stamp.
    eng::CivilDate today = CommonUtils::UnixToDateTime(CommonUtils::UnixNow());
    today.hour = today.minute = today.second = 0;
    return CommonUtils::DateTimeToUnix(today, 1);
}

}  // namespace

void U_SignIn::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = RewardGrants::FindChild(transform(), "root", kName)) animPanel = dynamic_cast<eng::RectTransform*>(root);
    // A short list leaves the missing days without a tile or a reward; every look-up checks.
    if (items.size() != size_t(kDays) || signInItemData.size() != size_t(kDays))
        Debugger::LogError("U_SignIn: the template sets " + std::to_string(items.size()) + " tiles and " +
                           std::to_string(signInItemData.size()) + " rewards, 7 of each expected; the missing days are skipped");
}

void U_SignIn::Open(const UIArgs& args) {
    BaseUI::Open(args);
    EventTracker::Track(EventTracker::sign, "");
    Refresh();
}

void U_SignIn::Refresh() {
    const PlayerDataStore& store = PlayerDataStore::Instance();
    if (!store.DCommon || !store.DCommon->signInData) {
        Debugger::LogError("U_SignIn: the COMMON record is not loaded, nothing can be claimed");
        canClaim = false;
        return;
    }
    const SignInData& data = *store.DCommon->signInData;
    // Both indexes count from zero, and todayIndex is one ahead: after the third claim they are 2
    // and 3, and 3 is the next tile.
    lastClaimedIndex = data.ClickSigninNum;
    lastClaimStamp = data.SignTimeStamp;
    todayIndex = data.SignNumPref;
    // A damaged record starts a new cycle on screen; the stored values stay until the next claim.
    if (lastClaimedIndex < -1 || lastClaimedIndex > kDays - 1 || todayIndex < 0 || todayIndex > kDays) {
        Debugger::LogError("U_SignIn: sign-in record out of range (ClickSigninNum " + std::to_string(lastClaimedIndex) +
                           ", SignNumPref " + std::to_string(todayIndex) + "), a new cycle is shown");
        lastClaimedIndex = -1;
    }
    // With no claim in the cycle the date is not tested, and day one can be claimed at once.
    if (lastClaimedIndex == -1) {
        todayIndex = 0;
        canClaim = true;
        ShowItems();
        MarkToday();
        return;
    }
    if (CommonUtils::IsToday(lastClaimStamp)) {
        canClaim = false;
    } else {
        // On a later day a finished cycle (6 and 7) goes back to -1 and 0, in memory only. On the
        // day of the seventh claim this is not reached, so all seven marks stay.
        if (todayIndex > kDays - 1) {
            todayIndex = 0;
            lastClaimedIndex = -1;
        }
        canClaim = true;
        MarkToday();
    }
    ShowItems();
}

void U_SignIn::ShowItems() {
    for (size_t i = 0; i < items.size(); ++i) {
        // With no claim in the cycle this hides every mark, which a reused instance needs.
        RewardGrants::SetActive(TileChild(items[i], "get"), int(i) <= lastClaimedIndex);
        eng::GameObject* reward = TileChild(items[i], "reward");
        eng::Text* text = reward ? reward->GetComponent<eng::Text>() : nullptr;
        if (text && i < signInItemData.size()) text->SetText(CommonUtils::FormatThousands(signInItemData[i].num));
    }
}

void U_SignIn::MarkToday() {
    if (!canClaim || todayIndex < 0 || size_t(todayIndex) >= items.size()) return;
    RewardGrants::SetActive(TileChild(items[size_t(todayIndex)], "currentGet"), true);
}

void U_SignIn::OnButtonClick(const std::string& name) {
    if (name == "closeBtn") {
        Close(true);
        return;
    }
    if (name.rfind("item_", 0) == 0) OnItemClick(name);
}

void U_SignIn::OnItemClick(const std::string& name) {
    if (!canClaim) return;
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return;
    int index = -1;
    const char* first = name.data() + cut + 1;
    const char* last = name.data() + name.size();
    // The whole rest of the name must be a number counted from zero: item_3 is the fourth day,
    // while item_ and item_3x are ignored.
    auto [end, ec] = std::from_chars(first, last, index);
    if (ec != std::errc() || end != last) return;
    if (index == todayIndex) ClaimToday();
}

void U_SignIn::ClaimToday() {
    if (todayIndex < 0 || size_t(todayIndex) >= signInItemData.size()) {
        Debugger::LogError("U_SignIn: day " + std::to_string(todayIndex + 1) + " has no reward, nothing is claimed");
        canClaim = false;
        return;
    }
    Debugger::Log("给第" + std::to_string(todayIndex + 1) + "天的奖励");
    // Cleared before anything is paid, so a second press stops in OnItemClick.
    canClaim = false;
    EventTracker::Track(EventTracker::sign, "sign_" + std::to_string(todayIndex + 1));
    const SignInItemData& reward = signInItemData[size_t(todayIndex)];
    if (reward.state == 2) {
        RewardGrants::GrantBikeOnce(kRewardBikeId);
    } else if (D_Player* player = RewardGrants::Player(kName)) {
        if (reward.state == 1)
            player->AddGem(reward.num);
        else
            player->AddCoin(reward.num);
    }
    // Tested apart from the reward, as the two lists can differ in length: a day without a tile is
    // still paid and saved.
    if (size_t(todayIndex) < items.size()) {
        RewardGrants::SetActive(TileChild(items[size_t(todayIndex)], "currentGet"), false);
        RewardGrants::SetActive(TileChild(items[size_t(todayIndex)], "get"), true);
    }
    SaveClaim();
}

void U_SignIn::SaveClaim() {
    // The two move together: a first claim takes -1 and 0 to 0 and 1, which makes index 1 the next
    // day's tile.
    ++lastClaimedIndex;
    ++todayIndex;
    PlayerDataStore& store = PlayerDataStore::Instance();
    if (!store.DCommon) return;
    if (!store.DCommon->signInData) store.DCommon->signInData.emplace();
    SignInData& data = *store.DCommon->signInData;
    data.SignTimeStamp = TodayMidnight();
    data.SignNumPref = todayIndex;
    data.ClickSigninNum = lastClaimedIndex;
    store.Save(SaveSectionNames::COMMON);
}
