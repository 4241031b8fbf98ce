/*
 * Runs the mode selection screen: four cards for career (0), endless (1), time trial (2) and boss
 * (3), with their locks, order and highlight, and the choice handed to the next run. Open fills
 * the cards from the player record and the configuration, selects a mode and then orders the row.
 * Clicks go through OnCardClick, which checks the lock before SelectMode; OnStart writes the
 * selection into GameStateData and starts the game once the loading screen is open. The remote
 * group number changes which card is free, first and selected by default.
 */
#include "screens/U_GameSelect.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/LanguageManager.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/CareerLevelFactory.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/showcase/SceneMainCtrol.h"
#include "screens/IGuideSteps.h"
#include "screens/U_Loading.h"
#include "screens/U_TopBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kCardScale = 1.1f;
constexpr float kCardTime = 0.1f;
constexpr float kCardSpacing = 440.f;
// Exclusive upper bound of the random draw, so locations 0 to 7 can come up; it has to stay in
// step with the Location enum.
constexpr int kLocationCount = 8;

// Falls back to a default-built table when the configuration or its totals entry is absent, so
// callers can use the reference without a test.
const GameTotal_SO& Totals() {
    static const GameTotal_SO defaults;
    return M_Excel::coreSoConfig && M_Excel::coreSoConfig->gameTotal_SO ? *M_Excel::coreSoConfig->gameTotal_SO : defaults;
}

float UpMotoRatio() {
    static const ComConstant defaults;
    return (M_Excel::comConstant ? *M_Excel::comConstant : defaults).upMoto_ratio;
}

int Group() { return RemoteConfigManager::Instance().configs.ykver; }

// Zero-based, and 0 as well when no record is loaded; the career card adds 1 for display.
int CareerLevel() {
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    return player ? player->currentCareerLevel : 0;
}

std::string Text(const char* key) { return LanguageManager::Instance().GetText(key); }

void SetText(const eng::Ref<eng::Text>& ref, const std::string& value) {
    if (eng::Text* t = ref.Get()) t->SetText(value);
}

void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& objs, bool on) {
    for (const auto& ref : objs)
        if (eng::GameObject* g = ref.Get()) g->SetActive(on);
}

bool CheckNetwork() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    return gm ? gm->CheckNetwork() : true;
}

}  // namespace

// Returns the career level a mode needs. The configured value applies first and is replaced by the
// remote one only in groups 2 and 3 with both remote switches set to 1. Element 0 of
// rc_mode_unlock is such a switch, so the mode number indexes its level directly: with {1, 5, 8},
// mode 2 needs 8, while mode 3 has no entry and keeps the configured level after a warning. Career
// and unknown modes need 0.
int U_GameSelect::UnlockLevel(int mode) {
    const GameTotal_SO& totals = Totals();
    int level = 0;
    switch (mode) {
        case 1: level = totals.endlessUnlockLevel; break;
        case 2: level = totals.timeTrialUnlockLevel; break;
        case 3: level = totals.bossUnlockLevel; break;
        default: return 0;
    }
    const RemoteConfigData& rc = RemoteConfigManager::Instance().configs;
    const bool remote = (rc.ykver == 2 || rc.ykver == 3) && !rc.rc_normal.empty() && rc.rc_normal[0] == 1 &&
                        !rc.rc_mode_unlock.empty() && rc.rc_mode_unlock[0] == 1;
    if (remote) {
        if (size_t(mode) < rc.rc_mode_unlock.size())
            level = rc.rc_mode_unlock[size_t(mode)];
        else
            Debugger::LogWarning("U_GameSelect: rc_mode_unlock holds no value " + std::to_string(mode) +
                                 ", the configured level " + std::to_string(level) + " is kept");
    }
    return level;
}

void U_GameSelect::Awake() {
    BaseUI::Awake();
    auto bind = [this](const eng::Ref<eng::Button>& ref, auto fn) {
        if (eng::Button* b = ref.Get()) {
            // The listener keeps a Ref instead of this, so a click delivered after the screen is
            // destroyed does nothing. A button missing from the template is simply not bound.
            eng::Ref<U_GameSelect> self(this);
            b->onClick.AddListener([self, fn] {
                if (U_GameSelect* screen = self.Get()) {
                    AudioManager::Instance().PlayEffect("click");
                    fn(*screen);
                }
            });
        }
    };
    bind(careerButton, [](U_GameSelect& s) { s.OnCardClick(0); });
    bind(endlessButton, [](U_GameSelect& s) { s.OnCardClick(1); });
    bind(timeTrialButton, [](U_GameSelect& s) { s.OnCardClick(2); });
    bind(bossButton, [](U_GameSelect& s) { s.OnCardClick(3); });
    bind(startButton, [](U_GameSelect& s) { s.OnStart(); });
    bind(upgradeButton, [](U_GameSelect& s) { s.OnUpgrade(); });
    bind(kfBtn, [](U_GameSelect&) { CheckNetwork(); });
}

// The tweens act on the cards' transforms, so they are ended before the base class tears the
// screen down.
void U_GameSelect::OnDestroy() {
    newCardTween.Kill(true);
    oldCardTween.Kill(true);
    BaseUI::OnDestroy();
}

// The order matters: FillCareerCard sets speedWarning, which SelectMode reads, and FillModeCards
// may mark a mode as announced before CheckNewModes looks. Resetting selectedMode to -1 keeps
// SelectMode from returning early when the remembered mode is the one shown last time.
void U_GameSelect::Open(const UIArgs& args) {
    BaseUI::Open(args);
    FillCareerCard();
    FillModeCards();
    selectedMode = -1;
    // Only a negative stored mode gets the group's default; otherwise the player returns to the
    // mode chosen before.
    if (GameStateData::currentSelectMode < 0) GameStateData::currentSelectMode = Group() == 2 ? 2 : Group() == 3 ? 3 : 0;
    SelectMode(GameStateData::currentSelectMode, true);
    CheckNewModes();
    OrderCards();
}

void U_GameSelect::SetTopBarState(TopBarView view) {
    if (U_TopBar* bar = UIManager::Instance().Get<U_TopBar>()) bar->SetView(view);
    const D_NoviceGuide* guide = PlayerDataStore::Instance().DNoviceGuide.get();
    // The guide step needs the warning from FillCareerCard, so this must run after Open. Level
    // index 3 is the card that reads 4, and a finished step2 keeps the hint away.
    if (speedWarning && guide && !guide->step2 && CareerLevel() == 3)
        if (IGuideSteps* steps = IGuideSteps::Get())
            steps->ShowStep(GuideStepId::Step2_1, upgradeButton ? &upgradeButton->transform() : nullptr);
}

// Also stores the level's road type, location and time of day, which FillRunSelection uses later
// when a career run starts.
void U_GameSelect::FillCareerCard() {
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    const int index = CareerLevel();
    const CareerLevelDefinition level = CareerLevelFactory::GetLevel(index);
    careerTwoWay = level.isTwoWay;
    careerLocation = level.sceneID;
    careerTimeOfDay = level.weatherID;
    SetText(careerLevelText, std::to_string(index + 1));

    float speed = 0;
    if (player) {
        // Speed is the bike's base power plus the upgrade ratio times its upgrade level: base 100,
        // ratio 2 and level 3 give 106. Without a player record it stays 0, so the gap equals the
        // whole requirement.
        speed = MotorTable::GetMotor(player->currentMoto).powerBase;
        for (const MotosData& owned : player->motos)
            if (owned.motoID == player->currentMoto) {
                speed += UpMotoRatio() * float(owned.upLevel);
                break;
            }
    }
    const float required = level.safeSpedd;
    std::string label = Text("destxt_27_2");
    std::string speedText = eng::TextFormat::ShortestFloat(required);
    speedWarning = false;
    const float gap = required - speed;
    // A gap above kRedGap takes precedence and turns the texts red; one above kYellowGap alone
    // turns them yellow. The tip text is written only here, which is enough because SelectMode
    // hides its panel when speedWarning is false.
    if (gap > float(kRedGap) || gap > float(kYellowGap)) {
        const char* colour = gap > float(kRedGap) ? "red" : "yellow";
        label = std::string("<color=") + colour + ">" + label + "</color>";
        speedText = std::string("<color=") + colour + ">" + speedText + "</color>";
        SetText(hardTipText, Text(gap > float(kRedGap) ? "destxt_28_1" : "destxt_28"));
        speedWarning = true;
    }
    SetText(careerSpeedLabel, label);
    SetText(careerSpeedText, speedText);

    // Exactly the child whose index equals weatherID is shown; an index outside the children hides
    // them all.
    if (eng::Transform* t = times.Get())
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject().SetActive(i == level.weatherID);
    if (eng::Transform* w = ways.Get()) {
        if (w->childCount() > 0) w->GetChild(0)->gameObject().SetActive(!level.isTwoWay);
        if (w->childCount() > 1) w->GetChild(1)->gameObject().SetActive(level.isTwoWay);
    }
}

// Each mode has one row of pointers to its members, so the loop treats the three cards alike and
// only the score and the popup flags depend on the mode.
void U_GameSelect::FillModeCards() {
    D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    const int career = CareerLevel();
    const int group = Group();
    struct Card {
        int mode;
        std::vector<eng::Ref<eng::GameObject>>* locked;
        std::vector<eng::Ref<eng::GameObject>>* unlocked;
        eng::Ref<eng::Text>* score;
        eng::Ref<eng::Text>* unlockText;
    };
    const Card cards[] = {
        {1, &endlessLockedObjs, &endlessUnlockObjs, &endlessScoreText, &endlessUnlockText},
        {2, &timeTrialLockedObjs, &timeTrialUnlockObjs, &timeTrialScoreText, &timeTrialUnlockText},
        {3, &bossLockedObjs, &bossUnlockObjs, &bossScoreText, &bossUnlockText},
    };
    bool save = false;
    for (const Card& card : cards) {
        const int level = UnlockLevel(card.mode);
        // The time trial in group 2 and the boss in group 3 are open whatever the career level.
        const bool always = (card.mode == 2 && group == 2) || (card.mode == 3 && group == 3);
        if (always && player) {
            // Marking the popup as seen keeps CheckNewModes from announcing a card that was never
            // locked.
            if (card.mode == 2) player->timeTrialModePopup = true;
            if (card.mode == 3) player->bossGuidePopup = true;
            save = true;
        }
        // Reaching the level exactly is enough: career 5 opens a mode that needs 5.
        const bool unlocked = always || career >= level;
        ShowAll(*card.locked, !unlocked);
        ShowAll(*card.unlocked, unlocked);
        int score = 0;
        // The number means something different on each card: best score, escapes made, or the boss
        // level counted from 1.
        if (player) score = card.mode == 1 ? player->endlessHighestScore
                          : card.mode == 2 ? player->timeTrailEscapeTimes
                                           : player->currentBossLevel + 1;
        SetText(*card.score, std::to_string(score));
        // The inner call wraps the level in colour and size tags, and the outer one puts that into
        // the translated sentence.
        SetText(*card.unlockText,
                eng::TextFormat::Format(Text("unlock"), eng::TextFormat::Format("<color=yellow><size=40>{0}</size></color>", level)));
    }
    // Saving once after the loop covers whichever flags were set.
    if (save) PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
}

void U_GameSelect::CheckNewModes() {
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!player) return;
    const int career = CareerLevel();
    // One popup serves any number of newly reached modes, so the three tests are joined.
    const bool pending = (!player->endlessModePopup && career >= UnlockLevel(1)) ||
                         (!player->timeTrialModePopup && career >= UnlockLevel(2)) ||
                         (!player->bossModePopup && career >= UnlockLevel(3));
    if (pending) UIManager::Instance().Open("U_Popup6", int(UILayer::Top), {}, {}, {});
}

void U_GameSelect::OrderCards() {
    const int group = Group();
    // Any other group number keeps the template's order.
    if (group >= 1 && group <= 3) SortCards(group);
    // Positions are computed from sibling order, so the layout has to follow the sort.
    LayOutCards();
}

void U_GameSelect::LayOutCards() {
    // The cards stand in a row in sibling order.
    eng::Button* any = careerButton.Get();
    eng::Transform* row = any ? any->transform().parent() : nullptr;
    if (!row) return;
    const int n = row->childCount();
    // The row is centred on 0: four cards stand at -660, -220, 220 and 660, each keeping its own
    // height. A child that is not a RectTransform is not moved but still takes up a slot.
    for (int i = 0; i < n; ++i)
        if (auto* card = dynamic_cast<eng::RectTransform*>(row->GetChild(i)))
            card->SetAnchoredPosition({(float(i) - float(n - 1) * 0.5f) * kCardSpacing, card->anchoredPosition().y});
}

// Group 1 sorts the three other modes and leaves the career card alone; groups 2 and 3 put their
// free card first and sort career in with level 0.
void U_GameSelect::SortCards(int group) {
    std::vector<std::pair<int, eng::Button*>> order;
    auto add = [&order](int level, const eng::Ref<eng::Button>& b) {
        if (eng::Button* button = b.Get()) order.emplace_back(level, button);
    };
    eng::Button* first = nullptr;
    if (group == 1) {
        add(UnlockLevel(1), endlessButton);
        add(UnlockLevel(2), timeTrialButton);
        add(UnlockLevel(3), bossButton);
    } else if (group == 2) {
        first = timeTrialButton.Get();
        add(UnlockLevel(1), endlessButton);
        add(0, careerButton);
        add(UnlockLevel(3), bossButton);
    } else {
        first = bossButton.Get();
        add(UnlockLevel(1), endlessButton);
        add(0, careerButton);
        add(UnlockLevel(2), timeTrialButton);
    }
    if (first) first->transform().SetSiblingIndex(0);
    // Being stable, the sort leaves cards with equal levels in the order they were added above.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Index 0 is left for the leading card. With endless at 5, time trial at 3 and boss at 8,
    // group 1 gets time trial at 1, endless at 2 and boss at 3. Going upwards keeps a later move
    // from shifting cards already placed.
    for (size_t i = 0; i < order.size(); ++i) order[i].second->transform().SetSiblingIndex(int(i) + 1);
}

// Returns null for the -1 that Open sets, so the first selection has no old card to shrink.
eng::Button* U_GameSelect::CardButton(int mode) const {
    switch (mode) {
        case 0: return careerButton.Get();
        case 1: return endlessButton.Get();
        case 2: return timeTrialButton.Get();
        case 3: return bossButton.Get();
        default: return nullptr;
    }
}

void U_GameSelect::SelectMode(int mode, bool instant) {
    if (mode < 0 || mode == selectedMode) return;
    // Both tweens are ended before new ones start, so quick clicks do not leave two animations
    // pulling at one card's scale.
    newCardTween.Kill(true);
    oldCardTween.Kill(true);
    if (eng::Button* old = CardButton(selectedMode)) {
        if (instant)
            old->transform().SetLocalScale(eng::Vec3(1.f));
        else
            oldCardTween = eng::Tween::Scale(old->transform(), 1.f, kCardTime);
    }
    eng::Transform* tipPanel = hardTipText ? hardTipText->transform().parent() : nullptr;
    // The tip and the red dot belong to the career card alone; they are hidden first and shown
    // again below only for mode 0 with a speed warning.
    if (tipPanel) tipPanel->gameObject().SetActive(false);
    if (eng::GameObject* dot = upgradeRedDot.Get()) dot->SetActive(false);
    selectedMode = mode;
    GameStateData::currentSelectMode = mode;
    eng::Button* card = CardButton(mode);
    eng::GameObject* frame = selectedFlg.Get();
    if (card && frame) {
        // A single frame serves all cards by moving under the chosen one, at child index 1; its
        // local position is reset at the end so that it sits on its new parent's origin.
        frame->transform().SetParent(&card->transform(), false);
        frame->transform().SetSiblingIndex(1);
    }
    if (mode == 0) {
        if (tipPanel) tipPanel->gameObject().SetActive(speedWarning);
        if (eng::GameObject* dot = upgradeRedDot.Get()) dot->SetActive(speedWarning);
    }
    if (card) {
        if (instant)
            card->transform().SetLocalScale(eng::Vec3(kCardScale, kCardScale, 1.f));
        else
            newCardTween = eng::Tween::Scale(card->transform(), eng::Vec3(kCardScale, kCardScale, 1.f), kCardTime);
    }
    if (frame) {
        frame->SetActive(true);
        frame->transform().SetLocalPosition(eng::Vec3(0.f));
    }
}

// The career card is never locked and skips the test. For the others, career 2 against level 5
// only shows a toast, and the selection stays as it was.
void U_GameSelect::OnCardClick(int mode) {
    if (mode == 0) {
        SelectMode(0, false);
        return;
    }
    const int group = Group();
    // The always-unlocked card of a test group needs no level (the endless card's in group 1).
    const bool free = (mode == 1 && group == 1) || (mode == 2 && group == 2) || (mode == 3 && group == 3);
    const int level = free ? 0 : UnlockLevel(mode);
    const int career = CareerLevel();
    Debugger::Log(eng::TextFormat::Format("解锁关卡DecideNewModeUnlock:{0},{1}", career, level));
    if (career < level)
        UIManager::Instance().Toast(Text("unlock_des"));
    else
        SelectMode(mode, false);
}

void U_GameSelect::OnStart() {
    if (!CheckNetwork()) return;
    // GameStateData must be complete before the loading screen opens, because its callback starts
    // the game.
    FillRunSelection();
    GameStateData::ingameState = "way_normal";
    eng::Ref<U_GameSelect> self(this);
    UIManager::Instance().Open<U_Loading>(
        [self](U_Loading*) {
            if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->ReleaseBike();
            UIManager::Instance().Close<U_TopBar>(true);
            if (Trel_GM* gm = Trel_GM::TryGetInstance()) gm->StartGame(1);
            if (U_GameSelect* screen = self.Get()) screen->Close(true);
        },
        UILayer::Bot);
}

void U_GameSelect::FillRunSelection() {
    auto& random = eng::Random::Global();
    auto randomLocation = [&random] { return static_cast<Location>(random.RangeExclusive(0, kLocationCount)); };
    switch (selectedMode) {
        case 0:
            GameStateData::gameMode = GameMode::Career;
            // These values were stored by FillCareerCard, so a career run depends on Open having
            // filled the card.
            GameStateData::timeOfDay = static_cast<TimeOfDay>(careerTimeOfDay);
            GameStateData::difficultyMode = careerTwoWay ? DifficultyMode::TwoWay : DifficultyMode::OneWay;
            GameStateData::location = static_cast<Location>(careerLocation);
            break;
        case 1:
            GameStateData::gameMode = GameMode::Endless;
            GameStateData::difficultyMode = static_cast<DifficultyMode>(random.RangeExclusive(0, 2));
            GameStateData::timeOfDay = static_cast<TimeOfDay>(random.RangeExclusive(0, 3));
            GameStateData::location = randomLocation();
            break;
        case 2: {
            const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
            // The upper bound is exclusive: with fewer than two escapes only times of day 0 and 1
            // can be drawn, from two on 2 joins them. Without a record the shorter range applies.
            const bool nightAllowed = player && player->timeTrailEscapeTimes >= 2;
            GameStateData::gameMode = GameMode::TimeTrial;
            GameStateData::difficultyMode = static_cast<DifficultyMode>(random.RangeExclusive(0, 2));
            GameStateData::timeOfDay = static_cast<TimeOfDay>(random.RangeExclusive(0, nightAllowed ? 3 : 2));
            GameStateData::location = randomLocation();
            break;
        }
        case 3:
            GameStateData::gameMode = GameMode::Boss;
            GameStateData::timeOfDay = TimeOfDay::Noon;
            GameStateData::location = randomLocation();
            break;
        // With nothing selected, GameStateData keeps its earlier values.
        default:
            break;
    }
}

void U_GameSelect::OnUpgrade() {
    if (!CheckNetwork()) return;
    // The guide step is counted and completed before the store opens, so following the hint
    // finishes it.
    if (IGuideSteps* steps = IGuideSteps::Get()) {
        steps->CountStep2(GuideStepId::Step2_1);
        steps->CompleteStep(GuideStepId::Step2_1);
    }
    if (U_TopBar* bar = UIManager::Instance().Get<U_TopBar>()) {
        // Set before the view changes, so that the top bar already holds the flag when SetView
        // runs.
        bar->backCareerPanel = true;
        bar->SetView(TopBarView::StoreView);
    }
    if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->MoveCamera(SceneMainCtrol::kStoreView);
    eng::Ref<U_GameSelect> self(this);
    // This screen closes only when the store has opened; if that fails, the player still has a
    // screen to work with.
    UIManager::Instance().Open("U_Store", int(UILayer::Top), {}, [self](BaseUI&) {
        if (U_GameSelect* screen = self.Get()) screen->Close(true);
    }, {});
}
