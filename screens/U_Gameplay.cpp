/*
 * Runs the in-race HUD: it turns events from the bus into texts, bars, tips and guide prompts, and
 * it takes part in the run by pausing it, ending it and respawning the bike. CollectControls fills
 * the shared Controls struct, Open sets the starting look, and OnEnable and OnDisable attach and
 * detach the event handlers. A run then goes through OnResetGame, which parks the panels off their
 * places, OnGameReadyCompleted with its countdown, and RunStartUi, which slides them in. A crash
 * enters at OnHandleGameOver and ends in a respawn, a revive offer or game over. Handlers share
 * the side bar states, the tween handles and the crash flags, so tweens and routines are stopped
 * before new ones reuse them.
 */
#include "screens/U_Gameplay.h"

#include "core/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/DelayTimer.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/GameStarter.h"
#include "core/LanguageManager.h"
#include "core/ObjectsPool.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/CareerLevelFactory.h"
#include "data/ComConstant.h"
#include "data/ControlSettings.h"
#include "data/M_Excel.h"
#include "data/NoviceGuide_SO.h"
#include "data/PlayerDataStore.h"
#include "data/PoliceRoleTips_SO.h"
#include "data/RemoteConfigManager.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/run/ScorePopupInfo.h"
#include "platform/LevelEventReporter.h"
#include "screens/IGuideSteps.h"
#include "screens/IHudRunHooks.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>

using eng::Color;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr const char* kTag = "U_Gameplay: ";
// Anchored x where the role and obstacle tip panels wait; they slide from here to 0 and back.
constexpr float kTipOut = -800;
// Anchored y of the parked top bar. The boss health bar starts its slide from the same height.
constexpr float kBarHidden = 180;

// --- run state the HUD reads -------------------------------------------------------------------

SceneGameCtrol* Run() { return SceneGameCtrol::TryGetInstance(); }

// Until the constants table is loaded, a default-constructed set stands in. It is static, so the
// returned reference stays valid after the call.
const ComConstant& Constants() {
    static const ComConstant defaults;
    return M_Excel::comConstant ? *M_Excel::comConstant : defaults;
}

const RemoteConfigData& Remote() { return RemoteConfigManager::Instance().configs; }

// These three hand out non-owning pointers that can be null, so callers test them before reading a
// flag.
D_Player* Player() { return PlayerDataStore::Instance().DPlayer.get(); }
D_Common* Common() { return PlayerDataStore::Instance().DCommon.get(); }
D_NoviceGuide* Guide() { return PlayerDataStore::Instance().DNoviceGuide.get(); }

// Without a level manager the id is 0, which CrashRoutine handles as a case of its own: game over
// with no revive offer. ComingLevel is then 1.
int CurrentLevelId() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    return gm ? gm->currentLevelID : 0;
}
int ComingLevel() { return CurrentLevelId() + 1; }

GameMode Mode() { return GameStateData::gameMode; }

// A list shorter than expected yields the fallback. With an empty rc_is_purchase, for example, the
// offer test compares -1 with the coming level.
int RemoteAt(const std::vector<int>& list, size_t i, int fallback) { return i < list.size() ? list[i] : fallback; }

std::string Txt(std::string_view key) { return LanguageManager::Instance().GetText(key); }

// The text of a key with its "{n}" placeholders filled; a placeholder beyond the arguments shows
// the text unformatted, logged once per call.
std::string FormatKey(std::string_view key, std::initializer_list<eng::TextFormat::Arg> args) {
    // With two arguments, "{0} of {1}" is formatted, while "{0} of {2}" is returned as it stands,
    // because 2 is not below the argument count.
    std::string pattern = Txt(key);
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an empty
    // text.
    for (size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '{' || pattern[i + 1] < '0' || pattern[i + 1] > '9') continue;
        if (size_t(pattern[i + 1] - '0') >= args.size()) {
            Debugger::LogWarning(std::string(kTag) + "text '" + std::string(key) + "' asks for more values than it gets; shown unformatted");
            return pattern;
        }
    }
    return eng::TextFormat::FormatArgs(pattern, args);
}

// --- small UI helpers ----------------------------------------------------------------------------

void SetActive(const eng::Ref<eng::GameObject>& o, bool on) {
    // A control that was not found leaves its Ref empty. These helpers turn that into a no-op,
    // which is why the handlers can use them without checks of their own.
    if (eng::GameObject* g = o.Get()) g->SetActive(on);
}
template <class C>
void SetActive(const eng::Ref<C>& c, bool on) {
    // For a component the whole owning object is switched, not just the component.
    if (C* p = c.Get()) p->gameObject().SetActive(on);
}
void SetText(const eng::Ref<eng::Text>& t, std::string_view s) {
    if (eng::Text* p = t.Get()) p->SetText(s);
}
void SetPos(const eng::Ref<eng::RectTransform>& r, Vec2 p) {
    if (eng::RectTransform* rt = r.Get()) rt->SetAnchoredPosition(p);
}
void SetX(const eng::Ref<eng::RectTransform>& r, float x) {
    if (eng::RectTransform* rt = r.Get()) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}
// The factor is not clamped here; OnGameTimerCount passes one already limited to 0..1.
Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
void SetAlpha(eng::Graphic* g, float a) {
    Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

// The setter rereads y at each step, so an AnchorY tween on the same rectangle can run beside it.
// The rectangle is also the tween's target, and x starts from wherever it is when the tween
// begins.
eng::Tween AnchorX(eng::RectTransform* r, float x, float duration) {
    return eng::Tween::To<float>(
        r, [r] { return r->anchoredPosition().x; },
        [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration);
}
eng::Tween AnchorY(eng::RectTransform* r, float y, float duration) {
    return eng::Tween::To<float>(
        r, [r] { return r->anchoredPosition().y; },
        [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration);
}
eng::Tween AnchorPos(eng::RectTransform* r, Vec2 p, float duration) {
    return eng::Tween::To<Vec2>(
        r, [r] { return r->anchoredPosition(); }, [r](Vec2 v) { r->SetAnchoredPosition(v); }, p, duration);
}
// Works through SetAlpha, which rereads the colour, so a change of red, green or blue during the
// fade is kept.
eng::Tween Fade(eng::Graphic* g, float a, float duration) {
    return eng::Tween::To<float>(g, [g] { return g->color().a; }, [g](float v) { SetAlpha(g, v); }, a, duration);
}

// Slides a rectangle, when there is one.
void SlideX(const eng::Ref<eng::RectTransform>& r, float x, float duration) {
    if (eng::RectTransform* rt = r.Get()) AnchorX(rt, x, duration);
}
void SlidePos(const eng::Ref<eng::RectTransform>& r, Vec2 p, float duration) {
    if (eng::RectTransform* rt = r.Get()) AnchorPos(rt, p, duration);
}

// Points into the loaded guide table, or is null when the table is absent or too short. The index
// is the table's own order, not the step number: Step3 uses entry 0, Step2 entry 1 and Step10
// entry 14.
const GuideStep* GuideEntry(size_t index) {
    const NoviceGuide_SO* table = M_Excel::noviceGuide_SO.get();
    if (!table || index >= table->tutorialSteps.size()) return nullptr;
    return &table->tutorialSteps[index].gStep;
}

}  // namespace

// Every child the HUD drives, found once when the screen is created.
struct U_Gameplay::Controls {
    // A Ref here stays empty when its child is missing or of the wrong kind, and that display is
    // then skipped. caozuo and deadImage are counterparts: the crash and reset handlers show one
    // while hiding the other.
    eng::Ref<eng::GameObject> caozuo, deadImage, policeResult, pauseBtn;
    eng::Ref<eng::Text> txt1, txt2, txt3, daoji_txt;
    eng::Ref<eng::Text> scoreBar_txt, scoreBar1_txt, reverseBar_txt, highSpeed_txt, combo_Txt, coin_Txt;
    // task_descr holds the heading, task_descr_1 the mission text of the intro and task_descr_2
    // the live remaining amount. task_police is the police task line, cleared when the police
    // progress bar takes over.
    eng::Ref<eng::Text> task_descr, task_descr_1, task_descr_2, task_police;
    eng::Ref<eng::Text> roleTipsText, obsTipsText;
    eng::Ref<eng::Image> daoji, policeFillImage, aiBtnImage;
    eng::Ref<eng::Slider> roadFill, policeFill;
    eng::Ref<eng::RectTransform> topBar, jj1, speedBar, leftTopBar_1, timeLeftBar, leftTopBar_2, rightTopBar;
    // Side: 0 left, 1 right.
    std::array<eng::Ref<eng::GameObject>, 2> throttleBar, throttleBrake, brakeG, wheelieBtn, hornBtn, buttonModel;
    // The horn and wheelie rectangles are kept as targets for guide steps 5 and 6, indexed by the
    // same side rule as the buttons.
    std::array<eng::Ref<eng::RectTransform>, 2> hornRect, wheelieRect;
    // Guide steps 3 and 2 search for their target child below these two.
    eng::Ref<eng::RectTransform> throttleBarRight, buttonModelLeft;
};

namespace {

// A name with a slash is resolved as a path from the given transform, any other name through the
// deep search. The last parameter serves the error text alone.
eng::Transform* FindNamed(const eng::Transform& from, std::string_view name, std::string_view where) {
    eng::Transform* t = name.find('/') != std::string_view::npos ? from.Find(name) : from.FindDeep(name);
    if (!t)
        Debugger::LogError(std::string(kTag) + "child '" + std::string(name) + "' missing" +
                           (where.empty() ? std::string() : " under '" + std::string(where) + "'") +
                           ", that display is skipped");
    return t;
}

// T picks what is stored: the object itself, its transform as a rectangle, or a component on it.
// When the child is missing, out keeps its earlier value, and a failed cast or component search
// leaves it empty.
template <class T>
void Lookup(const eng::Transform& from, std::string_view name, eng::Ref<T>& out, std::string_view where = {}) {
    eng::Transform* t = FindNamed(from, name, where);
    if (!t) return;
    if constexpr (std::is_same_v<T, eng::GameObject>) {
        out = &t->gameObject();
    } else if constexpr (std::is_same_v<T, eng::RectTransform>) {
        out = dynamic_cast<eng::RectTransform*>(t);
        if (!out) Debugger::LogError(std::string(kTag) + "child '" + std::string(name) + "' is no rectangle, that display is skipped");
    } else {
        out = t->gameObject().GetComponent<T>();
        if (!out)
            Debugger::LogError(std::string(kTag) + "child '" + std::string(name) + "' lacks its " +
                               eng::ShortTypeName<T>() + ", that display is skipped");
    }
}

}  // namespace

U_Gameplay::U_Gameplay() : c(std::make_unique<Controls>()) {}
// Defined here, where Controls is a complete type, because the unique_ptr must be able to delete
// it.
U_Gameplay::~U_Gameplay() = default;

// --- lifecycle -----------------------------------------------------------------------------------

void U_Gameplay::Awake() {
    // Binds the HUD as the run's IHudGameOver; OnDestroy undoes this so that no stale pointer
    // stays behind.
    BaseUI::Awake();
    RunSeam<IHudGameOver>::Bind(this);
}

// Containers are looked up before their children. A missing container therefore gives one error
// and its children are passed over.
void U_Gameplay::CollectControls() {
    BaseUI::CollectControls();
    const eng::Transform& root = transform();
    Lookup(root, "caozuo", c->caozuo);
    Lookup(root, "txt1", c->txt1);
    Lookup(root, "txt2", c->txt2);
    Lookup(root, "txt3", c->txt3);
    Lookup(root, "deadImage", c->deadImage);
    Lookup(root, "daoji", c->daoji);
    if (c->daoji) Lookup(c->daoji->transform(), "daoji_txt", c->daoji_txt, "daoji");
    Lookup(root, "topBar", c->topBar);
    if (eng::RectTransform* top = c->topBar.Get()) {
        Lookup(*top, "roadFill", c->roadFill, "topBar");
        Lookup(*top, "policeFill", c->policeFill, "topBar");
        if (c->policeFill) Lookup(c->policeFill->transform(), "Fill Area/Fill", c->policeFillImage, "policeFill");
        Lookup(*top, "policeResult", c->policeResult, "topBar");
        Lookup(*top, "jj1", c->jj1, "topBar");
    }
    Lookup(root, "scoreBar_txt", c->scoreBar_txt);
    Lookup(root, "scoreBar1_txt", c->scoreBar1_txt);
    Lookup(root, "reverseBar_txt", c->reverseBar_txt);
    Lookup(root, "highSpeed_txt", c->highSpeed_txt);
    Lookup(root, "combo_Txt", c->combo_Txt);
    Lookup(root, "coin_Txt", c->coin_Txt);
    Lookup(root, "task_descr", c->task_descr);
    Lookup(root, "task_descr_1", c->task_descr_1);
    Lookup(root, "task_descr_2", c->task_descr_2);
    Lookup(root, "task_police", c->task_police);
    Lookup(root, "pauseBtn", c->pauseBtn);
    eng::Ref<eng::GameObject> aiBtn;
    Lookup(root, "aiBtn", aiBtn);
    // The button itself is not kept, just the image on its first child, which OnButtonClick tints
    // green while auto drive is on.
    if (eng::GameObject* ai = aiBtn.Get()) {
        if (ai->transform().childCount() > 0) c->aiBtnImage = ai->transform().GetChild(0)->gameObject().GetComponent<eng::Image>();
        if (!c->aiBtnImage) Debugger::LogError(std::string(kTag) + "'aiBtn' has no image child, its on/off colour is skipped");
    }
    Lookup(root, "speedBar", c->speedBar);
    if (c->caozuo) {
        const eng::Transform& controls = c->caozuo->transform();
        Lookup(controls, "leftTopBar_1", c->leftTopBar_1, "caozuo");
        Lookup(controls, "leftTopBar_1/timeLeftBar", c->timeLeftBar, "caozuo");
        // The bar may also sit elsewhere under caozuo; the deep search runs when the path gave
        // nothing.
        if (!c->timeLeftBar) Lookup(controls, "timeLeftBar", c->timeLeftBar, "caozuo");
        Lookup(controls, "leftTopBar_2", c->leftTopBar_2, "caozuo");
        Lookup(controls, "rightTopBar", c->rightTopBar, "caozuo");
    }
    static constexpr std::array<const char*, 2> kSide = {"_left", "_right"};
    for (size_t s = 0; s < 2; ++s) {
        // Left and right controls are searched inside their own bottom group when it is assigned,
        // otherwise from the screen's root.
        const eng::RectTransform* group = (s == 0 ? bottomLeftGroup : bottomRightGroup).Get();
        const eng::Transform& from = group ? static_cast<const eng::Transform&>(*group) : root;
        const std::string side = kSide[s];
        Lookup(from, "throttleBar" + side, c->throttleBar[s]);
        if (c->throttleBar[s]) Lookup(c->throttleBar[s]->transform(), "brakeBtn", c->throttleBrake[s], "throttleBar" + side);
        Lookup(from, "brakeBtn" + side + "_g", c->brakeG[s]);
        Lookup(from, "wheelieBtn" + side, c->wheelieBtn[s]);
        Lookup(from, "hornBtn" + side, c->hornBtn[s]);
        Lookup(from, "buttonModel" + side, c->buttonModel[s]);
        // The cast gives null for a transform that is no rectangle, and the guide is then called
        // without a target.
        if (c->hornBtn[s]) c->hornRect[s] = dynamic_cast<eng::RectTransform*>(&c->hornBtn[s]->transform());
        if (c->wheelieBtn[s]) c->wheelieRect[s] = dynamic_cast<eng::RectTransform*>(&c->wheelieBtn[s]->transform());
    }
    if (c->throttleBar[1]) c->throttleBarRight = dynamic_cast<eng::RectTransform*>(&c->throttleBar[1]->transform());
    if (c->buttonModel[0]) c->buttonModelLeft = dynamic_cast<eng::RectTransform*>(&c->buttonModel[0]->transform());
    // Both panels have a child named tips, so the search has to start at the panel and not at the
    // root.
    if (roleTips) Lookup(*roleTips, "tips", c->roleTipsText, "roleTips");
    if (obsTips) Lookup(*obsTips, "tips", c->obsTipsText, "obsTips");

    // The column's height is remembered before Open moves it. Open computes from this base, so
    // opening the screen repeatedly does not add up the time trial shift.
    if (eng::RectTransform* b = bar1.Get())
        if (auto* column = dynamic_cast<eng::RectTransform*>(b->parent())) sideColumnBaseY = column->anchoredPosition().y;
}

void U_Gameplay::OnEnable() {
    BaseUI::OnEnable();
    // The listeners are registered under this object as owner. While the HUD is disabled it
    // receives none of these events, so state they carry has to come again or be reset after
    // enabling.
    EventBus& bus = EventBus::Instance();
    bus.AddListener(Events::MotoCurrentSpeed, this, &U_Gameplay::OnMotoCurrentSpeed);
    bus.AddListener(Events::MotoDistanceTraveled, this, &U_Gameplay::OnMotoDistanceTraveled);
    bus.AddListener(Events::MotoWheelieSlider, this, &U_Gameplay::OnMotoWheelieSlider);
    bus.AddListener(Events::ResetGame, this, &U_Gameplay::OnResetGame);
    bus.AddListener(Events::GameTimerCount, this, &U_Gameplay::OnGameTimerCount);
    bus.AddListener(Events::GameScore, this, &U_Gameplay::OnGameScore);
    bus.AddListener(Events::ShowDead, this, &U_Gameplay::OnShowDead);
    bus.AddListener(Events::GameReadyCompleted, this, &U_Gameplay::OnGameReadyCompleted);
    bus.AddListener(Events::AddScore, this, &U_Gameplay::OnAddScore);
    bus.AddListener(Events::AddCoin, this, &U_Gameplay::OnAddCoin);
    bus.AddListener(Events::ShowPoliceProgress, this, &U_Gameplay::OnShowPoliceProgress);
    bus.AddListener(Events::UpdateBikeGameDistanceData, this, &U_Gameplay::OnUpdateBikeGameDistanceData);
    bus.AddListener(Events::UpdatePoliceGameDistanceData, this, &U_Gameplay::OnUpdatePoliceGameDistanceData);
    bus.AddListener(Events::OppositeLaneTimer, this, &U_Gameplay::OnOppositeLaneTimer);
    bus.AddListener(Events::GameDistanceFlag, this, &U_Gameplay::OnGameDistanceFlag);
    bus.AddListener(Events::UpdateBossHpBar, this, &U_Gameplay::OnUpdateBossHpBar);
    bus.AddListener(Events::UpdatePlayerHpBar, this, &U_Gameplay::OnUpdatePlayerHpBar);
    bus.AddListener(Events::WayHighTimer, this, &U_Gameplay::OnWayHighTimer);
    bus.AddListener(Events::TaskDescrSchedule, this, &U_Gameplay::OnTaskDescrSchedule);
    bus.AddListener(Events::ComboOvertakeTxt, this, &U_Gameplay::OnComboOvertakeTxt);
    bus.AddListener(Events::OnGameCtrl, this, &U_Gameplay::OnGameCtrl);
    bus.AddListener(Events::HandleGameOver, this, &U_Gameplay::OnHandleGameOver);
    bus.AddListener(Events::Pop4Cloes, this, &U_Gameplay::OnPop4Cloes);
    bus.AddListener(Events::Txt1CrashTween, this, &U_Gameplay::OnTxt1CrashTween);
    bus.AddListener(Events::RoleTips, this, &U_Gameplay::OnRoleTips);
    bus.AddListener(Events::TaoTuoTips, this, &U_Gameplay::OnTaoTuoTips);
    bus.AddListener(Events::ScanProgress, this, &U_Gameplay::OnScanProgress);
    bus.AddListener(Events::ObsTips, this, &U_Gameplay::OnObsTips);
    bus.AddListener(Events::ShowPoliceTask, this, &U_Gameplay::OnShowPoliceTask);
}

// Removal goes by owner, so a listener added in OnEnable needs no line of its own here.
void U_Gameplay::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_Gameplay::OnDestroy() {
    RunSeam<IHudGameOver>::Unbind(this);
    // The ambient light is global and would outlive the HUD. It has to be put back before
    // StopAllRoutines, since afterwards the routine no longer counts as running and a
    // half-finished flash would stay in the scene.
    if (thunderRoutine.IsRunning()) eng::RenderSettings::SetAmbientLight(thunderAmbient);
    StopAllRoutines();
    BaseUI::OnDestroy();
}

// Several of these tweens have callbacks that capture the raw this pointer, such as SideBarIn or
// MissionProgressSetup, so they must be stopped before the HUD goes away. A new tween kept in a
// member belongs in this list.
void U_Gameplay::KillTweens() {
    BaseUI::KillTweens();
    missionBarSequence.Kill();
    obsTipSequence.Kill();
    roleTipSequence.Kill();
    txt1Blink.Kill();
    policePanelTween.Kill();
    for (eng::Tween& t : sideTweens) t.Kill();
}

// The argument is ignored: whatever the caller asks for, the base is told true.
void U_Gameplay::Close(bool) { BaseUI::Close(true); }

// --- open ----------------------------------------------------------------------------------------

void U_Gameplay::Open(const UIArgs& args) {
    BaseUI::Open(args);
    SetText(c->txt3, "0");
    SetText(c->txt2, "0");
    SetText(c->txt1, "");
    // Cleared here and in OnResetGame, so the countdown event is reported at most once per run
    // even if the timer rises above the limit and falls again.
    countdownReported = false;

    if (eng::Text* t = c->txt1.Get()) {
        // The left corners stand for the whole edge, as SetTimerGradient writes the same colour
        // left and right. The timer warning blends from these two and returns to them.
        savedTop = t->gradient().topLeft;
        savedBottom = t->gradient().bottomLeft;
        t->SetGradientEnabled(true);
        SetTimerGradient(savedTop, savedBottom);
    }
    // Measured from the stored base, not the current place: with a base of -200 the time trial
    // puts the column at -300 and the other modes at -200.
    if (eng::RectTransform* b = bar1.Get())
        if (auto* column = dynamic_cast<eng::RectTransform*>(b->parent()))
            column->SetAnchoredPosition({column->anchoredPosition().x, sideColumnBaseY - (Mode() == GameMode::TimeTrial ? 100.0f : 0.0f)});

    RefreshRedDot();
    SetActive(c->deadImage, false);
    SetActive(c->caozuo, true);
    // Opening the screen again must not initialise the pool a second time, so the flag outlives
    // the open.
    if (ObjectsPool* pool = scoretxt_pools.Get(); pool && !poolReady) {
        pool->Init();
        poolReady = true;
    }
    // The bars' numbers and the floating texts change every frame: their glyphs are drawn ahead,
    // at every size they may fit at, so a run's frames rasterize nothing.
    static constexpr std::string_view kNumberGlyphs = "0123456789+-.,:/%xs";
    if (eng::GameObject* bars = c->caozuo.Get()) eng::Text::WarmGlyphsUnder(*bars, kNumberGlyphs);
    if (ObjectsPool* pool = scoretxt_pools.Get()) eng::Text::WarmGlyphsUnder(pool->gameObject(), kNumberGlyphs);
    if (eng::Image* img = imgThunder.Get()) {
        img->gameObject().SetActive(false);
        img->SetColor({1, 1, 1, 0});
    }

    // The layout touches horn and wheelie by mode, and by side for tilt and button steering. The
    // two calls after it settle both sides for any other steering type as well.
    ApplyControlLayout();
    ApplyHornAtOpen();
    ApplyWheelieAtOpen();

    const D_Player* player = Player();
    // In group 2 the pause button is held back until the player has had the time trial popup.
    // ShowPauseButton brings it back.
    if (RemoteConfigManager::Instance().IsGroup2() && player && !player->timeTrialGuidePopup) SetActive(c->pauseBtn, false);
}

// Boss fights have no horn, and a time trial shows it whenever the time of day is not noon,
// whether or not skill1 is owned. Elsewhere an owner also needs a time other than noon.
bool U_Gameplay::HornVisible() const {
    if (Mode() == GameMode::Boss) return false;
    const bool night = GameStateData::timeOfDay != TimeOfDay::Noon;
    if (Mode() == GameMode::TimeTrial) return night;
    const D_Player* player = Player();
    if (player && player->skill1) return night;
    // A player without the skill gets the horn on the one level that introduces it, even at noon.
    // If the constant is 4, that is while the current level id is 3.
    return ComingLevel() == Constants().skill1;
}

bool U_Gameplay::WheelieOwned() const {
    if (Mode() == GameMode::Boss) return false;
    const D_Player* player = Player();
    // Unlike the horn this ignores the time of day. The level that introduces the skill counts as
    // owning it.
    return (player && player->skill2) || ComingLevel() == Constants().skill2;
}

void U_Gameplay::ApplyHornAtOpen() {
    const bool visible = HornVisible();
    // Index 1 is the right side and is used with inverted controls. Both sides are written, so a
    // change of the setting cannot leave two horns on screen.
    const bool invert = ControlSettings::invertControls();
    SetActive(c->hornBtn[1], visible && invert);
    SetActive(c->hornBtn[0], visible && !invert);
}

void U_Gameplay::ApplyWheelieAtOpen() {
    const bool owned = WheelieOwned();
    const bool invert = ControlSettings::invertControls();
    SetActive(c->wheelieBtn[1], owned && invert);
    SetActive(c->wheelieBtn[0], owned && !invert);
}

void U_Gameplay::RefreshRedDot() {
    const D_Common* common = Common();
    // The dot shows until the saved flag is set, and also while there is no saved data to ask.
    SetActive(redDot, !(common && common->controlRedDot));
}

// The controls by steering type and side. The horn follows the open's rule in every layout.
void U_Gameplay::ApplyControlLayout() {
    RefreshRedDot();
    const SteeringType steering = ControlSettings::steeringType();
    // Other steering types skip this block, leaving bars, brakes and steering buttons as they
    // were.
    if (steering == SteeringType::Tilt || steering == SteeringType::Buttons) {
        // s: the side the inverted controls put wheelie, horn and steering on; o: the other.
        const size_t s = ControlSettings::invertControls() ? 1 : 0;
        const size_t o = 1 - s;
        const bool tilt = steering == SteeringType::Tilt;
        SetActive(c->wheelieBtn[s], WheelieOwned());
        SetActive(c->hornBtn[s], HornVisible());
        SetActive(c->wheelieBtn[o], false);
        SetActive(c->hornBtn[o], false);
        // The throttle bar goes opposite the steering side; under tilt a lone brake button takes
        // the steering side and the bar's own brake is hidden.
        const size_t throttle = o;
        // With normal controls s is 0, so wheelie, horn and steering are on the left and the
        // throttle bar on the right. Inverting swaps the two.
        SetActive(c->throttleBar[throttle], true);
        SetActive(c->throttleBar[1 - throttle], false);
        if (tilt) {
            SetActive(c->brakeG[s], true);
            SetActive(c->brakeG[o], false);
            SetActive(c->throttleBrake[throttle], false);
            SetActive(c->buttonModel[0], false);
            SetActive(c->buttonModel[1], false);
        } else {
            SetActive(c->brakeG[0], false);
            SetActive(c->brakeG[1], false);
            SetActive(c->throttleBrake[throttle], true);
            SetActive(c->buttonModel[s], true);
            SetActive(c->buttonModel[o], false);
        }
    }
    // Comes last so that it overrules the layout above, and covers both sides whatever the
    // steering type.
    if (Mode() == GameMode::Boss) {
        for (size_t side = 0; side < 2; ++side) {
            SetActive(c->wheelieBtn[side], false);
            SetActive(c->hornBtn[side], false);
        }
    }
}

void U_Gameplay::ShowPauseButton() { SetActive(c->pauseBtn, true); }

// --- buttons -------------------------------------------------------------------------------------

void U_Gameplay::OnButtonClick(const std::string& name) {
    // Clicks are told apart by the object's name, so renaming a button in the layout silences it
    // here. Unknown names are ignored.
    SceneGameCtrol* run = Run();
    const D_NoviceGuide* guide = Guide();
    if (name == "aiBtn") {
        if (!run) return;
        // The callback holds a copy of the image Ref and not the HUD, so it does nothing harmful
        // if the screen is gone when the answer arrives.
        eng::Ref<eng::Image> image = c->aiBtnImage;
        run->ToggleAutoDrive([image](bool on) {
            if (eng::Image* img = image.Get()) img->SetColor(on ? Color(0, 1, 0, 1) : Color(1, 1, 1, 1));
        });
    } else if (name == "throttleBar_guiBtn") {
        // The throttle counts for the guide until step 1 is stored as done. The first completion
        // leads on to step 2, which points at a child of the left steering buttons.
        if (!guide || guide->step1) return;
        RunSeams::CompleteGuideStep(GuideStepId::Step1);
        const IGuideSteps* steps = IGuideSteps::Get();
        if (steps && steps->StepOneCount() == 1) {
            Debugger::Log("GUIDE_Step2");
            const GuideStep* entry = GuideEntry(1);
            eng::RectTransform* target = nullptr;
            if (entry && c->buttonModelLeft)
                target = dynamic_cast<eng::RectTransform*>(c->buttonModelLeft->FindDeep(entry->targetName));
            // A missing table entry or child passes a null target; the step is requested all the
            // same.
            ShowGuide(GuideStepId::Step2, target);
        }
    } else if (name == "pauseBtn") {
        AudioManager::Instance().PlayEffect("click");
        // Pausing while step 3 is on screen completes that step first, before the pause screen
        // opens.
        if (guide && !guide->step1 && RunSeams::CurrentGuideStep() == GuideStepId::Step3)
            RunSeams::CompleteGuideStep(GuideStepId::Step3);
        eng::Ref<U_Gameplay> self = this;
        // The usual pause. The other branch runs when step 10 is the current step and not yet
        // stored as done; it opens the same screen without calling SetPaused and continues with
        // step 3.
        if ((guide && guide->step10) || RunSeams::CurrentGuideStep() != GuideStepId::Step10) {
            // The first argument says whether the run goes on: false here pauses it, and the
            // fallback below passes true to resume.
            if (run) run->SetPaused(false, false);
            // Without a pause screen the run resumes as if it had closed.
            UIManager::Instance().Open("U_Pause", int(UILayer::Bot), {}, {}, [] {
                if (SceneGameCtrol* r = Run()) r->SetPaused(true, false);
            });
        } else {
            // Declared as std::function so that std::any stores exactly that type, which the
            // receiver must name to get it out. The same callback also serves as the fallback when
            // the screen does not open, and the Ref guards against a HUD that is gone by then.
            std::function<void()> then = [self] {
                if (U_Gameplay* hud = self.Get()) hud->ShowGuideStep3();
            };
            UIManager::Instance().Open("U_Pause", int(UILayer::Bot), UIArgs{std::any(then)}, {}, then);
        }
    }
}

// --- plain displays ------------------------------------------------------------------------------

void U_Gameplay::OnMotoCurrentSpeed(float speed) {
    if (!std::isfinite(speed)) return;
    // Limited before the cast because converting a float outside the integer's range is undefined.
    // The fraction is cut, so 87.9 shows 87.
    SetText(c->txt3, eng::TextFormat::FormatInt(int64_t(std::clamp(speed, -1e9f, 1e9f))));
}

void U_Gameplay::OnMotoDistanceTraveled(float distance) {
    if (!std::isfinite(distance)) return;
    SetText(c->txt2, eng::TextFormat::FormatFixed(distance, 2));
}

void U_Gameplay::OnMotoWheelieSlider(float value) {
    // A value that is no finite number empties the ring instead of being skipped.
    const float v = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (eng::Image* img = wheelieProgress_left.Get()) img->SetFillAmount(v);
    if (eng::Image* img = wheelieProgress_right.Get()) img->SetFillAmount(v);

    const D_NoviceGuide* guide = Guide();
    const SceneGameCtrol* run = Run();
    // The rest offers guide step 6, in career runs still going. It needs the level that introduces
    // the wheelie or a later one, a step neither stored nor already shown in this run, and a bike
    // whose wheelie is charged.
    if (Mode() != GameMode::Career || GameStateData::gameState == GameState::Finished || !guide || guide->step6) return;
    if (ComingLevel() < Constants().skill2) return;
    if (const IGuideSteps* steps = IGuideSteps::Get(); steps && steps->RuntimeStep6()) return;
    const MotorMover* bike = run ? run->motorMover.Get() : nullptr;
    if (!bike || bike->wheelieState != WheelieState::Charged) return;
    ShowGuide(GuideStepId::Step6, c->wheelieRect[ControlSettings::invertControls() ? 1 : 0].Get());
}

void U_Gameplay::SetTimerGradient(const Color& top, const Color& bottom) {
    eng::Text* t = c->txt1.Get();
    if (!t) return;
    eng::VertexGradient g;
    // Equal left and right corners make the gradient purely vertical.
    g.topLeft = g.topRight = top;
    g.bottomLeft = g.bottomRight = bottom;
    t->SetGradient(g);
}

void U_Gameplay::OnGameTimerCount(float t) {
    if (!std::isfinite(t)) return;
    // Boss fights use a clock of minutes and seconds and skip the warning: 125.4 gives 2 and 5.
    // The upper limit keeps the integer casts in range.
    if (Mode() == GameMode::Boss) {
        const float s = std::clamp(t, 0.0f, 1e7f);
        SetText(bossRemainTime, eng::TextFormat::FormatInt(int64_t(s / 60), 2) + ":" +
                                    eng::TextFormat::FormatInt(int64_t(std::fmod(s, 60.0f)), 2));
        return;
    }
    SetText(c->txt1, eng::TextFormat::FormatFixed(t, 1));
    // The previous value is kept to detect the change, so the loop sound is switched once on
    // entering the warning and once on leaving, not at each tick.
    timerWarningWas = timerWarning;
    timerWarning = t < 10 && GameStateData::gameState == GameState::Running;
    SceneGameCtrol* run = Run();
    if (timerWarning && !timerWarningWas) {
        if (run) run->SetLoopSound(true);
        if (!countdownReported) {
            countdownReported = true;
            LevelEventReporter::Report("countdown");
        }
    } else if (!timerWarning && timerWarningWas) {
        SetTimerGradient(savedTop, savedBottom);
        if (run) run->SetLoopSound(false);
    }
    if (timerWarning) {
        // The blend runs up and down over two seconds without a jump. At 8.75 the whole part is
        // even and the factor is 0.75, at 8.0 it is 0, at 7.9 the odd second gives 0.1 and at 7.0
        // it reaches 1. A time slightly below zero is clamped to 0.
        const int n = int(t);
        const float p = t - float(n);
        const float f = n % 2 == 0 ? std::clamp(p, 0.0f, 1.0f) : std::clamp(1 - p, 0.0f, 1.0f);
        SetTimerGradient(LerpColor(savedTop, topColor_to, f), LerpColor(savedBottom, bottomColor_to, f));
    }
}

void U_Gameplay::OnGameScore(const std::string& score) {
    // Both score bars get the text because endless and time trial slide in different ones.
    SetText(c->scoreBar_txt, score);
    SetText(c->scoreBar1_txt, score);
    if (Mode() == GameMode::TimeTrial)
        if (const SceneGameCtrol* run = Run()) SetText(c->coin_Txt, "+" + eng::TextFormat::FormatInt(run->police_total_coin));
}

void U_Gameplay::OnShowDead(bool dead) {
    // The dead image and the controls swap places, so exactly one of the two is switched on.
    SetActive(c->deadImage, dead);
    SetActive(c->caozuo, !dead);
}

void U_Gameplay::OnUpdateBikeGameDistanceData(float distance, float lengthKm) {
    eng::Slider* s = c->roadFill.Get();
    if (!s || !std::isfinite(distance) || !std::isfinite(lengthKm)) return;
    // The distance is in metres and the length in kilometres: 750 on a 1.5 km road fills half. A
    // length of zero shows an empty bar instead of dividing by it.
    s->SetValue(lengthKm > 0 ? std::clamp(distance / (lengthKm * 1000), 0.0f, 1.0f) : 0.0f);
}

void U_Gameplay::OnUpdatePoliceGameDistanceData(float q) {
    if (!std::isfinite(q)) return;
    q = std::clamp(q, 0.0f, 1.0f);
    if (eng::Slider* s = c->policeFill.Get()) s->SetValue(q);
    eng::Image* fill = c->policeFillImage.Get();
    if (!fill) return;
    // The limits are exclusive: 0.8 is red, 0.6 orange, 0.3 yellow, and exactly 0.25 is still
    // green.
    if (q > 0.75f)
        fill->SetColor({1, 0, 0, 1});
    else if (q > 0.5f)
        fill->SetColor(kStaticOrange);
    else if (q > 0.25f)
        fill->SetColor({1, 0.92156863f, 0.015686275f, 1});
    else
        fill->SetColor({0, 1, 0, 1});
}

void U_Gameplay::OnGameDistanceFlag(int index) {
    // The sign is tested first, since a negative index turned into size_t would become a huge
    // number.
    if (index < 0 || size_t(index) >= qiziItems.size()) {
        Debugger::LogWarning(std::string(kTag) + "checkpoint flag " + std::to_string(index) + " is not on the mission bar");
        return;
    }
    eng::RectTransform* flag = qiziItems[size_t(index)].Get();
    if (!flag || flag->childCount() < 2) return;
    // Child 0 is the look of a checkpoint still ahead and child 1 of one reached.
    // MissionProgressSetup turns them back for the next run.
    flag->GetChild(0)->gameObject().SetActive(false);
    flag->GetChild(1)->gameObject().SetActive(true);
}

void U_Gameplay::OnUpdateBossHpBar(int hp, int max) {
    // A maximum of zero or less shows an empty bar, while the text still prints both numbers.
    if (eng::Slider* s = bossHpBar.Get()) s->SetValue(max > 0 ? std::clamp(float(hp) / float(max), 0.0f, 1.0f) : 0.0f);
    SetText(bossHpText, eng::TextFormat::Format("{0}/{1}", hp, max));
}

void U_Gameplay::OnUpdatePlayerHpBar(int n) {
    eng::RectTransform* root = playerHpFlagRoot.Get();
    if (!root) return;
    // The count becomes visible children: with three flags and n = 2 the first two stay on, and
    // zero or less hides them all.
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject().SetActive(i < n);
}

// --- side bars -----------------------------------------------------------------------------------

void U_Gameplay::MoveSideBar(SideBar bar, bool on) {
    if (Mode() == GameMode::Boss) return;
    // The bar value indexes these arrays, sideStates and sideTweens alike, so the order of
    // opposite lane, high speed and combo must be the same in all of them.
    const std::array<eng::RectTransform*, 3> panels = {reverseBar.Get(), highBar.Get(), comboBar.Get()};
    const std::array<eng::RectTransform*, 3> visuals = {bar1.Get(), bar2.Get(), bar3.Get()};
    eng::RectTransform* panel = panels[bar];
    eng::RectTransform* visual = visuals[bar];
    SideBarState& state = sideStates[bar];
    if (!panel) return;
    // A bar goes from Outside through Moving to Inside and back the same way. A request that
    // arrives while it is Moving is dropped; a later event with the same wish takes effect once
    // the slide has ended.
    if (on && state == SideBarState::Outside) {
        // Shown before the slide so that it is seen coming in. SideBarOut hides it after the way
        // back.
        if (visual) visual->gameObject().SetActive(true);
        state = SideBarState::Moving;
        sideTweens[bar] = AnchorX(panel, 0, kSideBarTime).OnComplete([this, bar] { SideBarIn(bar); });
    } else if (!on && state == SideBarState::Inside) {
        state = SideBarState::Moving;
        sideTweens[bar] = AnchorX(panel, kSideBarOut, kSideBarTime).OnComplete([this, bar] { SideBarOut(bar); });
    }
}

void U_Gameplay::SideBarIn(SideBar bar) {
    sideStates[bar] = SideBarState::Inside;
    if (bar != kHighSpeed) return;
    // Guide step 4 on the first high-speed stretch.
    const D_NoviceGuide* guide = Guide();
    if (GameStateData::gameState == GameState::Finished || !guide || guide->step3) return;
    if (const IGuideSteps* steps = IGuideSteps::Get(); steps && steps->RuntimeStep4()) return;
    // Group 2 gets this step after more than one settled police chase.
    if (RemoteConfigManager::Instance().IsGroup2() && PlayerDataStore::Instance().GetSettlementPoliceNum() <= 1) return;
    ShowGuide(GuideStepId::Step4, c->speedBar.Get());
}

void U_Gameplay::SideBarOut(SideBar bar) {
    const std::array<eng::RectTransform*, 3> visuals = {bar1.Get(), bar2.Get(), bar3.Get()};
    if (visuals[bar]) visuals[bar]->gameObject().SetActive(false);
    // The state changes after the slide is finished, and from then on the bar can be called in
    // again.
    sideStates[bar] = SideBarState::Outside;
}

void U_Gameplay::ResetSideBars() {
    // Killed first, because the completion of a slide still running would set a state over the one
    // written below.
    for (eng::Tween& t : sideTweens) t.Kill();
    const std::array<eng::RectTransform*, 3> panels = {reverseBar.Get(), highBar.Get(), comboBar.Get()};
    const std::array<eng::RectTransform*, 3> visuals = {bar1.Get(), bar2.Get(), bar3.Get()};
    for (size_t i = 0; i < 3; ++i) {
        sideStates[i] = SideBarState::Outside;
        if (panels[i]) panels[i]->SetAnchoredPosition({kSideBarOut, panels[i]->anchoredPosition().y});
        if (visuals[i]) visuals[i]->gameObject().SetActive(false);
    }
}

void U_Gameplay::OnOppositeLaneTimer(bool on) {
    MoveSideBar(kOpposite, on);
    // The figure is written while the bar is fully in, so it does not count during the slides. The
    // high speed and combo handlers keep the same rule.
    if (sideStates[kOpposite] != SideBarState::Inside) return;
    if (const SceneGameCtrol* run = Run())
        SetText(c->reverseBar_txt, eng::TextFormat::FormatFixed(run->curOpposingLaneTimer, 1) + "s");
}

void U_Gameplay::OnWayHighTimer(bool on) {
    MoveSideBar(kHighSpeed, on);
    if (sideStates[kHighSpeed] != SideBarState::Inside) return;
    if (const SceneGameCtrol* run = Run())
        SetText(c->highSpeed_txt, eng::TextFormat::FormatFixed(run->curHighSpeedTimer, 1) + "s");
}

void U_Gameplay::OnComboOvertakeTxt(int combo) {
    // A single overtake is no combo: the bar comes in at 2 and leaves when the count falls below
    // that.
    MoveSideBar(kCombo, combo >= 2);
    if (sideStates[kCombo] == SideBarState::Inside) SetText(c->combo_Txt, eng::TextFormat::FormatInt(combo) + "x");
    // The coin total is refreshed whatever the combo bar does.
    if (const SceneGameCtrol* run = Run()) SetText(c->coin_Txt, "+" + eng::TextFormat::FormatInt(run->police_total_coin));
}

void U_Gameplay::OnTaskDescrSchedule() {
    // Until MissionProgressSetup has run, the line belongs to the mission text of the intro and
    // must not be filled with numbers.
    if (!missionProgressLive || Mode() != GameMode::Career) return;
    const SceneGameCtrol* run = Run();
    if (!run) return;
    switch (run->missionType) {
        case MissionType::Y_Overtakes_in_X_Secs:
            // Shows what is still to do: a target of 10 with 4 overtakes gives 6.
            SetText(c->task_descr_2, eng::TextFormat::ShortestFloat(run->targetCount - float(run->overtakeCount)));
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            SetText(c->task_descr_2, eng::TextFormat::ShortestFloat(run->targetCount - float(run->combo)));
            break;
        case MissionType::Y_Distance_in_X_Secs: {
            const bool miles = Constants().speedUnit != SpeedUnit::Kmh;
            // The task distance is in kilometres and the bike's z in metres, taken as the way
            // covered. With a task of 2 and z at 500 the rest is 1.50KM, or about 0.93MI for units
            // other than Kmh.
            float remaining = (run->taskDistance * 1000 - run->ReadBike().z) * 0.001f;
            if (miles) remaining = CommonUtils::KmToMiles(remaining);
            SetText(c->task_descr_2, eng::TextFormat::FormatFixed(remaining, 2) + (miles ? "MI" : "KM"));
            break;
        }
        case MissionType::Finish_in_Time: break;
    }
}

void U_Gameplay::OnGameCtrl() { ApplyControlLayout(); }

// --- guide ---------------------------------------------------------------------------------------

void U_Gameplay::ShowGuide(GuideStepId step, eng::RectTransform* target) {
    // Without a bound guide the request is dropped.
    if (IGuideSteps* steps = IGuideSteps::Get()) steps->ShowStep(step, target);
}

void U_Gameplay::ShowGuideStep3() {
    const D_NoviceGuide* guide = Guide();
    // Comes back at the start of runs until step 1 is stored as done.
    if (!guide || guide->step1) return;
    Debugger::Log("GUIDE_Step3");
    const GuideStep* entry = GuideEntry(0);
    eng::RectTransform* target = nullptr;
    if (entry && c->throttleBarRight) target = dynamic_cast<eng::RectTransform*>(c->throttleBarRight->FindDeep(entry->targetName));
    ShowGuide(GuideStepId::Step3, target);
}

void U_Gameplay::ControlChoiceGuide() {
    const D_NoviceGuide* guide = Guide();
    PlayerDataStore& store = PlayerDataStore::Instance();
    // A stored value of 1 means the first death has happened and this guide is still due.
    if (!guide || guide->step10 || store.GetPlayerFirstDeath() != 1) return;
    // Set before the delay, so a second call within the 0.45 seconds finds 2 and does not queue
    // the step again.
    store.SetPlayerFirstDeath(2);
    eng::Ref<U_Gameplay> self = this;
    DelayTimer::Delay(*this, 0.45f, [self] {
        U_Gameplay* hud = self.Get();
        if (!hud) return;
        Debugger::Log("GUIDE_Step10");
        const GuideStep* entry = GuideEntry(14);
        eng::RectTransform* target = nullptr;
        if (entry) target = dynamic_cast<eng::RectTransform*>(hud->transform().FindDeep(entry->targetName));
        hud->ShowGuide(GuideStepId::Step10, target);
    });
}

void U_Gameplay::CheckStep5() {
    const D_NoviceGuide* guide = Guide();
    // Requires the level that introduces the horn or a later one, compared by the coming level and
    // not the current id.
    if (Mode() != GameMode::Career || !guide || guide->step5 || ComingLevel() < Constants().skill1) return;
    ShowGuide(GuideStepId::Step5, c->hornRect[ControlSettings::invertControls() ? 1 : 0].Get());
}

void U_Gameplay::FinishPoliceEscape() {
    // Runs as the last step of the closing sequence in OnShowPoliceProgress, after the result has
    // been shown.
    if (IHudRunHooks* pieces = IHudRunHooks::Get())
        pieces->RegisterPoliceEscape({});
    else
        Debugger::LogWarning(std::string(kTag) + "no police chase bound; the escape is not counted");
}

// --- run ready, countdown, run start ---------------------------------------------------------------

void U_Gameplay::OnGameReadyCompleted(bool resume) {
    SetActive(c->timeLeftBar, Mode() == GameMode::Career);
    if (eng::Slider* s = c->roadFill.Get()) s->SetValue(0);
    if (eng::Slider* s = c->policeFill.Get()) s->SetValue(0);
    // Slides of the last run must be ended before the new one sends its own events.
    ResetSideBars();
    SetText(c->task_descr_2, "");
    // A new countdown replaces one still running.
    countdownRoutine.Stop();
    // The fades and the scaling are tweens of their own and do not stop with the routine. Left
    // alive, the old fade would hide the new digits when it completes.
    if (eng::Image* d = c->daoji.Get()) eng::Tween::Kill(d);
    if (eng::Text* t = c->daoji_txt.Get()) {
        eng::Tween::Kill(t);
        eng::Tween::Kill(&t->transform());
    }
    countdownRoutine = StartRoutine(CountdownRoutine(resume));
}

// Waits in real seconds, so a slowed or halted game clock does not hold the count up. The digits
// take 0.7 seconds each, which puts GO! at about 2.1 seconds.
eng::Routine U_Gameplay::CountdownRoutine(bool resume) {
    AudioManager& audio = AudioManager::Instance();
    if (eng::Image* d = c->daoji.Get()) {
        d->SetColor({0, 0, 0, 0.75f});
        d->SetEnabled(true);
        d->gameObject().SetActive(true);
        Fade(d, 0, 0.25f).SetUpdate(true);
    }
    if (eng::Text* t = c->daoji_txt.Get()) {
        SetAlpha(t, 1);
        t->transform().SetLocalScale({1, 1, 1});
        t->SetText("3");
        t->gameObject().SetActive(true);
    }
    audio.PlayEffect("begining");
    co_await eng::WaitRealSeconds(0.7);
    audio.PlayEffect("begining");
    SetText(c->daoji_txt, "2");
    co_await eng::WaitRealSeconds(0.7);
    audio.PlayEffect("begining");
    SetText(c->daoji_txt, "1");
    co_await eng::WaitRealSeconds(0.7);
    if (eng::Text* t = c->daoji_txt.Get()) {
        t->SetText("GO!");
        eng::Tween::Scale(t->transform(), 2.0f, 0.3f).SetUpdate(true);
        eng::Ref<eng::Image> daoji = c->daoji;
        // The text hides itself after the fade and also switches off the dark image. Alpha and
        // scale are restored at the beginning of the next countdown.
        Fade(t, 0, 0.4f).SetUpdate(true).OnComplete([t, daoji] {
            t->gameObject().SetActive(false);
            if (eng::Image* d = daoji.Get()) d->SetEnabled(false);
        });
    }
    // Going on after an interruption needs the digits alone. The intro, guides and offers below
    // belong to a new run.
    if (resume) co_return;
    D_Common* common = Common();
    // Read before the flag is set at the end of the routine, since it decides whether the control
    // choice popup opens.
    const bool firstSet = common && common->firstControlSet;
    if (!firstSet && Remote().rc_controlmode == 2) {
        eng::Ref<U_Gameplay> self = this;
        // The run start is put off until the popup calls back, or until it fails to open. The
        // other branch starts directly, so RunStartUi is reached on both ways.
        std::function<void()> then = [self] {
            if (U_Gameplay* hud = self.Get()) hud->RunStartUi();
        };
        UIManager::Instance().Open("U_Popup9", int(UILayer::Top), UIArgs{std::any(then)}, {}, then);
    } else {
        RunStartUi();
    }
    // Set on both branches: a first run without the popup uses up the occasion too.
    if (common) common->firstControlSet = true;
}

void U_Gameplay::RunStartUi() {
    // The panels come first, since the guides and popups below may point at them.
    MissionIntro();
    SceneGameCtrol* run = Run();
    const D_Player* player = Player();
    RemoteConfigManager& remote = RemoteConfigManager::Instance();
    switch (Mode()) {
        case GameMode::Career: {
            D_Common* common = Common();
            // The purchase offer needs a player who has not bought, has not been shown it before
            // and is about to play the level named first in the remote list, and the purchase
            // switch must be on. Step 5 then waits for OnPop4Cloes; otherwise it is checked at
            // once.
            if (common && !common->isBuyOK && !common->gameShowPay &&
                RemoteAt(Remote().rc_is_purchase, 0, -1) == ComingLevel() && GameStarter::OpenPurchase) {
                common->gameShowPay = true;
                // Set before the popup opens, because the fallback of Open clears it again through
                // OnPop4Cloes.
                if (run) run->pop4Pause = true;
                eng::Ref<U_Gameplay> self = this;
                // Without the offer the run goes on as if it had closed.
                UIManager::Instance().Open("U_Popup4", int(UILayer::Top), {}, {}, [self] {
                    if (U_Gameplay* hud = self.Get()) hud->OnPop4Cloes();
                });
            } else {
                CheckStep5();
            }
            break;
        }
        case GameMode::TimeTrial:
            // The police task line appears after the time trial popup has been seen, and when the
            // remote value is 1.
            if (player && player->timeTrialGuidePopup && Remote().rc_policetask == 1)
                OnShowPoliceTask(true, GameStateData::escapeTimesNum, player->escapeTimesTask);
            if (!remote.IsGroup2() && run) run->ShowTimeTrialGuideOnce();
            break;
        case GameMode::Boss:
            if (!remote.IsGroup3() && run) run->ShowBossGuideOnce();
            if (IHudRunHooks* pieces = IHudRunHooks::Get())
                pieces->ActivateBossAndGun();
            else
                Debugger::LogWarning(std::string(kTag) + "no boss fight bound; boss and gun stay as they are");
            break;
        case GameMode::Endless: break;
    }
}

void U_Gameplay::MissionIntro() {
    // The slides below start from the places OnResetGame parks the panels at. A panel added here
    // needs its parking place there.
    const GameMode mode = Mode();
    if (mode == GameMode::Endless) SlideX(scoreBar, 0, 0.5f);
    if (mode == GameMode::TimeTrial) {
        SlideX(scoreBar1, 0, 0.5f);
        SlideX(coinBar, 0, 0.5f);
        SlidePos(c->leftTopBar_1, {-400, -410}, 0.5f);
    } else if (mode == GameMode::Boss) {
        SlideX(c->leftTopBar_2, -300, 0.5f);
    } else {
        SlidePos(c->leftTopBar_1, {-400, -310}, 0.5f);
    }
    SlideX(c->rightTopBar, 0, 0.35f);
    SetActive(bottomLeftGroup, true);
    SetActive(bottomRightGroup, true);

    if (mode == GameMode::Career) {
        // Keeps OnTaskDescrSchedule silent while the mission text is on show.
        missionProgressLive = false;
        SetText(c->task_descr, "");
        SetText(c->task_descr_2, "");
        const CareerLevelDefinition level = CareerLevelFactory::GetLevel(CurrentLevelId());
        const int m = level.MissionType;
        const std::string key = "mission_des" + std::to_string(m);
        // Type 0 has a text without numbers, type 3 gets distance and time, types 1 and 2 get
        // target count and time. Another type leaves the line empty.
        std::string text;
        if (m == 0)
            text = Txt(key);
        else if (m == 3)
            text = FormatKey(key, {level.taskDis, level.timerCount()});
        else if (m == 1 || m == 2)
            text = FormatKey(key, {level.targetCount, level.timerCount()});
        SetText(c->task_descr_1, text);
        SetActive(c->roadFill, false);
        SetActive(c->policeFill, false);
        SetActive(c->policeResult, false);
        if (eng::RectTransform* top = c->topBar.Get()) {
            top->SetAnchoredPosition({0, kBarHidden});
            missionBarSequence.Kill();
            missionBarSequence = eng::Sequence::Create();
            // The bar slides in, stays three seconds and leaves. The contents change after a
            // further second, at about 5 seconds, while the bar is out of place; then it returns
            // with the progress display.
            missionBarSequence.Append(AnchorY(top, 0, 0.5f))
                .AppendInterval(3)
                .Append(AnchorY(top, kBarHidden, 0.5f))
                .AppendInterval(1)
                .AppendCallback([this, m] { MissionProgressSetup(m); })
                .Append(AnchorY(top, 0, 0.5f));
        } else {
            // Without a bar there is nothing to wait for, but the setup still has to run, as it
            // makes the progress live.
            MissionProgressSetup(m);
        }
        eng::Ref<U_Gameplay> self = this;
        // Asks a second later and reads the guide flags then, as they may have changed meanwhile.
        // This step is for type 1 missions, the overtaking ones.
        DelayTimer::Delay(*this, 1.0f, [self, m] {
            U_Gameplay* hud = self.Get();
            const D_NoviceGuide* guide = Guide();
            if (hud && m == 1 && guide && !guide->step4) hud->ShowGuide(GuideStepId::Step7, hud->c->speedBar.Get());
        });
    } else if (mode == GameMode::Boss) {
        SetActive(c->roadFill, false);
        SetActive(c->policeResult, false);
        SetActive(c->policeFill, false);
        if (eng::Slider* hp = bossHpBar.Get()) {
            hp->gameObject().SetActive(true);
            if (auto* r = dynamic_cast<eng::RectTransform*>(&hp->transform())) {
                r->SetAnchoredPosition({0, kBarHidden});
                // Comes down from the parked height to its place 126 below the anchor.
                AnchorY(r, -126, 0.5f);
            }
        }
        SetText(c->task_descr, "");
        SetText(c->task_descr_1, "");
        SetText(c->task_descr_2, "");
    }

    // One of the two guides is started, not both: the control choice if a first death is waiting
    // for it, else the throttle step.
    if (Remote().rc_controlmode == 2 && PlayerDataStore::Instance().GetPlayerFirstDeath() == 1)
        ControlChoiceGuide();
    else
        ShowGuideStep3();
}

void U_Gameplay::MissionProgressSetup(int m) {
    // Missions other than type 0 show a heading and a number that OnTaskDescrSchedule fills. Type
    // 0 shows the road bar with its checkpoint flags.
    if (m != 0) {
        SetText(c->task_descr, "PROGRESS");
        SetText(c->task_descr_1, "");
        if (m == 1 || m == 2) SetActive(c->roadFill, false);
    } else {
        const SceneGameCtrol* run = Run();
        // Gives the reference below something to bind to when there is no run; it must live as
        // long as that reference.
        const std::vector<float> none;
        const std::vector<float>& points = run ? run->checkPointZList : none;
        // The last checkpoint is the finish.
        const float finish = points.empty() ? 0.0f : points.back();
        for (size_t i = 0; i < qiziItems.size(); ++i) {
            eng::RectTransform* flag = qiziItems[i].Get();
            if (!flag) continue;
            const bool used = i < points.size();
            flag->gameObject().SetActive(used);
            if (!used) continue;
            if (flag->childCount() >= 2) {
                flag->GetChild(0)->gameObject().SetActive(true);
                flag->GetChild(1)->gameObject().SetActive(false);
            }
            // Flags are placed in proportion to the finish: with points at 500, 1000 and 2000 the
            // first gets 0.25, a quarter of the span, and the last sits at its end.
            const float share = finish > 0 ? std::clamp(points[i] / finish, 0.0f, 1.0f) : 0.0f;
            flag->SetAnchoredPosition({kCheckpointSpanStart + (kCheckpointSpanEnd - kCheckpointSpanStart) * share,
                                       flag->anchoredPosition().y});
        }
        if (points.size() > qiziItems.size())
            Debugger::LogWarning(std::string(kTag) + "the mission bar has " + std::to_string(qiziItems.size()) +
                                 " flags for " + std::to_string(points.size()) + " checkpoints; the rest are not shown");
        if (eng::RectTransform* line = missionFinishLine.Get()) {
            line->gameObject().SetActive(true);
            line->SetAnchoredPosition({kCheckpointSpanEnd, line->anchoredPosition().y});
        }
        SetActive(c->roadFill, true);
    }
    // From here on OnTaskDescrSchedule may write the remaining amount.
    missionProgressLive = true;
}

void U_Gameplay::OnPop4Cloes() {
    // Reached through the event or as the fallback of an offer that did not open. It releases the
    // pause and makes up for the step 5 check that was put off.
    if (SceneGameCtrol* run = Run()) run->pop4Pause = false;
    if (Mode() == GameMode::Career) CheckStep5();
}

// --- reset ---------------------------------------------------------------------------------------

void U_Gameplay::OnResetGame() {
    Debugger::Log("Reset UI");
    if (eng::Image* img = imgThunder.Get()) {
        img->gameObject().SetActive(false);
        img->SetColor({1, 1, 1, 0});
    }
    // Allows crashes to be handled again. A crash flow that ended without a respawn leaves this
    // false.
    isGameOverAvailable = true;
    SetText(c->txt3, "0");
    SetText(c->txt2, "0");
    SetText(c->txt1, "");
    SetActive(c->deadImage, false);
    SetActive(c->caozuo, true);
    if (eng::Text* t = c->daoji_txt.Get()) {
        // The last countdown ended with the text faded, enlarged and hidden, so all three are
        // undone.
        SetAlpha(t, 1);
        t->transform().SetLocalScale({1, 1, 1});
        t->SetText("3");
        t->gameObject().SetActive(true);
    }
    SetActive(c->roadFill, false);
    SetActive(c->policeFill, false);
    SetActive(c->policeResult, false);
    // Here and below the panels are put outside without a tween, ready for MissionIntro to slide
    // them in.
    SetPos(c->topBar, {0, kBarHidden});
    countdownReported = false;
    SetX(scoreBar, 600);
    SetX(scoreBar1, 600);
    SetX(coinBar, 600);
    SetX(c->rightTopBar, -600);
    SetX(c->leftTopBar_1, 100);
    SetX(c->leftTopBar_2, 300);
    // A sequence still under way would move the bar back in and set up the progress of the run
    // that was just dropped.
    missionBarSequence.Kill();
}

// --- crash flow ----------------------------------------------------------------------------------

void U_Gameplay::OnHandleGameOver() {
    // Further crash events are ignored while a crash is being dealt with.
    if (!isGameOverAvailable) return;
    SceneGameCtrol* run = Run();
    if (run) run->SetLoopSound(false);
    // State and pause are set at once, not in the routine, so the run stands still even when the
    // routine is not started by this call.
    GameStateData::gameState = GameState::Finished;
    if (run) run->isPause = true;
    if (pendingCrash > 0) return;
    pendingCrash = 1;
    if (!crashFlowRunning) crashRoutine = StartRoutine(CrashRoutine());
}

void U_Gameplay::ReportUeOut() {
    const SceneGameCtrol* run = Run();
    // Reports a run that ended because the time was used up, not one that was completed or broken
    // off with time left.
    if (run && !run->isMissionCompleted && run->timeLeft < 0.1f) LevelEventReporter::Report("ue_out");
}

eng::Routine U_Gameplay::CrashRoutine() {
    // Decides first whether the bike respawns, waits, and then carries that out.
    // isGameOverAvailable stays false meanwhile, which keeps OnHandleGameOver from starting a
    // second flow.
    crashFlowRunning = true;
    isGameOverAvailable = false;
    respawn = false;
    // Clears the controls held at the moment of the crash, so they do not act on the bike after it
    // is revived.
    if (PlayerInputSys* input = PlayerInputSys::TryGetInstance()) input->ResetInput();

    // Endless waits 2 seconds and then ends or offers a revive. Career with more than 0.1 seconds
    // left waits 3 and respawns. Otherwise the outcome follows at once.
    float wait = 0;
    if (Mode() == GameMode::Endless) {
        wait = 2;
    } else if (Mode() == GameMode::Career) {
        const SceneGameCtrol* run = Run();
        if (run && run->timeLeft > 0.1f) {
            respawn = true;
            wait = 3;
        }
    }
    // A planeDeath skips the wait but not the decision above, so a career run with time left still
    // respawns.
    if (wait > 0 && !GameStateData::planeDeath) co_await eng::WaitSeconds(wait);

    // Fetched anew, as the run may have gone away during the wait.
    SceneGameCtrol* run = Run();
    if (respawn) {
        if (Remote().rc_controlmode == 2 && PlayerDataStore::Instance().GetPlayerFirstDeath() == 1) ControlChoiceGuide();
        if (run && Mode() == GameMode::Career) run->ApplyCrashPenalty();
        SetActive(c->deadImage, false);
        SetActive(c->caozuo, true);
        // The bike is revived before the pause is lifted and the state returns to Running, so the
        // run does not continue with a crashed bike.
        if (run)
            if (MotorMover* bike = run->motorMover.Get()) bike->Revive(false);
        if (run) run->isPause = false;
        GameStateData::gameState = GameState::Running;
        crashFlowRunning = false;
        --pendingCrash;
        // A crash counted in the meantime is handled by a new flow before events are accepted
        // again.
        if (pendingCrash <= 0)
            isGameOverAvailable = true;
        else
            crashRoutine = StartRoutine(CrashRoutine());
        co_return;
    }

    const bool career = Mode() == GameMode::Career;
    const bool endless = Mode() == GameMode::Endless;
    const int lives = GameStateData::lifeCount;
    // Level id 0 goes straight to game over, whatever lives are left.
    if (CurrentLevelId() == 0) {
        ReportUeOut();
        if (run) run->GameOver();
    } else if (GameStateData::planeDeath) {
        Debugger::Log("被飞机搞死");
        if (run) run->GameOver();
    } else if ((career && run && !run->isMissionCompleted && lives > 0) ||
               (endless && lives > 0 && run && run->endlessNonThrottleTime < 180)) {
        // The revive offer needs a life, and either a career mission not yet completed or an
        // endless run with endlessNonThrottleTime below 180.
        ReportUeOut();
        // The life is spent when the offer is made, not when it is accepted: with 1 left it drops
        // to 0, and the next crash goes to game over.
        GameStateData::lifeCount = lives - 1;
        // Without the offer the revive counts as declined.
        UIManager::Instance().Open("U_Resurrection", int(UILayer::Top), {}, {}, [] {
            if (SceneGameCtrol* r = Run()) r->OnRevive(false);
        });
    } else if (run) {
        run->GameOver();
    }
    // The flow is closed, but isGameOverAvailable remains false, so later crash events are ignored
    // until OnResetGame.
    crashFlowRunning = false;
    --pendingCrash;
}

// --- timer blink, thunder --------------------------------------------------------------------------

void U_Gameplay::OnTxt1CrashTween() {
    if (Mode() == GameMode::Boss) return;
    if (eng::Text* t = c->txt1.Get()) {
        // A second crash starts the blink anew instead of running two on the same text.
        txt1Blink.Kill();
        txt1Blink = eng::Sequence::Create();
        txt1Blink.Append(Fade(t, 0, 0.25f))
            .Append(Fade(t, 1, 0.25f))
            .Join(eng::Tween::Scale(t->transform(), 1.2f, 0.25f))
            .Join(eng::Tween::Scale(t->transform(), 1.0f, 0.25f));
        txt1Blink.SetLoops(3).SetUpdate(true);
    }
    const D_NoviceGuide* guide = Guide();
    const std::vector<int>& crash = Remote().rc_crash;
    // The first remote entry switches this guide on and the second names the level id: 1 and 3
    // show it on level id 3. An empty list gives 0 and -1 and keeps it off.
    if (guide && !guide->step9 && RemoteAt(crash, 0, 0) == 1 && RemoteAt(crash, 1, -1) == CurrentLevelId())
        ShowGuide(GuideStepId::Step9, c->timeLeftBar.Get());
}

void U_Gameplay::PlayThunderFlash() {
    // A flash over a flash starts from the first one's ambient, which it puts back at the end.
    if (thunderRoutine.IsRunning()) {
        thunderRoutine.Stop();
        eng::RenderSettings::SetAmbientLight(thunderAmbient);
    }
    thunderRoutine = StartRoutine(ThunderRoutine());
}

eng::Routine U_Gameplay::ThunderRoutine() {
    eng::Image* img = imgThunder.Get();
    if (img) {
        img->SetColor({1, 1, 1, 0});
        img->gameObject().SetActive(true);
    }
    // Kept in a member so that PlayThunderFlash and OnDestroy can restore it if the routine is cut
    // short. The routine itself works from its own copy.
    thunderAmbient = eng::RenderSettings::ambientLight();
    const Color a0 = thunderAmbient;
    Color ambient = a0;
    eng::Random& rng = eng::Random::Global();
    const float r1 = rng.Range(8, 14), r2 = rng.Range(8, 14);
    // The light rises eight times as fast as it falls. With r1 = 10 the ambient climbs 23.3 per
    // second and sinks about 2.9, while the image gains 10 alpha per second and loses 1.25.
    const float up1 = 2.33f * r1, down1 = up1 * 0.125f, up2 = 2.33f * r2, down2 = up2 * 0.125f;
    const float peak1 = rng.Range(0.25f, 0.5f), peak2 = rng.Range(0.25f, 0.45f);
    const bool single = rng.RangeInclusive(0, 1) == 1;
    // When a second flash follows, the first fades just to 0.05, so the two run into each other.
    const float endFirst = single ? 0.01f : 0.05f;
    float alpha = 0;
    // The lambdas refer to the routine's own locals, which live as long as the routine. The image
    // is asked for anew since it may vanish between frames.
    auto apply = [&] {
        if (eng::Image* i = imgThunder.Get()) i->SetColor({1, 1, 1, alpha});
        eng::RenderSettings::SetAmbientLight({ambient.r, ambient.g, ambient.b, 1});
    };
    auto rise = [&](float r, float up) {
        // Alpha follows unscaled time and controls the loops, so the flash ends even with the game
        // clock halted. The ambient follows game time.
        alpha += r * eng::Time::UnscaledDeltaTime();
        const float d = up * eng::Time::DeltaTime();
        ambient = {std::min(ambient.r + d, 1.0f), std::min(ambient.g + d, 1.0f), std::min(ambient.b + d, 1.0f), 1};
        apply();
    };
    auto fall = [&](float r, float down) {
        alpha -= r * eng::Time::UnscaledDeltaTime() * 0.125f;
        const float d = down * eng::Time::DeltaTime();
        // The fall stops at the starting colour per channel, so the scene does not get darker than
        // before the flash.
        ambient = {std::max(a0.r, ambient.r - d), std::max(a0.g, ambient.g - d), std::max(a0.b, ambient.b - d), 1};
        apply();
    };
    do {
        co_await eng::NextFrame();
        rise(r1, up1);
    } while (alpha <= peak1);
    do {
        co_await eng::NextFrame();
        fall(r1, down1);
    } while (alpha >= endFirst);
    if (!single) {
        do {
            co_await eng::NextFrame();
            rise(r2, up2);
        } while (alpha <= peak2);
        do {
            co_await eng::NextFrame();
            fall(r2, down2);
        } while (alpha >= 0.01f);
    }
    if (eng::Image* i = imgThunder.Get()) i->gameObject().SetActive(false);
    // The fall may end before the ambient has come all the way down, so the starting colour is set
    // outright.
    eng::RenderSettings::SetAmbientLight({a0.r, a0.g, a0.b, 1});
}

// --- floating texts ------------------------------------------------------------------------------

void U_Gameplay::OnAddScore(const ScorePopupInfo& info) { ShowFloatingText(info, false); }
void U_Gameplay::OnAddCoin(const ScorePopupInfo& info) { ShowFloatingText(info, true); }

void U_Gameplay::ShowFloatingText(const ScorePopupInfo& info, bool coin) {
    ObjectsPool* pool = scoretxt_pools.Get();
    if (!pool) return;
    eng::GameObject* item = pool->Get();
    if (!item) return;
    auto* rect = dynamic_cast<eng::RectTransform*>(&item->transform());
    eng::Text* text = item->GetComponent<eng::Text>();
    // The label may be on the item itself or on a child; the search includes inactive ones.
    if (!text) text = item->GetComponentInChildren<eng::Text>(true);
    if (text) {
        eng::VertexGradient g = text->gradient();
        // Colours the upper edge and leaves the lower one as the item has it. Items are reused, so
        // text, scale and icon are set anew too.
        g.topLeft = g.topRight = info.color;
        text->SetGradient(g);
        text->SetText(info.txt);
    }
    item->transform().SetLocalScale({1, 1, 1});
    eng::Image* icon = item->GetComponentInChildren<eng::Image>(true);
    // An image on the item itself is its body, not the coin icon; switching it off would hide the
    // whole text.
    if (icon && &icon->gameObject() == item) icon = nullptr;
    if (icon) icon->gameObject().SetActive(coin);
    if (!rect) {
        // Returned at once, because the tween that gives items back is not started without a
        // rectangle.
        pool->Release(item);
        return;
    }
    // 0 is the left side, 1 the right, and other values the centre.
    const float x = info.l_r_c == 0 ? -215.0f : info.l_r_c == 1 ? 215.0f : 0.0f;
    const float y = info.startAtBottom ? -280.0f : 0.0f;
    // Centred coins start at the coin bar's place in the world, the rest at fixed anchored
    // positions.
    if (coin && info.l_r_c == 2 && coinBar)
        rect->SetPosition(coinBar->position());
    else
        rect->SetAnchoredPosition({x, y});
    eng::Ref<ObjectsPool> owner = scoretxt_pools;
    // Rises 140 units in a second, for example from -280 to -140, and then goes back to the pool.
    // The pool is held as a Ref because it may be destroyed while the text is still rising.
    AnchorY(rect, rect->anchoredPosition().y + 140, 1.0f).OnComplete([owner, item] {
        if (ObjectsPool* p = owner.Get()) p->Release(item);
    });
}

// --- tips and police panels ------------------------------------------------------------------------

void U_Gameplay::OnRoleTips(int kind) {
    // The draw is 0 to 99, so 81 to 99 drop the tip: about one in five of kinds up to 2. Kinds 3
    // and 4 are not thinned out.
    if (kind <= 2 && eng::Random::Global().RangeExclusive(0, 100) > 80) return;
    tipQueue.push_back(kind);
    ShowNextTip();
}

void U_Gameplay::ShowNextTip() {
    // One tip is on screen at a time. The rest wait in order, and the callback at the end of the
    // sequence takes the next.
    if (tipShowing || tipQueue.empty()) return;
    const int kind = tipQueue.front();
    tipQueue.pop_front();
    AudioManager& audio = AudioManager::Instance();
    std::string text, sound;
    int index = -1;
    if (kind >= 0 && kind <= 2) {
        const PoliceRoleTips_SO* table = policeRoleTips_SO.get();
        const std::vector<RoleTipsItem>* items =
            !table ? nullptr : kind == 0 ? &table->state1 : kind == 1 ? &table->state2 : &table->state3;
        // Picks one of three lines in the table that belongs to the kind.
        index = eng::Random::Global().RangeExclusive(0, 3);
        if (items && size_t(index) < items->size()) {
            text = Txt((*items)[size_t(index)].tips);
            sound = (*items)[size_t(index)].sound;
            audio.PlayEffect(sound);
            if (IHudRunHooks* pieces = IHudRunHooks::Get()) pieces->PlayPoliceVoice();
        } else {
            Debugger::LogWarning(std::string(kTag) + "police tip " + std::to_string(kind) + "/" + std::to_string(index) +
                                 " is not in the tip table; shown empty");
        }
    } else if (kind == 3) {
        text = Txt("t2510_5");
        audio.PlayEffect("policeplane");
    } else if (kind == 4) {
        text = Txt("t2510_4");
        audio.PlayEffect("policeblock");
    }
    SetText(c->roleTipsText, text);
    Debugger::Log(eng::TextFormat::Format("OnRoleTips_Event={0},序号：{1},提示：{2},呻吟：{3}", kind, index, text, sound));
    eng::RectTransform* panel = roleTips.Get();
    // Without a panel tipShowing remains false, so the queue does not block and the sounds still
    // play.
    if (!panel) return;
    tipShowing = true;
    panel->SetAnchoredPosition({kTipOut, panel->anchoredPosition().y});
    panel->gameObject().SetActive(true);
    roleTipSequence = eng::Sequence::Create();
    roleTipSequence.Append(AnchorX(panel, 0, 0.25f))
        .AppendInterval(3)
        .Append(AnchorX(panel, kTipOut, 0.25f))
        .AppendCallback([this] {
            if (eng::RectTransform* p = roleTips.Get()) p->gameObject().SetActive(false);
            // Cleared before ShowNextTip, which would otherwise return at its first test and leave
            // the queue standing.
            tipShowing = false;
            ShowNextTip();
        });
}

void U_Gameplay::OnObsTips(int kind) {
    // A new obstacle tip replaces the one on show, unlike role tips, which queue. Kinds other than
    // 0 and 1 slide in with the text left from before.
    obsTipSequence.Kill();
    if (kind == 1)
        SetText(c->obsTipsText, Txt("t2510_9"));
    else if (kind == 0)
        SetText(c->obsTipsText, Txt("t2510_1"));
    eng::RectTransform* panel = obsTips.Get();
    if (!panel) return;
    panel->SetAnchoredPosition({kTipOut, panel->anchoredPosition().y});
    panel->gameObject().SetActive(true);
    obsTipSequence = eng::Sequence::Create();
    obsTipSequence.Append(AnchorX(panel, 0, 0.25f))
        .AppendInterval(3)
        .Append(AnchorX(panel, kTipOut, 0.25f))
        .AppendCallback([this] {
            if (eng::RectTransform* p = obsTips.Get()) p->gameObject().SetActive(false);
        });
}

void U_Gameplay::OnTaoTuoTips() {
    // A repeated event restarts the three seconds instead of letting the first routine hide the
    // tip early.
    escapeTipRoutine.Stop();
    escapeTipRoutine = StartRoutine(EscapeTipRoutine());
}

eng::Routine U_Gameplay::EscapeTipRoutine() {
    eng::CanvasGroup* tip = police_taotuo_Tip.Get();
    if (!tip) co_return;
    // The blink loops without end and is no part of the routine, so one left by a stopped routine
    // has to be killed by its target.
    eng::Tween::Kill(tip);
    tip->SetAlpha(0);
    tip->gameObject().SetActive(true);
    eng::Tween::To<float>(tip, [tip] { return tip->alpha(); }, [tip](float a) { tip->SetAlpha(a); }, 1.0f, 0.25f)
        .SetLoops(-1, eng::LoopType::Yoyo);
    co_await eng::WaitSeconds(3);
    if (eng::CanvasGroup* t = police_taotuo_Tip.Get()) {
        eng::Tween::Kill(t);
        t->SetAlpha(0);
        t->gameObject().SetActive(false);
    }
}

void U_Gameplay::OnScanProgress(float fill, bool show) {
    // The fill is set even while the bar is hidden, so it is right when the bar appears.
    if (eng::Image* img = scanProgress.Get()) img->SetFillAmount(std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f);
    SetActive(scanProgress_Bar, show);
}

void U_Gameplay::SlideTopBarIn() {
    eng::RectTransform* top = c->topBar.Get();
    if (!top) return;
    // The police panels share this handle, so a new slide ends the earlier one, together with
    // anything still waiting in it. Callers may attach a completion to it afterwards.
    policePanelTween.Kill();
    top->SetAnchoredPosition({0, kBarHidden});
    policePanelTween = AnchorY(top, 0, 0.5f);
}

void U_Gameplay::OnShowPoliceTask(bool show, int done, int level) {
    if (!show) {
        if (eng::RectTransform* top = c->topBar.Get()) {
            policePanelTween.Kill();
            policePanelTween = AnchorY(top, kBarHidden, 0.5f);
        }
        SetText(c->task_police, "");
        return;
    }
    // Above level 4 the tasks are used up and a fixed text is shown; below that the line gets the
    // count done and the level, such as 2 and 3.
    SetText(c->task_police, level > 4 ? Txt("t2510_12") : FormatKey("t2510_11", {done, level}));
    SetActive(c->roadFill, false);
    SetActive(c->policeResult, false);
    SetActive(c->policeFill, false);
    SetText(c->task_descr, "");
    SetText(c->task_descr_1, "");
    SetText(c->task_descr_2, "");
    SlideTopBarIn();
}

void U_Gameplay::OnShowPoliceProgress(bool show, bool guide) {
    SetText(c->task_police, "");
    SetActive(c->roadFill, false);
    const D_NoviceGuide* flags = Guide();
    if (show) {
        SetActive(c->policeResult, false);
        SetActive(c->policeFill, true);
        SetText(c->task_descr, "");
        SetText(c->task_descr_1, "");
        SetText(c->task_descr_2, "");
        SlideTopBarIn();
        // Step 8_1 waits until the bar has arrived, because it points at a rectangle that moves
        // with the bar. The completion must be attached after SlideTopBarIn has created the tween.
        if (guide && flags && !flags->step8_1) {
            eng::Ref<U_Gameplay> self = this;
            policePanelTween.OnComplete([self] {
                U_Gameplay* hud = self.Get();
                const D_NoviceGuide* g = Guide();
                // Half a second has passed since the first test, so the HUD and the flag are
                // tested again.
                if (!hud || !g || g->step8_1) return;
                Debugger::Log("GUIDE_Step8_1");
                hud->ShowGuide(GuideStepId::Step8_1, hud->c->jj1.Get());
            });
        }
        return;
    }
    SetActive(c->policeFill, false);
    SetActive(c->policeResult, true);
    // In the guided chase the result stays on screen for the guide to point at; the closing
    // sequence below is not started here.
    if (guide) {
        if (flags && !flags->step8_2) {
            Debugger::Log("GUIDE_Step8_2");
            ShowGuide(GuideStepId::Step8_2, c->jj1.Get());
        }
        return;
    }
    eng::RectTransform* top = c->topBar.Get();
    policePanelTween.Kill();
    // Holds the result three seconds, slides the bar out in half a second and then counts the
    // escape. Without a bar the count comes right after the three seconds.
    eng::Sequence s = eng::Sequence::Create();
    s.AppendInterval(3);
    if (top) s.Append(AnchorY(top, kBarHidden, 0.5f));
    s.AppendCallback([this] { FinishPoliceEscape(); });
    policePanelTween = s;
}
