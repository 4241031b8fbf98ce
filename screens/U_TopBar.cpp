/*
 * Shows the player's gems, coins and level above the menus and decides where the back button
 * leads. The figures come from the save: Open and the asset event both read it again, the event
 * telling only which of the two changed. SetView records the current view and swaps the level bar
 * with the back button, and Back picks its step from that view and the backCareerPanel flag. Both
 * bars share the same tweens, so each slide starts by cancelling the one before.
 */
#include "screens/U_TopBar.h"

#include "core/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/UIManager.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/showcase/MainMouseOrbit.h"
#include "gameplay/showcase/SceneMainCtrol.h"
#include "platform/AppConfig.h"
#include "platform/DicItems.h"
#include "platform/M_Sdk.h"
#include "platform/VorlixSdk.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Main.h"
#include "screens/U_Store.h"

#include <string>

namespace {

constexpr float kSlideTime = 0.2f;
constexpr int kCheatAmount = 10000;

// The path is relative to the root. A missing child or component is logged once here and gives
// null, which the refresh methods check for before they write.
template <class T>
T* FindOn(const eng::Transform& root, const char* path) {
    eng::Transform* t = root.Find(path);
    T* found = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!found) Debugger::LogError(std::string("U_TopBar: child '") + path + "' missing, that display is skipped");
    return found;
}

bool RewardSwitchOn() { return RemoteConfigManager::Instance().configs.rc_is_rewardswitch == 1; }

// The currency cheat is a debug aid: never in a release build, whatever the log switch says.
bool CheatsOn() { return Vorlix::VorlixSdk::LOG_MODE && Vorlix::AppConfig::BUILD_TYPE() != Vorlix::BuildType::Release; }

void Show(eng::Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}

// The bike shown is the saved current one, so a bike only looked at in the store does not follow
// the player to the main menu. Without a save the camera still moves and the bike on show is left
// alone.
void ShowBikeAfterBack() {
    SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance();
    if (!showcase) return;
    showcase->MoveCamera(SceneMainCtrol::kMainView);
    if (PlayerDataStore::Instance().DPlayer) showcase->ShowBike(PlayerDataStore::Instance().DPlayer->currentMoto);
    if (MainMouseOrbit* orbit = showcase->mo.Get()) orbit->StopDrag();
}

}  // namespace

void U_TopBar::Awake() {
    BaseUI::Awake();
    const eng::Transform& root = transform();
    gemText = FindOn<eng::Text>(root, "top/gem/txt1");
    coinText = FindOn<eng::Text>(root, "top/coin/txt1_1");
    levelText = FindOn<eng::Text>(root, "top/motoLvBar/txt1_3");
    expFill = FindOn<eng::Image>(root, "top/motoLvBar/bar/Image_3");
    // Without the reward switch the "+" buttons are plain counters.
    const bool rewards = RewardSwitchOn();
    for (eng::Transform* t : {addCoinBtn.Get(), addGemBtn.Get()}) {
        if (!t) continue;
        // Only the image and the children are switched here. The object's own active flag is left
        // to SetView, which shows or hides the button per view; using it here would let the next
        // SetView undo the reward switch.
        if (eng::Image* img = t->gameObject().GetComponent<eng::Image>()) img->SetEnabled(rewards);
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject().SetActive(rewards);
    }
}

// Pairs with OnDisable, which takes off both listeners by owner. Level and red dot are read again
// here because a disabled bar hears no events and may have missed a change.
void U_TopBar::OnEnable() {
    BaseUI::OnEnable();
    EventBus::Instance().AddListener(Events::UpdateAsset, this, &U_TopBar::OnAssetChanged);
    EventBus::Instance().AddListener(Events::OnGameCtrl, this, &U_TopBar::OnGameCtrl);
    RefreshLevel();
    RefreshRedDot();
}

void U_TopBar::OnDisable() {
    EventBus::Instance().RemoveListeners(this);
    KillTweens();
}

void U_TopBar::Open(const UIArgs& args) {
    BaseUI::Open(args);
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!player) return;
    if (eng::Text* t = gemText.Get()) t->SetText(std::to_string(player->gem));
    if (eng::Text* t = coinText.Get()) t->SetText(FormatCurrency(player->coin));
}

// The event only says which figure to redraw. Since the amount is read from the save, a repeated
// event is harmless, and kinds other than 1 and 2 change nothing.
void U_TopBar::OnAssetChanged(float value, bool flag, int kind) {
    (void)value;
    (void)flag;
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!player) return;
    if (kind == 2) {
        if (eng::Text* t = coinText.Get()) t->SetText(FormatCurrency(player->coin));
    } else if (kind == 1) {
        if (eng::Text* t = gemText.Get()) t->SetText(std::to_string(player->gem));
    }
}

void U_TopBar::RefreshLevel() {
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!player) return;
    if (eng::Text* t = levelText.Get()) t->SetText(std::to_string(player->level));
    // A level of 0 or less in a damaged save must not divide by zero.
    const float need = float(player->level > 0 ? player->level : 1) * 100.f;
    // Each level needs its number times 100: at level 3 that is 300, so 150 experience fills half
    // the bar.
    if (eng::Image* img = expFill.Get()) img->SetFillAmount(player->experience / need);
}

void U_TopBar::RefreshRedDot() {
    const D_Common* common = PlayerDataStore::Instance().DCommon.get();
    // The flag reads the other way round: the dot is lit while controlRedDot is false. Without the
    // common save it stays hidden.
    if (eng::GameObject* dot = redDot.Get()) dot->SetActive(common ? !common->controlRedDot : false);
}

void U_TopBar::OnGameCtrl() { RefreshRedDot(); }

void U_TopBar::SetView(TopBarView view) {
    // Starting with all three buttons hidden lets each case name only what it shows, and nothing
    // carries over from the previous view.
    Show(setBtn.Get(), false);
    Show(addCoinBtn.Get(), false);
    Show(addGemBtn.Get(), false);
    currentView = view;
    switch (view) {
        case TopBarView::MainView:
            Slide(backMainBtn.Get(), motoLvBar.Get());
            Show(setBtn.Get(), true);
            Show(addCoinBtn.Get(), true);
            Show(addGemBtn.Get(), true);
            break;
        case TopBarView::GameModePanel:
            // Back must lead to the main menu from here. With the flag still set it would take its
            // first branch and open mode selection again.
            backCareerPanel = false;
            Slide(motoLvBar.Get(), backMainBtn.Get());
            Show(addCoinBtn.Get(), true);
            Show(addGemBtn.Get(), true);
            break;
        case TopBarView::LocationAndTimeofDayPanel:
            Slide(motoLvBar.Get(), backMainBtn.Get());
            break;
        // The two store views look alike on the bar and differ only in currentView, which tells
        // Back whether to return to the bike list first.
        case TopBarView::StoreView:
        case TopBarView::StoreGaiZao:
            Slide(motoLvBar.Get(), backMainBtn.Get());
            Show(setBtn.Get(), true);
            Show(addCoinBtn.Get(), true);
            Show(addGemBtn.Get(), true);
            break;
        default:
            break;
    }
}

// Moves the bars without touching currentView or the buttons, so the target of Back stays the
// same. States 1 and 2 both bring in the back button, 0 the level bar; another value is stored but
// moves nothing.
void U_TopBar::SlideBars(int state) {
    slideState = state;
    if (state == 1 || state == 2)
        Slide(motoLvBar.Get(), backMainBtn.Get());
    else if (state == 0)
        Slide(backMainBtn.Get(), motoLvBar.Get());
}

// Sets the same end positions as Slide: a bar 400 wide goes to x -500 and the back button to 0.
// The tweens are killed first, as a running one would overwrite these positions on its next step.
void U_TopBar::ShowBackInstant() {
    KillTweens();
    if (eng::RectTransform* bar = motoLvBar.Get())
        bar->SetAnchoredPosition({-100.f - bar->rect().width, bar->anchoredPosition().y});
    if (eng::RectTransform* back = backMainBtn.Get()) back->SetAnchoredPosition({0.f, back->anchoredPosition().y});
    slideState = 1;
}

// Runs in sequence: the first bar leaves to the left by its width plus 100, and only then does the
// second come to x 0, about 0.4 seconds in all. Both keep their height. Without a bar to send out
// the second starts at once; without a second one the slide ends after the first.
void U_TopBar::Slide(eng::RectTransform* out, eng::RectTransform* in) {
    // A new view replaces a slide still under way.
    KillTweens();
    auto slideIn = [in] {
        if (!in) return;
        eng::Tween::To<eng::Vec2>(in, [in] { return in->anchoredPosition(); },
                                  [in](eng::Vec2 p) { in->SetAnchoredPosition(p); },
                                  eng::Vec2(0.f, in->anchoredPosition().y), kSlideTime);
    };
    if (!out) {
        slideIn();
        return;
    }
    const eng::Vec2 end(-100.f - out->rect().width, out->anchoredPosition().y);
    eng::Tween::To<eng::Vec2>(out, [out] { return out->anchoredPosition(); },
                              [out](eng::Vec2 p) { out->SetAnchoredPosition(p); }, end, kSlideTime)
        .OnComplete(slideIn);
}

// The slides are keyed by their bar, so killing by bar finds them. They hold bare pointers to the
// bars, which is why OnDisable calls this too.
void U_TopBar::KillTweens() {
    BaseUI::KillTweens();
    if (eng::RectTransform* back = backMainBtn.Get()) eng::Tween::Kill(back);
    if (eng::RectTransform* bar = motoLvBar.Get()) eng::Tween::Kill(bar);
}

std::string U_TopBar::FormatCurrency(int64_t amount) {
    // Negative amounts also take this path and stay without separators: -5000 gives "-5000".
    if (amount < 1000) return std::to_string(amount);
    return CommonUtils::FormatThousands(amount);
}

void U_TopBar::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (name == "backMainBtn") {
        Back();
    } else if (name == "setBtn") {
        UIManager::Instance().Open("U_Setting", int(UILayer::Bot), {}, {}, {});
    } else if (name == "addCoinBtn") {
        // The cheat and the popup are independent, so with both switches on one tap does both. The
        // popup's argument follows the kinds of OnAssetChanged, 2 for coins and 1 for gems.
        if (CheatsOn() && player) player->AddCoin(kCheatAmount);
        if (RewardSwitchOn()) UIManager::Instance().Open("U_Popup2", int(UILayer::Mid), {std::any(2)}, {}, {});
    } else if (name == "addGemBtn") {
        if (CheatsOn() && player) player->AddGem(kCheatAmount);
        if (RewardSwitchOn()) UIManager::Instance().Open("U_Popup2", int(UILayer::Mid), {std::any(1)}, {}, {});
    }
    // "handBtn", "decalBtn" and "colorBtn" do nothing.
}

// Takes one step back per press. Normally that is repaint view, bike list, main menu; with
// backCareerPanel set, mode selection comes between the list and the main menu.
void U_TopBar::Back() {
    auto& ui = UIManager::Instance();
    SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance();
    if (backCareerPanel) {
        std::string key;
        if (currentView == TopBarView::StoreGaiZao) {
            // Back to the list as from the main menu's way in: the store camera and the saved
            // colour, so an unpaid preview never stays on the bike.
            if (showcase) {
                showcase->MoveCamera(SceneMainCtrol::kStoreView);
                showcase->ApplySavedColour();
            }
            if (U_Store* store = ui.Get<U_Store>()) store->ShowBikeList();
            // Assigned directly, since both store views have the same buttons and bars and SetView
            // would only run the slide again.
            currentView = TopBarView::StoreView;
            key = "back_garage";
        } else {
            // Cleared only on leaving the bike list. The repaint branch keeps the flag, so the
            // next press still leads to mode selection.
            backCareerPanel = false;
            ui.Open<U_GameSelect>(
                [](U_GameSelect* select) {
                    select->SetTopBarState(TopBarView::GameModePanel);
                    // Closing from the open callback keeps the store up until mode selection is
                    // there to replace it.
                    UIManager::Instance().Close<U_Store>(true);
                },
                UILayer::Top);
            currentView = TopBarView::GameModePanel;
            key = "back_select";
        }
        DicItems items;
        items.Set(key, 0);
        M_Sdk::Track("garage", items);
        // Must not fall through to the switch: currentView has just been set to the new view, and
        // the switch would take a second step from it.
        return;
    }
    switch (currentView) {
        case TopBarView::StoreGaiZao:
            if (showcase) {
                showcase->MoveCamera(SceneMainCtrol::kStoreView);
                showcase->ApplySavedColour();
            }
            if (U_Store* store = ui.Get<U_Store>()) store->ShowBikeList();
            currentView = TopBarView::StoreView;
            break;
        case TopBarView::StoreView:
        case TopBarView::GameModePanel: {
            // Captured now because SetView below overwrites currentView, and the callback still
            // has to know which screen to close.
            const bool fromStore = currentView == TopBarView::StoreView;
            ui.Open<U_Main>(
                [fromStore](U_Main*) {
                    ShowBikeAfterBack();
                    if (fromStore)
                        UIManager::Instance().Close<U_Store>(true);
                    else
                        UIManager::Instance().Close<U_GameSelect>(true);
                },
                UILayer::Top);
            SetView(TopBarView::MainView);
            break;
        }
        default:
            break;
    }
}
