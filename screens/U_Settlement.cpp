/*
 * Turns the finished run held in GameStateData into the result screen and books its consequences.
 * Open runs ShowResult, which scores the run, updates the career records, fills the texts, starts
 * the coin count-up and pays the coins. All of this happens during Open, so each Open counts and
 * pays the run again. ShowResult sets resultShown on its way, and the animation's callback needs
 * that flag before it asks for an interstitial. The next, random-run and home buttons all leave
 * through LeaveTo, which raises the leaving flag that Open clears.
 */
#include "screens/U_Settlement.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/GameStarter.h"
#include "core/LanguageManager.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/CareerLevelFactory.h"
#include "data/D_Common.h"
#include "data/D_Player.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/SaveSectionNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "platform/LevelEventReporter.h"
#include "platform/M_Sdk.h"
#include "screens/SettlementExit.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr const char* kTag = "U_Settlement: ";

// Logs and goes on, so one lost child costs its own display but never the records or the payout
// that follow in ShowResult.
void Missing(const char* child) {
    Debugger::LogError(std::string(kTag) + "child '" + child + "' missing, that display is skipped");
}

bool Career() { return GameStateData::gameMode == GameMode::Career; }

// May be null, so callers test it before use. The store owns the object; the pointer is only
// borrowed.
D_Player* Player() { return PlayerDataStore::Instance().DPlayer.get(); }
D_Common* Common() { return PlayerDataStore::Instance().DCommon.get(); }

// The count is an exclusive bound, so callers pass the last enumerator plus one: 3 draws 0, 1 or
// 2. This needs an enum whose values run from 0 without gaps.
template <class E>
E UniformOf(int count) {
    return E(eng::Random::Global().RangeExclusive(0, count));
}

}  // namespace

void U_Settlement::Awake() {
    BaseUI::Awake();
    if (eng::Transform* r = transform().Find("root")) {
        root = r;
        // A panel that is already bound is kept. The cast leaves animPanel null when root is not a
        // RectTransform.
        if (!animPanel) animPanel = dynamic_cast<eng::RectTransform*>(r);
        // The canvas already scales by height, so this is 1 unless the canvas is set otherwise.
        float height = kReferenceHeight;
        if (eng::RectTransform* canvas = UIManager::Instance().ui_canvas_tr()) height = canvas->rect().height;
        // A canvas 1080 high gives 1 and one 2160 high gives 2. A height of 0 or less falls back
        // to 1, as a scale of 0 would make the screen vanish.
        const float s = height > 0 ? height / kReferenceHeight : 1.0f;
        r->SetLocalScale({s, s, s});
    } else {
        Missing("root");
    }
    if (eng::Transform* t = transform().Find("root/btn1_5")) btn1_5 = &t->gameObject();
    if (eng::Transform* t = transform().Find("root/homeBtn")) homeBtn = &t->gameObject();
    // The handler holds a Ref instead of this, so an event that arrives after the screen is gone
    // finds null and does nothing.
    eng::Ref<U_Settlement> self = this;
    if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>())
        animator->SetEventHandler("AnimationEvent", [self] {
            if (U_Settlement* s = self.Get()) s->AnimationEvent();
        });
    // Sent from Awake, so it goes out once per screen object and not once per Open.
    LevelEventReporter::ReportPhase(LevelPhase::end);
}

void U_Settlement::OnEnable() {
    BaseUI::OnEnable();
    // Both listeners are registered under this, which lets OnDisable take them off with one call.
    // Keep the pair balanced, or a later enable would register them twice.
    EventBus::Instance().AddListener(Events::PayBuy, this, &U_Settlement::OnPurchaseDone);
    EventBus::Instance().AddListener(Events::Pop4Cloes, this, &U_Settlement::OnPop4Closed);
}

void U_Settlement::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_Settlement::OnDestroy() { BaseUI::OnDestroy(); }

void U_Settlement::KillTweens() {
    countTween.Kill();
    bgTween.Kill();
    BaseUI::KillTweens();
}

void U_Settlement::Open(const UIArgs& args) {
    BaseUI::Open(args);
    // Without this a screen object that is opened again would ignore its exit buttons.
    leaving = false;
    if (eng::Transform* bg = transform().Find("BG")) {
        if (eng::Image* image = bg->gameObject().GetComponent<eng::Image>()) {
            image->SetColor({0, 0, 0, 0});
            // A fade left from an earlier opening would go on writing the same alpha as the new
            // one.
            bgTween.Kill();
            bgTween = eng::Tween::To<float>(
                          image, [image] { return image->color().a; },
                          [image](float a) {
                              eng::Color c = image->color();
                              c.a = a;
                              image->SetColor(c);
                          },
                          1.0f, kBackgroundFadeTime)
                          .SetUpdate(true);
        }
    }
    // The answer is not used here, so the result is shown whatever the check finds.
    SettlementExit::CheckNetwork();
    ShowResult();
}

// The order matters: resultScore must be set before ApplyCareerRecords stores it as a best score,
// and the level coins that method returns must be in the result before RewardRows works out the
// rows.
void U_Settlement::ShowResult() {
    D_Player* player = Player();
    D_Common* common = Common();
    PlayerDataStore& store = PlayerDataStore::Instance();
    const bool career = Career();
    const bool won = GameStateData::missionCompleted;
    // Read once, before ApplyCareerRecords can raise currentCareerLevel, so the records, the home
    // button and the rating popup all use the same level.
    const int levelId = SettlementExit::CurrentLevelId();

    if (career) {
        store.AddCareerWinNum(won ? 1 : -1);
        LevelEventReporter::Report(won ? "ue_win" : "ue_defeat");
        store.AdjustNoviceBand(won);
    } else if (GameStateData::gameMode == GameMode::Endless && player) {
        // Counts up after every endless run, whatever missionCompleted says.
        ++player->currentEndlessLevel;
    }

    const LanguageManager& lang = LanguageManager::Instance();
    SetText(functionBtnText, "functionBtnText", lang.GetText(career ? "continue" : "leveltxt_5"));
    // The gem row is hidden at the start of each result; ApplyCareerRecords shows it again only
    // when it grants the star gem, so this has to come first.
    if (eng::Text* gem = extraGemDesText.Get()) {
        if (eng::Transform* row = gem->transform().parent()) row->gameObject().SetActive(false);
    } else {
        Missing("extraGemDesText");
    }

    if (eng::GameObject* offer = btn1_5.Get())
        offer->SetActive(common && !common->isBuyOK && GameStarter::OpenPurchase && common->appViewShow);
    else
        Missing("btn1_5");

    if (player) {
        if (eng::Transform* badge = win_Image.Get()) {
            eng::Text* level = badge->Children().empty() ? nullptr
                                                         : badge->GetChild(0)->gameObject().GetComponent<eng::Text>();
            if (level)
                level->SetText(std::to_string(player->level));
            else
                Missing("win_Image/<first child text>");
        } else {
            Missing("win_Image");
        }
        // A level needs 100 experience per level number: at level 3 with 150 experience the bar
        // shows 150 / 300 = 0.5. The test keeps level 0 from dividing by zero.
        if (eng::Image* fill = lvFill_1.Get())
            fill->SetFillAmount(player->level > 0 ? player->experience / (float(player->level) * 100.0f) : 0.0f);
        else
            Missing("lvFill_1");
    }

    SceneGameCtrol* run = SceneGameCtrol::TryGetInstance();
    RunResult result;
    // Without a run scene the time left counts as 0, and further down the star counts as not
    // earned.
    result.timeLeft = run ? run->timeLeft : 0;
    result.distance = GameStateData::gameOverDistanceValue;
    result.highSpeedTime = GameStateData::gameOverHighSpeedValue;
    result.overtakes = GameStateData::gameOverOvertakeValue;
    result.oppositeLaneTime = GameStateData::totalOpposingLaneTimer;
    result.twoWay = GameStateData::difficultyMode == DifficultyMode::TwoWay;
    resultScore = SettlementRules::ResultScore(result);
    SetText(score_txt, "score_txt", eng::TextFormat::FormatFixed(double(resultScore), 0));

    int levelCoins = 0;
    if (career && player) {
        levelCoins = ApplyCareerRecords(*player, levelId, won, run && run->isMissionCompletedWithStar);
    } else {
        // Endless and the other modes keep no career record and show the failure look.
        resultShown = true;
        SetShown(win_txt, "win_txt", false);
        SetShown(fail_txt, "fail_txt", true);
        AudioManager::Instance().PlayEffect("defeat");
    }

    // In career the home button is hidden up to level 1, which leaves the function button as the
    // way on. Other modes show it whatever the level.
    if (eng::GameObject* home = homeBtn.Get())
        home->SetActive(!(career && levelId <= 1));
    else
        Missing("homeBtn");

    SetText(txt1, "txt1", eng::TextFormat::FormatFixed(result.distance, 2));
    SetText(txt2, "txt2", eng::TextFormat::FormatFixed(result.highSpeedTime, 1));
    // Opposite-lane time has a meaning only on two-way roads, so elsewhere this text and its
    // reward text show a dash.
    SetText(txt3, "txt3", result.twoWay ? eng::TextFormat::FormatFixed(result.oppositeLaneTime, 1) : std::string("-"));
    SetText(txt4, "txt4", std::to_string(result.overtakes));

    result.levelCoins = levelCoins;
    const SettlementRows rows = SettlementRules::RewardRows(result);
    // Starts from an empty tally, or a second opening would add its rows to those of the first.
    tally = {};
    tally.owner = this;
    tally.Add(float(rows.overtakes));
    tally.Add(float(rows.levelCoins));
    tally.Add(float(rows.highSpeed));
    tally.Add(float(rows.oppositeLane));
    SetText(txt9, "txt9", std::to_string(rows.overtakes));
    SetText(txt6, "txt6", std::to_string(rows.levelCoins));
    SetText(txt7, "txt7", std::to_string(rows.highSpeed));
    SetText(txt8, "txt8", result.twoWay ? std::to_string(rows.oppositeLane) : std::string("-"));

    countUp = {0, tally.Total()};
    SetText(txt11, "txt11", "0");
    countTween.Kill();
    eng::Ref<U_Settlement> self = this;
    // The tween runs from 0 to 1.7 in 1.7 seconds, so its value is the elapsed time itself:
    // halfway through, At gets 0.85 of 1.7. That holds only with the linear ease.
    countTween = eng::Tween::Float(0.0f, kCountUpTime, kCountUpTime, [self](float elapsed) {
                     U_Settlement* s = self.Get();
                     if (!s) return;
                     s->countUp.currentValue = s->countUp.At(elapsed, kCountUpTime);
                     if (eng::Text* t = s->txt11.Get()) t->SetText(std::to_string(s->countUp.currentValue));
                 })
                     .SetEase(eng::Ease::Linear)
                     .SetTarget(this);

    // Paid at once and not when the count-up ends. The tween changes only the text, so leaving
    // early costs the player nothing.
    if (player) player->AddCoin(tally.Total());

    const RemoteConfigData& rc = RemoteConfigManager::Instance().configs;
    // The configured level is the one about to be played, so the popup follows the level before
    // it: 5 opens it after level 4. Values of 2 or less all give level 1.
    if (RemoteConfigManager::isOperation && common && !common->frist_pop3 &&
        std::max(rc.rc_is_ratelevel - 1, 1) == levelId)
        UIManager::Instance().Open("U_Popup3", int(UILayer::Top), {}, {}, [] {
            Debugger::LogWarning(std::string(kTag) + "the rating popup did not open");
        });
}

// Works on two lists. careerLevelCompleted gets an entry for every level played, lost ones too,
// and carries the failure streak. unlockCareerLevel gets one only on a win, so a missing entry
// there means a first clear. Reads resultScore, which must already hold this run's score.
int U_Settlement::ApplyCareerRecords(D_Player& player, int levelId, bool won, bool withStar) {
    PlayerDataStore& store = PlayerDataStore::Instance();
    auto& completed = player.careerLevelCompleted;
    auto done = std::find_if(completed.begin(), completed.end(), [levelId](const auto& c) { return c.lvID == levelId; });
    if (done != completed.end())
        done->continueFailCount = won ? 0 : done->continueFailCount + 1;
    else
        completed.push_back({levelId, won ? 0 : 1});
    store.Save(SaveSectionNames::PLAYER);

    auto& unlocked = player.unlockCareerLevel;
    auto entry = std::find_if(unlocked.begin(), unlocked.end(), [levelId](const auto& c) { return c.lvID == levelId; });
    resultShown = true;
    if (!won) {
        SetShown(win_txt, "win_txt", false);
        SetShown(fail_txt, "fail_txt", true);
        AudioManager::Instance().PlayEffect("defeat");
        // The counter follows one level at a time, and a loss on another level restarts it. As it
        // wraps above 1, losses in a row on one level leave it at 1, 0, 1, 0.
        if (Trel_GM::failLevel != levelId) {
            Trel_GM::lianxi_fail = 0;
            Trel_GM::failLevel = levelId;
        }
        if (++Trel_GM::lianxi_fail > 1) Trel_GM::lianxi_fail = 0;
        // A lost run can still raise the best score of a level cleared before. No entry is added
        // for an uncleared level, since its first win would then pay the repeat reward.
        if (entry != unlocked.end()) {
            entry->highScore = std::max(entry->highScore, resultScore);
            store.Save(SaveSectionNames::PLAYER);
        }
        return 0;
    }

    AudioManager::Instance().PlayEffect("win");
    Trel_GM::lianxi_fail = 0;
    SetShown(win_txt, "win_txt", true);
    SetShown(fail_txt, "fail_txt", false);
    // Held by value and read before OnDynamicLevelFinished, so the rewards below come from the
    // definition as it stood before that call.
    const CareerLevelDefinition level = CareerLevelFactory::GetLevel(levelId);
    int coins = 0;
    if (entry != unlocked.end()) {
        coins = level.coinReward;
        entry->highScore = std::max(entry->highScore, resultScore);
    } else {
        coins = level.firstCoinReward;
        unlocked.push_back({levelId, resultScore, false});
        // push_back may move the vector's storage and leave the old iterator invalid, so entry is
        // pointed at the new last element, which the star check reads.
        entry = unlocked.end() - 1;
        // Only a first clear of the current level moves progress on; a first clear of any other
        // level leaves it alone.
        if (levelId == player.currentCareerLevel) {
            ++player.currentCareerLevel;
            CareerLevelFactory::OnDynamicLevelFinished(levelId);
        }
    }
    // The gem is paid once per level, on the first win with the star, which may be a replay. Flag
    // and gem are set together ahead of the save below.
    if (!entry->isGetLeadReward && withStar) {
        entry->isGetLeadReward = true;
        player.AddGem(1);
        if (eng::Text* gem = extraGemDesText.Get()) {
            if (eng::Transform* row = gem->transform().parent()) row->gameObject().SetActive(true);
            gem->SetText(eng::TextFormat::Format(LanguageManager::Instance().GetText("destxt_25"), level.leadTime));
        }
    }
    store.Save(SaveSectionNames::PLAYER);
    // A negative configured reward counts as 0, so a win never takes coins.
    return std::max(coins, 0);
}

void U_Settlement::AnimationEvent() { TryShowInterstitialAd(); }

// Does nothing until ShowResult has chosen the win or failure look. Nothing in this class lowers
// resultShown again, so a reopened screen passes the test from the start.
void U_Settlement::TryShowInterstitialAd() {
    Debugger::Log("TryShowInterstitialAd");
    if (!resultShown) return;
    if (M_Sdk* sdk = M_Sdk::TryGetInstance())
        sdk->ShowInterstitial({}, GameStateData::missionCompleted ? "win" : "defeat");
}

void U_Settlement::OnPurchaseDone(bool success) {
    if (!success) return;
    if (eng::GameObject* offer = btn1_5.Get()) offer->SetActive(false);
}

// Shows or hides the offer by appViewShow. Once isBuyOK is set it returns early, so an offer
// hidden by OnPurchaseDone is not brought back.
void U_Settlement::OnPop4Closed() {
    D_Common* common = Common();
    if (!common || common->isBuyOK) return;
    if (eng::GameObject* offer = btn1_5.Get()) offer->SetActive(common->appViewShow);
}

void U_Settlement::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name == "homeBtn") {
        GoHome();
    } else if (name == "functionBtn") {
        // Group 2 and career players go on to the next run; the others get a run with random
        // settings.
        if (RemoteConfigManager::Instance().IsGroup2() || Career())
            GoNext();
        else
            PlayRandomChallenge();
    } else if (name == "btn1_5") {
        SettlementExit::CheckNetwork();
        UIManager::Instance().Open("U_Popup4", int(UILayer::Top), {}, {}, [] {
            Debugger::LogWarning(std::string(kTag) + "the first-purchase offer did not open");
        });
    }
}

void U_Settlement::GoHome() {
    // Tested before the report, so a double press is reported once.
    if (leaving) return;
    if (Career()) LevelEventReporter::Report(GameStateData::missionCompleted ? "win_home" : "defeat_home");
    LeaveTo(4, false);
}

void U_Settlement::GoNext() {
    if (leaving) return;
    if (Career()) LevelEventReporter::Report(GameStateData::missionCompleted ? "win_next" : "defeat_next");
    GameStateData::ingameState = "way_next";
    LeaveTo(3, true);
}

// The cleanup runs first and the new settings are written after it. LeaveTo then gets cleanup =
// false, so no second cleanup runs over them.
void U_Settlement::PlayRandomChallenge() {
    if (leaving) return;
    GameStateData::ingameState = "way_defeat";
    SettlementExit::CleanupRun();
    GameStateData::difficultyMode = UniformOf<DifficultyMode>(int(DifficultyMode::TwoWay) + 1);
    GameStateData::timeOfDay = UniformOf<TimeOfDay>(int(TimeOfDay::Night) + 1);
    GameStateData::location = UniformOf<Location>(int(Location::Undersea) + 1);
    LeaveTo(3, true, false);
}

void U_Settlement::LeaveTo(int startCode, bool closeHud, bool cleanup) {
    // One way out per result: a second press while the loading screen comes up does nothing.
    leaving = true;
    // Stays empty when the HUD is not to be closed; otherwise SettlementExit::Leave receives the
    // closing of U_Gameplay as a callback.
    std::function<void()> before;
    if (closeHud) before = [] { UIManager::Instance().Close("U_Gameplay", true); };
    SettlementExit::Leave(*this, startCode, std::move(before), cleanup);
}

void U_Settlement::SetText(const eng::Ref<eng::Text>& text, const char* child, const std::string& value) {
    if (eng::Text* t = text.Get())
        t->SetText(value);
    else
        Missing(child);
}

void U_Settlement::SetShown(const eng::Ref<eng::Transform>& t, const char* child, bool shown) {
    if (eng::Transform* tr = t.Get())
        tr->gameObject().SetActive(shown);
    else
        Missing(child);
}
