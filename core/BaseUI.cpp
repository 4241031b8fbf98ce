/*
 * Gives a screen its named controls, its opening and closing animation and its place in a layer.
 * Awake indexes the controls by object name and routes clicks and toggles to virtual-style
 * handlers by that name. Open and Close both run through PlayAnimation, which keeps a single
 * current tween and a single pending finish step in onAnimDone; a closing screen is hidden or
 * released only when that step runs. The references captured by the finish step and the control
 * handlers let them do nothing once the screen is gone.
 */
#include "core/BaseUI.h"

#include "core/AssetLoader.h"
#include "core/Debugger.h"
#include "core/TransformExtensions.h"
#include "core/UIManager.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kBackgroundName = "Tesk_BG";

// Null when the screen has no such child or the child has no image; callers then skip the dimming.
eng::Image* Background(const eng::Component& screen) {
    eng::Transform* bg = screen.transform().Find(kBackgroundName);
    return bg ? bg->gameObject().GetComponent<eng::Image>() : nullptr;
}

}  // namespace

void BaseUI::Awake() { CollectControls(); }

// Puts the panel at its start pose on each activation, so it is not seen in its final place before
// Open animates it.
void BaseUI::OnEnable() { ResetPose(); }

void BaseUI::OnDestroy() { KillTweens(); }

// Each pass handles one type, so an object with both a button and an image is listed twice under
// its name, button first.
void BaseUI::CollectControls() {
    // The engine has one text type, rich text included.
    BindControls<eng::Button>();
    BindControls<eng::Image>();
    BindControls<eng::RawImage>();
    BindControls<eng::Text>();
    BindControls<eng::Toggle>();
    BindControls<eng::Slider>();
    BindControls<eng::ScrollRect>();
    BindControls<eng::InputField>();
}

template <class T>
void BaseUI::BindControls() {
    // The screen's own object, then its active descendants depth first; an inactive child is
    // skipped with everything below it.
    std::vector<T*> found;
    gameObject().GetComponents<T>(found);
    for (T* control : TransformExtensions::GetComponentsInChildrenRecursive<T>(&transform(), false))
        found.push_back(control);
    for (T* control : found) Bind(*control);
}

void BaseUI::Bind(eng::Component& control) {
    // The handlers capture a copy of this name, so renaming the object later changes neither its
    // key nor what they report. Objects with equal names share one list, and their clicks cannot
    // be told apart by name.
    const std::string& name = control.gameObject().name();
    controls[name].emplace_back(&control);
    eng::Ref<BaseUI> self(this);
    if (auto* button = dynamic_cast<eng::Button*>(&control)) {
        button->onClick.AddListener([self, name] {
            if (BaseUI* screen = self.Get()) screen->OnButtonClick(name);
        });
    } else if (auto* toggle = dynamic_cast<eng::Toggle*>(&control)) {
        toggle->onValueChanged.AddListener([self, name](bool isOn) {
            if (BaseUI* screen = self.Get()) screen->OnToggleChanged(name, isOn);
        });
    }
}

eng::Vec2 BaseUI::SlideDistance() const {
    // At least 1 on each side, so the logarithms below stay finite even when the screen reports no
    // size.
    const eng::Vec2 screen(float(std::max(eng::Screen::width(), 1)), float(std::max(eng::Screen::height(), 1)));
    const eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    if (!canvas) return screen;
    // The screen in canvas units, worked out from the scaler settings: the canvas rectangle itself
    // is only sized at the first layout pass, after a screen opening in the canvas's first frame.
    const eng::Canvas& root = *canvas->rootCanvas();
    const float rw = std::max(root.referenceResolution.x, 1.0f), rh = std::max(root.referenceResolution.y, 1.0f);
    const float t = std::clamp(root.matchWidthOrHeight, 0.0f, 1.0f);
    // Blends the width and height ratios in logarithmic space. A 2160x1920 screen with a 1080x1920
    // reference has ratios 2 and 1; at a match of 0.5 the scale is about 1.414, and the distance
    // returned is about 1527x1358 canvas units.
    const float scale = std::exp2((1 - t) * std::log2(screen.x / rw) + t * std::log2(screen.y / rh));
    return screen / scale;
}

void BaseUI::ResetPose() {
    if (eng::Image* bg = Background(*this)) bg->SetColor(eng::Color(0, 0, 0, 0));
    eng::RectTransform* panel = animPanel.Get();
    if (!panel) return;
    const eng::Vec2 size = SlideDistance();
    switch (animType_In) {
        case UIAnimType::Center_Pop: panel->SetLocalScale({0, 0, 0}); break;
        case UIAnimType::Left_Slider: panel->SetAnchoredPosition({-size.x, 0}); break;
        case UIAnimType::Right_Slider: panel->SetAnchoredPosition({size.x, 0}); break;
        case UIAnimType::Top_Slider: panel->SetAnchoredPosition({0, size.y}); break;
        case UIAnimType::Down_Slider: panel->SetAnchoredPosition({0, -size.y}); break;
        // Alpha_Gradual has no start pose here; its fade begins at the alpha the canvas group has
        // at that moment.
        default: break;
    }
}

void BaseUI::Open(const UIArgs&) {
    if (eng::Image* bg = Background(*this)) {
        eng::Ref<eng::Image> image(bg);
        // Real time: a popup over a paused run still dims what lies below.
        eng::Tween::To<float>(bg, [image] { return image->color().a; },
                              [image](float a) {
                                  // The colour is read back on each update so that only its alpha
                                  // changes.
                                  eng::Color c = image->color();
                                  c.a = a;
                                  image->SetColor(c);
                              },
                              kBackgroundAlpha, kBackgroundFade)
            .SetUpdate(true);
    }
    PlayAnimation(true, nullptr);
}

// With destroy the screen is unregistered and its instance released; without it the object is only
// deactivated and can be opened again. Either happens in finish, which may run within this call or
// after the out-animation.
void BaseUI::Close(bool destroy) {
    eng::Ref<BaseUI> self(this);
    auto finish = [self, destroy] {
        BaseUI* screen = self.Get();
        if (!screen) return;
        screen->closing = false;
        if (!destroy) {
            screen->gameObject().SetActive(false);
            return;
        }
        if (UIManager::HasInstance()) UIManager::Instance().Unregister(screen->objName);
        AssetLoader::Instance().ReleaseInstance(&screen->gameObject());
    };
    // A hidden screen has nothing to animate (and its tweens would stand still): it finishes now.
    if (animPanel && animType_Out != UIAnimType::None && gameObject().activeInHierarchy()) {
        // Set before the animation starts, because PlayAnimation can run finish straight away, for
        // instance when the canvas group is missing. Set afterwards, the flag would stay true on a
        // screen that has already closed.
        closing = true;
        PlayAnimation(false, finish);
    } else {
        finish();
    }
}

void BaseUI::CancelClose() {
    if (!closing) return;
    closing = false;
    // Dropping the finish step is what keeps the screen from being hidden or released. The panel
    // then stands at its start pose, for example at scale 0 for Center_Pop, until an animation
    // brings it in.
    onAnimDone = nullptr;
    animTween.Kill();
    ResetPose();
}

void BaseUI::SetLayer(int layer, bool asLastSibling) {
    eng::Transform* parent = UIManager::Instance().GetLayer(layer);
    transform().SetParent(parent, false);
    if (asLastSibling) transform().SetAsLastSibling();
}

void BaseUI::RunAnimDone() {
    // Taken out of the member before the call, since the step may start another animation that
    // stores its own; clearing the member afterwards would lose that one.
    auto done = std::move(onAnimDone);
    onAnimDone = nullptr;
    if (done) done();
}

void BaseUI::PlayAnimation(bool isIn, std::function<void()> onDone) {
    // An in-animation replaces a running out-animation together with its close step.
    if (isIn) closing = false;
    // Overwrites a step still pending from an earlier animation, which then never runs.
    onAnimDone = std::move(onDone);
    eng::RectTransform* panel = animPanel.Get();
    if (!panel) {
        RunAnimDone();
        return;
    }
    // A new animation takes over from one still running, so only the newest finish step runs.
    animTween.Kill();
    const eng::Vec2 size = SlideDistance();
    const UIAnimType type = isIn ? animType_In : animType_Out;

    // Slides run in scaled time: a screen that opens at time scale 0 uses Center_Pop or None.
    auto slide = [&](int axis, float offscreen) {
        // An in-slide begins at the offscreen edge with the other axis at 0; an out-slide begins
        // wherever the panel is now, so closing halfway through opening does not jump.
        eng::Vec2 start = panel->anchoredPosition();
        if (isIn) {
            start = {0, 0};
            start[axis] = offscreen;
            panel->SetAnchoredPosition(start);
        }
        eng::Ref<eng::RectTransform> target(panel);
        eng::Tween t = eng::Tween::To<float>(
            panel, [target, axis] { return target->anchoredPosition()[axis]; },
            [target, axis](float v) {
                // Only the sliding axis is written; the other keeps its current value.
                eng::Vec2 p = target->anchoredPosition();
                p[axis] = v;
                target->SetAnchoredPosition(p);
            },
            isIn ? 0.0f : offscreen, isIn ? kInTime : kSlideOutTime);
        if (isIn) t.SetEase(eng::Ease::OutBack);
        return t;
    };

    eng::Tween tween;
    switch (type) {
        case UIAnimType::Center_Pop:
            if (isIn) {
                panel->SetLocalScale({0, 0, 0});
                tween = eng::Tween::Scale(*panel, 1.0f, kInTime).SetEase(eng::Ease::OutBack).SetUpdate(true);
            } else {
                // Shrinks only to three quarters, as the finish step takes the screen away right
                // after.
                tween = eng::Tween::Scale(*panel, eng::Vec3(0.75f, 0.75f, 1.0f), kPopOutTime).SetUpdate(true);
            }
            break;
        // With a slide width of 1080, opening moves x from -1080 to 0 and closing moves it from
        // its current value to -1080.
        case UIAnimType::Left_Slider: tween = slide(0, -size.x); break;
        case UIAnimType::Right_Slider: tween = slide(0, size.x); break;
        case UIAnimType::Top_Slider: tween = slide(1, size.y); break;
        case UIAnimType::Down_Slider: tween = slide(1, -size.y); break;
        case UIAnimType::Alpha_Gradual: {
            eng::Ref<eng::CanvasGroup> group(panel->gameObject().GetComponent<eng::CanvasGroup>());
            if (!group) {
                Debugger::LogWarning(fmt::format("{}: Alpha_Gradual needs a canvas group on its panel", objName));
                // The finish step must run here too, or a closing screen would stay open without
                // its fade.
                RunAnimDone();
                return;
            }
            tween = eng::Tween::To<float>(panel, [group] { return group->alpha(); },
                                          [group](float a) { group->SetAlpha(a); }, isIn ? 1.0f : 0.0f,
                                          isIn ? kInTime : kFadeOutTime);
            break;
        }
        default:
            // Reached for None: the panel is shown at full scale and the finish step runs within
            // this call.
            panel->SetLocalScale({1, 1, 1});
            RunAnimDone();
            return;
    }
    eng::Ref<BaseUI> self(this);
    tween.OnComplete([self] {
        if (BaseUI* screen = self.Get()) screen->RunAnimDone();
    });
    // Kept so that a newer animation, CancelClose or KillTweens can stop it.
    animTween = tween;
}

void BaseUI::KillTweens() {
    animTween.Kill();
    // Also ends tweens on the panel that animTween does not track.
    if (eng::RectTransform* panel = animPanel.Get()) eng::Tween::Kill(panel);
}

// Logs one line per object name, listing its components in the order they were bound; a component
// destroyed since then shows as "null".
void BaseUI::DumpControls() const {
    for (const auto& [name, list] : controls) {
        std::string types;
        for (const eng::Ref<eng::Component>& ref : list) {
            if (!types.empty()) types += ", ";
            types += ref ? ref->TypeName() : std::string("null");
        }
        Debugger::Log(fmt::format("KEY: {0},VALUE: {1}", name, types));
    }
}
