/*
 * Runs the timed first-purchase offer. Open finds the controls, fixes the end of the window in the
 * COMMON record on the first showing, and either starts the Countdown routine with the discount
 * button or shows the full-price one; it then asks for product prices. Answers come back as
 * events, heard between OnEnable and OnDisable: PayInfoRequest fills in the prices, and PayBuy
 * frees the buy buttons and on success leaves through LeaveToMenu, as the close button does.
 */
#include "screens/U_Popup4.h"

#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/UIManager.h"
#include "data/D_Common.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/SaveSectionNames.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/M_Sdk.h"
#include "screens/RewardGrants.h"
#include "screens/U_Main.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int64_t kWindowSeconds = 24 * 3600;
constexpr int64_t kMsPerSecond = 1000;

// This helper and SetText accept a null root, which is what Open passes when "root" was not found,
// so the rest of Open still runs without the visuals.
eng::GameObject* ChildObject(const eng::Transform* root, const char* path) {
    if (!root) return nullptr;
    eng::Transform* t = RewardGrants::FindChild(*root, path, U_Popup4::UIAddress);
    return t ? &t->gameObject() : nullptr;
}

void SetText(const eng::Transform* root, const char* path, const std::string& value) {
    if (!root) return;
    if (eng::Text* text = RewardGrants::FindChildComponent<eng::Text>(*root, path, U_Popup4::UIAddress)) text->SetText(value);
}

// A short remote list must not stop the popup: an index past its end gives an empty string. Open
// asks for elements 1 and 2, so the list needs at least three.
std::string PurchaseValue(size_t index) {
    const std::vector<int>& list = RemoteConfigManager::Instance().configs.rc_is_purchase;
    if (index < list.size()) return CommonUtils::FormatThousands(list[index]);
    Debugger::LogError("U_Popup4: rc_is_purchase has no element " + std::to_string(index) + ", that amount is left empty");
    return "";
}

}  // namespace

void U_Popup4::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = RewardGrants::FindChild(transform(), "root", UIAddress)) animPanel = dynamic_cast<eng::RectTransform*>(root);
}

void U_Popup4::OnEnable() {
    BaseUI::OnEnable();
    EventBus::Instance().AddListener(Events::PayBuy, this, &U_Popup4::OnPurchaseResult);
    EventBus::Instance().AddListener(Events::PayInfoRequest, this, &U_Popup4::PayInfoRequest_Event);
}

void U_Popup4::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_Popup4::Open(const UIArgs& args) {
    BaseUI::Open(args);
    const eng::Transform* root = animPanel.Get();
    kk = ChildObject(root, "kk");
    buyBtn_1 = ChildObject(root, "buyBtn_1");
    buyBtn_2 = ChildObject(root, "buyBtn_2");
    eng::GameObject* count = ChildObject(root, "timeCount");
    timeCount = count ? count->GetComponent<eng::Text>() : nullptr;
    // Hidden until PayInfoRequest_Event has both products to show.
    RewardGrants::SetActive(kk.Get(), false);
    SetText(root, "pack/title_2", PurchaseValue(2));
    SetText(root, "pack/title_3", PurchaseValue(1));

    PlayerDataStore& store = PlayerDataStore::Instance();
    D_Common* common = store.DCommon.get();
    if (!common) {
        Debugger::LogError("U_Popup4: the COMMON record is not loaded, the offer shows at full price");
        ShowDiscount(false);
        M_Sdk::Instance().RequestProductInfo(0);
        return;
    }
    common->frist_pop4 = true;
    // The end time is written here once, at the first showing; later opens find appViewShow set
    // and keep counting towards the same moment. It is stored in seconds, while remainingMs is in
    // milliseconds.
    if (!common->appViewShow) {
        common->appViewShow = true;
        common->daojiTimeStamp = CommonUtils::UnixNow() + kWindowSeconds;
    }
    store.Save(SaveSectionNames::COMMON);

    remainingMs = common->daojiTimeStamp * kMsPerSecond - CommonUtils::UnixNow(true);
    // A clock set back cannot stretch the window past its 24 hours.
    remainingMs = std::min(remainingMs, kWindowSeconds * kMsPerSecond);
    // A reopened popup may still have a routine running; two of them would each take a second off
    // remainingMs and the clock would run at double speed.
    countdown.Stop();
    if (remainingMs > 0) {
        ShowRemaining();
        ShowDiscount(true);
        countdown = StartRoutine(Countdown());
    } else {
        Debugger::Log("24小时过了");
        ShowDiscount(false);
    }
    M_Sdk::Instance().RequestProductInfo(0);
}

void U_Popup4::ShowRemaining() {
    eng::Text* text = timeCount.Get();
    if (!text) return;
    // Whole seconds still to go: the window opened this millisecond shows 23:59:59, never 24:00:00.
    const int64_t seconds = remainingMs > 0 ? (remainingMs - 1) / kMsPerSecond : 0;
    // With 3,661,000 ms left, seconds is 3,660 and the text reads 01:01:00. At 1,000 ms it reads
    // 00:00:00, and the next tick ends the countdown.
    text->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void U_Popup4::ShowDiscount(bool discount) {
    RewardGrants::SetActive(buyBtn_1.Get(), discount);
    RewardGrants::SetActive(buyBtn_2.Get(), !discount);
}

eng::Routine U_Popup4::Countdown() {
    while (true) {
        co_await eng::WaitSeconds(1.0f);
        // Counts down in memory and does not read the clock again; the next Open works the
        // remainder out afresh from daojiTimeStamp.
        remainingMs -= kMsPerSecond;
        if (remainingMs <= 0) break;
        ShowRemaining();
    }
    ShowDiscount(false);
    if (eng::Text* text = timeCount.Get()) text->SetText("");
}

void U_Popup4::PayInfoRequest_Event(int index) {
    if (index != 0) return;
    const M_Sdk& sdk = M_Sdk::Instance();
    const std::optional<Vorlix::ProductInfo> base = sdk.GetProductInfo(M_Sdk::kFirstPurchaseBase);
    const std::optional<Vorlix::ProductInfo> discount = sdk.GetProductInfo(M_Sdk::kFirstPurchaseDiscount);
    // Both products must be known, as the kk panel holds both prices; a product without a price
    // still counts and shows empty text.
    const bool both = base && discount;
    if (both) {
        const std::string basePrice = base->price.value_or("");
        const eng::Transform* root = animPanel.Get();
        SetText(root, "kk/price_1_1", basePrice);
        SetText(root, "buyBtn_2/price_2", basePrice);
        SetText(root, "kk/price_1", discount->price.value_or(""));
    }
    RewardGrants::SetActive(kk.Get(), both);
}

void U_Popup4::OnPurchaseResult(bool success) {
    purchaseReady = true;
    if (success) LeaveToMenu();
}

void U_Popup4::LeaveToMenu() {
    // Over the main menu the next start-up popup (the sign-in) follows.
    if (U_Main* menu = UIManager::Instance().Get<U_Main>(); menu && menu->gameObject().activeInHierarchy()) menu->ShowNextPopup();
    EventBus::Instance().Broadcast(Events::Pop4Cloes);
    Close(true);
}

void U_Popup4::OnButtonClick(const std::string& name) {
    if (name == "closeBtn") {
        LeaveToMenu();
    } else if (name == "buyBtn_2" || name == "buyBtn_1") {
        // Blocks a second request while one is pending; OnPurchaseResult opens the way again,
        // whatever the result.
        if (!purchaseReady) return;
        purchaseReady = false;
        M_Sdk::Instance().Pay(name == "buyBtn_2" ? M_Sdk::kFirstPurchaseBase : M_Sdk::kFirstPurchaseDiscount);
    }
}

// Changes the saved end time alone: a popup already open keeps its own remainingMs and countdown
// until it is opened again.
void U_Popup4::RestartWindow() {
    D_Common* common = PlayerDataStore::Instance().DCommon.get();
    if (!common) {
        Debugger::LogError("U_Popup4: the COMMON record is not loaded, the offer window is not restarted");
        return;
    }
    common->daojiTimeStamp = CommonUtils::UnixNow() + kWindowSeconds;
    PlayerDataStore::Instance().Save(SaveSectionNames::COMMON);
}
