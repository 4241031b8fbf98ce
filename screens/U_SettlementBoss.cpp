/*
 * Shows the outcome of a boss fight from the arguments given to Open, stamps it, pays the reward
 * and asks for an interstitial. Open picks one of two roots, win or fail, and both stay hidden
 * outside an opening. PlayStamp owns a scale tween and a list of fades, which are killed apart
 * from the panel's own animation. Each button raises the shared leaving flag before it hands over
 * to SettlementExit, so only the first press counts until the next Open.
 */
#include "screens/U_SettlementBoss.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "data/SaveSectionNames.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "platform/LevelEventReporter.h"
#include "platform/M_Sdk.h"
#include "screens/SettlementExit.h"
#include "screens/SettlementRewardTally.h"

#include <algorithm>
#include <string>

namespace {

void Missing(const char* child) {
    Debugger::LogError(std::string("U_SettlementBoss: child '") + child + "' missing, that display is skipped");
}

}  // namespace

void U_SettlementBoss::Awake() {
    BaseUI::Awake();
    if (!animPanel)
        if (eng::Transform* r = transform().Find("root")) animPanel = dynamic_cast<eng::RectTransform*>(r);
    // The listeners hold a Ref, so a click that arrives after the screen is destroyed finds null
    // and is ignored.
    eng::Ref<U_SettlementBoss> self = this;
    if (eng::Button* b = leftButton.Get())
        b->onClick.AddListener([self] {
            if (U_SettlementBoss* s = self.Get()) s->OnLeftButton();
        });
    else
        Missing("leftButton");
    if (eng::Button* b = rightButton.Get())
        b->onClick.AddListener([self] {
            if (U_SettlementBoss* s = self.Get()) s->OnRightButton();
        });
    else
        Missing("rightButton");
    // Neither look may show before Open knows the outcome.
    HideRoots();
    LevelEventReporter::ReportPhase(LevelPhase::end);
}

void U_SettlementBoss::Open(const UIArgs& args) {
    BaseUI::Open(args);
    leaving = false;
    bool won = false;
    int reward = 0;
    // The types must match exactly, as any_cast throws on a mismatch: a reward passed as long is
    // treated as missing. A missing or mistyped value keeps its default, a loss or 0 coins.
    const bool wonOk = !args.empty() && args[0].type() == typeid(bool);
    const bool rewardOk = args.size() > 1 && args[1].type() == typeid(int);
    if (wonOk) won = std::any_cast<bool>(args[0]);
    if (rewardOk) reward = std::any_cast<int>(args[1]);
    if (!wonOk || !rewardOk)
        Debugger::LogError("U_SettlementBoss: opened without (bool won, int reward); shown as a loss of " +
                           std::to_string(reward) + " coins");
    // Done before the text and the payout, so neither can show or book a deduction.
    if (reward < 0) {
        Debugger::LogWarning("U_SettlementBoss: negative reward " + std::to_string(reward) + " counts as 0");
        reward = 0;
    }

    if (eng::GameObject* g = winRoot.Get()) g->SetActive(won);
    else Missing("winRoot");
    if (eng::GameObject* g = failRoot.Get()) g->SetActive(!won);
    else Missing("failRoot");
    if (eng::Image* stamp = (won ? winStamp : failStamp).Get())
        PlayStamp(*stamp);
    else
        Missing(won ? "winStamp" : "failStamp");
    if (eng::Text* t = rewardText.Get()) t->SetText(SettlementRules::CoinText(reward));
    else Missing("rewardText");

    PlayerDataStore& store = PlayerDataStore::Instance();
    if (D_Player* player = store.DPlayer.get()) {
        // The reward is paid on a loss too, but only a win moves the boss level on. One save
        // covers both changes.
        player->AddCoin(reward);
        if (won) ++player->currentBossLevel;
        store.Save(SaveSectionNames::PLAYER);
    }
    Debugger::Log("TryShowInterstitialAd");
    if (M_Sdk* sdk = M_Sdk::TryGetInstance()) sdk->ShowInterstitial({}, "end");
}

// The stamp lands by shrinking from 6 times its size to 1 while it fades in. Both wait 1.0 second
// and run for 0.4, so it is down 1.4 seconds after Open. The start values are set at once, which
// keeps the stamp invisible during the delay.
void U_SettlementBoss::PlayStamp(eng::Image& stamp) {
    // Only the stamp's own tweens: the panel's pop-in goes on.
    KillStampTweens();
    eng::Transform& t = stamp.transform();
    t.SetLocalScale({kStampStartScale, kStampStartScale, kStampStartScale});
    stampScale = eng::Tween::Scale(t, 1.0f, kStampTime).SetDelay(kStampDelay).SetEase(eng::Ease::InCubic);
    // The stamp's own image and the words drawn on it fade in together.
    stampFades.clear();
    for (eng::Graphic* g : stamp.gameObject().GetComponentsInChildren<eng::Graphic>(true)) {
        eng::Color c = g->color();
        c.a = 0;
        g->SetColor(c);
        // The lambdas hold plain Graphic pointers, so the fade must not outlive the stamp's
        // graphics; KillStampTweens is what ends it. The handle is stored for that purpose.
        stampFades.push_back(eng::Tween::To<float>(
                                 g, [g] { return g->color().a; },
                                 [g](float a) {
                                     eng::Color col = g->color();
                                     col.a = a;
                                     g->SetColor(col);
                                 },
                                 1.0f, kStampTime)
                                 .SetDelay(kStampDelay)
                                 .SetEase(eng::Ease::InCubic));
    }
}

// Hiding both roots here lets a kept screen start its next opening with neither look on show.
void U_SettlementBoss::Close(bool destroy) {
    BaseUI::Close(destroy);
    HideRoots();
}

void U_SettlementBoss::HideRoots() {
    if (eng::GameObject* g = winRoot.Get()) g->SetActive(false);
    if (eng::GameObject* g = failRoot.Get()) g->SetActive(false);
}

void U_SettlementBoss::KillStampTweens() {
    stampScale.Kill();
    for (eng::Tween& fade : stampFades) fade.Kill();
    stampFades.clear();
}

// The stamp's tweens are unknown to the base class, so they are stopped here before it stops its
// own.
void U_SettlementBoss::KillTweens() {
    KillStampTweens();
    BaseUI::KillTweens();
}

void U_SettlementBoss::OnLeftButton() {
    if (leaving) return;
    leaving = true;
    AudioManager::Instance().PlayEffect("click");
    SettlementExit::Leave(*this, 2);
}

// Cleans the run up first, then sets noon and a random location, and passes false so that Leave
// does not clean up again after the settings are made. The bound is the last location plus one,
// because RangeExclusive leaves its upper end out.
void U_SettlementBoss::OnRightButton() {
    if (leaving) return;
    leaving = true;
    AudioManager::Instance().PlayEffect("click");
    SettlementExit::CleanupRun();
    GameStateData::timeOfDay = TimeOfDay::Noon;
    GameStateData::location = Location(eng::Random::Global().RangeExclusive(0, int(Location::Undersea) + 1));
    SettlementExit::Leave(*this, 3, [] { EventBus::Instance().Broadcast(Events::ResetGame); }, false);
}
