/*
 * Settles a time-trial run: Open takes the caught flag, works out a fine, pays what is left of the
 * run's police coins and updates the player's counters. The fine depends on how many fines came
 * before, a count kept in the common save data. ContinueTimeTrial starts another random run and
 * GoHome leaves, and the leaving flag lets only one of them through per opening. For group 2 the
 * home button depends on how often this screen has been reached.
 */
#include "screens/U_SettlementPolice.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "data/D_Common.h"
#include "data/D_NoviceGuide.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/SaveSectionNames.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "platform/DicItems.h"
#include "platform/LevelEventReporter.h"
#include "platform/M_Sdk.h"
#include "screens/IGuideSteps.h"
#include "screens/SettlementExit.h"
#include "screens/SettlementRewardTally.h"

#include <string>

namespace {

void Missing(const char* child) {
    Debugger::LogError(std::string("U_SettlementPolice: child '") + child + "' missing, that display is skipped");
}

void SetText(const eng::Ref<eng::Text>& text, const char* child, const std::string& value) {
    if (eng::Text* t = text.Get())
        t->SetText(value);
    else
        Missing(child);
}

}  // namespace

void U_SettlementPolice::Awake() {
    BaseUI::Awake();
    if (!animPanel)
        if (eng::Transform* r = transform().Find("root")) animPanel = dynamic_cast<eng::RectTransform*>(r);
    // The button listeners hold a Ref and test it, so they do nothing once the screen is
    // destroyed.
    eng::Ref<U_SettlementPolice> self = this;
    if (eng::Button* b = continueButton.Get())
        b->onClick.AddListener([self] {
            if (U_SettlementPolice* s = self.Get()) s->ContinueTimeTrial();
        });
    else
        Missing("continueButton");
    if (eng::Button* b = homeButton.Get())
        b->onClick.AddListener([self] {
            if (U_SettlementPolice* s = self.Get()) s->GoHome();
        });
    else
        Missing("homeButton");
    LevelEventReporter::ReportPhase(LevelPhase::end);
    if (D_Player* player = PlayerDataStore::Instance().DPlayer.get()) player->SetTimeTrailEscapeTimes(-1);
}

void U_SettlementPolice::Open(const UIArgs& args) {
    BaseUI::Open(args);
    leaving = false;
    PlayerDataStore& store = PlayerDataStore::Instance();
    D_Player* player = store.DPlayer.get();
    D_Common* common = store.DCommon.get();
    const LanguageManager& lang = LanguageManager::Instance();

    // Cleared first, or the fine of an earlier opening would be taken off this payout.
    fine = 0;
    // There are three cases: true is caught, false is crashed, and a missing or mistyped flag
    // leaves title, text and fines panel as they are. The payout and counters below run in all
    // three.
    const bool hasCaught = !args.empty() && args[0].type() == typeid(bool);
    if (!args.empty() && !hasCaught) Debugger::LogError("U_SettlementPolice: the first argument is not a flag; no fine");
    if (hasCaught && std::any_cast<bool>(args[0])) {
        AudioManager::Instance().PlayEffect("arrest");
        SetText(title, "title", lang.GetText("policetitle"));
        // Both ends are included, so a catch picks one of police_des_1 to police_des_5.
        // police_des_6 is kept for the crash.
        const int n = eng::Random::Global().RangeInclusive(1, 5);
        SetText(policeDes, "policeDes", lang.GetText(eng::TextFormat::Format("police_des_{0}", n)));
        // Uses the count before this catch is added: the first catch is priced with 0, the second
        // with 1. Without common data the count is taken as 0.
        fine = SettlementRules::PoliceFine(common ? common->finesTimes : 0);
        SetText(finesText, "finesText", eng::TextFormat::Format("-{0}", fine));
        if (eng::GameObject* f = fines.Get()) f->SetActive(true);
        else Missing("fines");
        if (common) {
            ++common->finesTimes;
            store.Save(SaveSectionNames::COMMON);
        }
        // Called after the fines panel has been switched on, as the guide step points at it.
        ShowFinesGuide();
    } else if (hasCaught) {
        SetText(policeDes, "policeDes", lang.GetText("police_des_6"));
        AudioManager::Instance().PlayEffect("defeat");
        if (eng::GameObject* f = fines.Get()) f->SetActive(false);
        else Missing("fines");
        SetText(title, "title", lang.GetText("policetitle1"));
    }

    SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
    // With no run scene the police coins count as 0. Only a payout above 0 is added, so a fine
    // never reaches into coins the player already had. The bar text comes after the payment and
    // shows the new balance.
    const int payout = SettlementRules::PolicePayout(run ? run->police_total_coin : 0, fine);
    if (player && payout > 0) player->AddCoin(payout);
    SetText(coinBarText, "coinBarText", SettlementRules::CoinText(player ? player->coin : 0));

    const bool group2 = RemoteConfigManager::Instance().IsGroup2();
    // Happens once per player: the flag is set and saved before the report and the user property
    // are sent, so later openings skip this block.
    if (group2 && player && !player->settlementPolice_vet_noob) {
        player->settlementPolice_vet_noob = true;
        store.Save(SaveSectionNames::PLAYER);
        LevelEventReporter::Report("noob");
        DicItems items;
        items.Set("motoplayer", std::string("noob"));
        M_Sdk::TrackUserProperty(items);
    }
    // Passes false for every time-trial result, caught or crashed.
    store.AdjustNoviceBand(false);
    // Has to come before the home button test below, which reads this number.
    store.IncrementSettlementPoliceNum();
    if (group2) {
        const std::vector<int>& normal = RemoteConfigManager::Instance().configs.rc_normal;
        // A short list keeps the button hidden, as a threshold never reached.
        const bool shown = normal.size() > 1 && normal[1] < store.GetSettlementPoliceNum();
        if (eng::Button* b = homeButton.Get()) b->gameObject().SetActive(shown);
    }
    if (player) {
        // Moves on after every result, as a time trial has no win that would be needed first.
        ++player->currentTimeTrailLevel;
        store.Save(SaveSectionNames::PLAYER);
    }
    if (M_Sdk* sdk = M_Sdk::TryGetInstance()) sdk->ShowInterstitial({}, "win");
}

void U_SettlementPolice::ContinueTimeTrial() {
    if (leaving) return;
    AudioManager::Instance().PlayEffect("click");
    // The leaving flag is raised only after this check, so a player without a connection can press
    // the button again.
    if (!SettlementExit::CheckNetwork()) return;
    leaving = true;
    // The mode, road, time and location are set after the cleanup, and Leave is told not to clean
    // up again.
    SettlementExit::CleanupRun();
    eng::Random& rng = eng::Random::Global();
    GameStateData::gameMode = GameMode::TimeTrial;
    GameStateData::difficultyMode = DifficultyMode(rng.RangeExclusive(0, int(DifficultyMode::TwoWay) + 1));
    D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    // Night comes only once the rider has escaped twice.
    const bool night = player && player->timeTrailEscapeTimes >= 2;
    // With two or more escapes the draw is 0, 1 or 2; below that, or without player data, it is 0
    // or 1.
    GameStateData::timeOfDay = TimeOfDay(rng.RangeExclusive(0, night ? 3 : 2));
    GameStateData::location = Location(rng.RangeExclusive(0, int(Location::Undersea) + 1));
    // A replay: the first-run code would set the mode by test group and lose the time trial.
    SettlementExit::Leave(*this, 3, {}, false);
    LevelEventReporter::Report("timetrial_next");
}

// Unlike ContinueTimeTrial, this makes no network check of its own before it raises the flag.
void U_SettlementPolice::GoHome() {
    if (leaving) return;
    leaving = true;
    AudioManager::Instance().PlayEffect("click");
    SettlementExit::Leave(*this, 4, [] { EventBus::Instance().Broadcast(Events::ResetGame); });
    LevelEventReporter::Report("timetrial_home");
}

// Does nothing without guide data or once step8_3 is set. This method does not set the flag
// itself, so the step is shown again on each catch until it is set elsewhere. A missing fines
// panel still shows the step, with a null target.
void U_SettlementPolice::ShowFinesGuide() {
    D_NoviceGuide* guide = PlayerDataStore::Instance().DNoviceGuide.get();
    if (!guide || guide->step8_3) return;
    Debugger::Log("GUIDE_Step8_3");
    eng::GameObject* f = fines.Get();
    if (IGuideSteps* steps = IGuideSteps::Get())
        steps->ShowStep(GuideStepId::Step8_3, f ? &f->transform() : nullptr);
    else
        Debugger::LogWarning("U_SettlementPolice: no guide bound, the fine's guide step is not shown");
}
