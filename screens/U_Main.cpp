/*
 * Runs the main menu: it turns button presses into screen changes, keeps the sign-in red dot up to
 * date and feeds a small queue of start-up popups. Opening the menu works out whether the sign-in
 * is pending, and the queue relies on that result, so the popups have to be queued after the open.
 * Paths that leave the menu open the next screen first and close the menu from that screen's
 * callback. A quick challenge also writes its run selection to the shared game state before
 * loading begins.
 */
#include "screens/U_Main.h"

#include "core/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/GameStarter.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/ComConstant.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/UIEventTrigger.h"
#include "gameplay/showcase/MainMouseOrbit.h"
#include "gameplay/showcase/SceneMainCtrol.h"
#include "platform/EventTracker.h"
#include "platform/M_Sdk.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Loading.h"
#include "screens/U_TopBar.h"

namespace {

constexpr int kOffer = 1;
constexpr int kSignIn = 2;
constexpr int kLocationCount = 8;

int RewardCoin() {
    // These built-in defaults stand in when the constants table is not loaded, so the advert still
    // has a reward amount to pay.
    static const ComConstant defaults;
    return (M_Excel::comConstant ? *M_Excel::comConstant : defaults).rewardCoin;
}

bool CheckNetwork() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    // Without a game manager the network counts as available, so a start is not blocked for lack
    // of one.
    return gm ? gm->CheckNetwork() : true;
}

}  // namespace

void U_Main::Awake() {
    BaseUI::Awake();
    // The drag area behind the buttons turns the showcase: a press starts the drag, a release ends it.
    eng::Transform* area = transform().Find("dragArea");
    auto* trigger = area ? area->gameObject().GetComponent<eng::EventTrigger>() : nullptr;
    auto* relay = area ? area->gameObject().GetComponent<UIEventTrigger>() : nullptr;
    if (!trigger || !relay) {
        Debugger::LogError("U_Main: 'dragArea' or its triggers missing, the showcase cannot be turned");
        return;
    }
    // The handlers stay registered on the trigger, so they hold a Ref and look the relay up at
    // each press instead of keeping a raw pointer.
    eng::Ref<UIEventTrigger> ref(relay);
    trigger->AddListener(eng::EventTriggerType::PointerDown, [ref](eng::PointerEventData&) {
        if (UIEventTrigger* r = ref.Get()) r->OnDrargUITrigger(true);
    });
    trigger->AddListener(eng::EventTriggerType::PointerUp, [ref](eng::PointerEventData&) {
        if (UIEventTrigger* r = ref.Get()) r->OnDrargUITrigger(false);
    });
}

void U_Main::OnEnable() {
    BaseUI::OnEnable();
    auto& bus = EventBus::Instance();
    bus.AddListener(Events::PayBuy, this, &U_Main::OnPayBuy);
    bus.AddListener(Events::Pop4Cloes, this, &U_Main::OnPop4Closed);
}

void U_Main::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_Main::Open(const UIArgs& args) {
    BaseUI::Open(args);
    EventTracker::Track(EventTracker::home, "");
    const D_Common* common = PlayerDataStore::Instance().DCommon.get();
    const SignInData sign = common && common->signInData ? *common->signInData : SignInData{};
    // Pending means no sign-in was ever clicked (-1) or the last one was not today. Without a
    // saved record a default SignInData is judged by the same test.
    signInPending = sign.ClickSigninNum == -1 || !CommonUtils::IsToday(sign.SignTimeStamp);
    if (!signInRedDot) {
        eng::Transform* button = transform().FindDeep("btn1_3");
        if (button && button->childCount() > 0)
            signInRedDot = &button->GetChild(0)->gameObject();
        else
            Debugger::LogError("U_Main: 'btn1_3' or its red dot missing, the dot is not shown");
    }
    if (eng::GameObject* dot = signInRedDot.Get()) dot->SetActive(signInPending);
}

void U_Main::EnqueueStartupPopups() {
    // The offer's view flag is written together with frist_pop4, so it is not a condition.
    const D_Common* common = PlayerDataStore::Instance().DCommon.get();
    // The offer goes in ahead of the sign-in, so a first start with both due gives the queue 1, 2
    // and shows the offer first.
    if (common && !common->isBuyOK && !common->frist_pop4 && GameStarter::OpenPurchase) popupQueue.push_back(kOffer);
    if (!Trel_GM::firstMain) {
        // The flag is set even when no sign-in is pending, so the sign-in is considered at the
        // first call only, while the offer is tested again at each one.
        Trel_GM::firstMain = true;
        if (signInPending) popupQueue.push_back(kSignIn);
    }
}

void U_Main::ShowNextPopup() {
    if (popupQueue.empty()) return;
    const int next = popupQueue.front();
    // Removed before its screen opens, so a popup that fails to open is not tried again and the
    // next call moves on.
    popupQueue.pop_front();
    auto& ui = UIManager::Instance();
    if (next == kSignIn)
        ui.Open("U_SignIn", int(UILayer::Top), {}, {}, {});
    else if (next == kOffer)
        ui.Open("U_Popup4", int(UILayer::Top), {}, {}, {});
}

void U_Main::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    auto& ui = UIManager::Instance();
    if (name == "startBtn") {
        if (RemoteConfigManager::Instance().IsNormalUnlocked())
            OpenModeSelection();
        else
            StartQuickChallenge();
    } else if (name == "btn1_2") {
        // The result is ignored on purpose of flow: the check can raise the network error, but the
        // store opens either way.
        CheckNetwork();
        if (U_TopBar* bar = ui.Get<U_TopBar>()) bar->SetView(TopBarView::StoreView);
        if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) {
            showcase->MoveCamera(SceneMainCtrol::kStoreView);
            if (MainMouseOrbit* orbit = showcase->mo.Get()) orbit->StopDrag();
        }
        // The menu closes only once the store has opened, and the Ref covers a menu that has gone
        // by then.
        eng::Ref<U_Main> self(this);
        ui.Open("U_Store", int(UILayer::Top), {}, [self](BaseUI&) {
            if (U_Main* menu = self.Get()) menu->Close(true);
        }, {});
    } else if (name == "btn1_3") {
        CheckNetwork();
        ui.Open("U_SignIn", int(UILayer::Top), {}, {}, {});
        // The press alone hides the dot, claimed or not. The next Open works it out afresh from
        // the saved data.
        if (eng::GameObject* dot = signInRedDot.Get()) dot->SetActive(false);
    } else if (name == "btn1_4") {
        // The callback captures nothing of the menu and fetches the player when the advert ends,
        // so the coins do not depend on this screen still existing. An advert reported as not ok
        // pays nothing.
        M_Sdk::Instance().ShowRewardedVideo(
            [](bool ok) {
                if (!ok) return;
                if (D_Player* player = PlayerDataStore::Instance().DPlayer.get()) player->AddCoin(RewardCoin());
            },
            "");
    } else if (name == "btn1_5") {
        CheckNetwork();
        ui.Open("U_Popup4", int(UILayer::Top), {}, {}, {});
    }
}

void U_Main::OpenModeSelection() {
    // Offline the network error screen is already up and stays above; the flow goes on under it.
    CheckNetwork();
    eng::Ref<U_Main> self(this);
    UIManager::Instance().Open<U_GameSelect>(
        [self](U_GameSelect* select) {
            select->SetTopBarState(TopBarView::GameModePanel);
            if (U_Main* menu = self.Get()) menu->Close(true);
        },
        UILayer::Top);
}

void U_Main::StartQuickChallenge() {
    // Unlike mode selection, a quick challenge stops here when offline, before the run selection
    // is touched.
    if (!CheckNetwork()) return;
    FillQuickChallenge();
    eng::Ref<U_Main> self(this);
    UIManager::Instance().Open<U_Loading>(
        [self](U_Loading*) {
            // The showcase bike is released and the top bar closed before the game starts, while
            // the menu screen is still there; the menu closes last. All of it waits for the
            // loading screen, which then covers the change.
            if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->ReleaseBike();
            UIManager::Instance().Close<U_TopBar>(true);
            if (Trel_GM* gm = Trel_GM::TryGetInstance()) gm->StartGame(1);
            if (U_Main* menu = self.Get()) menu->Close(true);
        },
        UILayer::Bot);
}

void U_Main::FillQuickChallenge() {
    auto& remote = RemoteConfigManager::Instance();
    auto& random = eng::Random::Global();
    // A player in neither group keeps whatever selection GameStateData already holds, since
    // neither branch writes to it.
    if (remote.IsGroup2()) {
        GameStateData::gameMode = GameMode::TimeTrial;
        GameStateData::difficultyMode = static_cast<DifficultyMode>(random.RangeExclusive(0, 2));
        const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
        // The upper bound is exclusive: below level 3, or with no player data, the draw is 0 or 1,
        // and from level 3 on it can also be 2. Locations run from 0 to 7.
        const bool nightAllowed = player && player->currentTimeTrailLevel >= 3;
        GameStateData::timeOfDay = static_cast<TimeOfDay>(random.RangeExclusive(0, nightAllowed ? 3 : 2));
        GameStateData::location = static_cast<Location>(random.RangeExclusive(0, kLocationCount));
    } else if (remote.IsGroup3()) {
        GameStateData::gameMode = GameMode::Boss;
        GameStateData::timeOfDay = TimeOfDay::Noon;
        GameStateData::location = static_cast<Location>(random.RangeExclusive(0, kLocationCount));
    }
}

// The main menu listens to these while shown; the popups act on them themselves.
void U_Main::OnPayBuy(bool ok) { (void)ok; }
void U_Main::OnPop4Closed() {}
