#pragma once
// Base of every screen and popup. It finds the screen's child controls by object name when the
// screen is created and routes button clicks and toggle changes to two hooks; it plays the in and
// out animation of the template's choice on `animPanel`; and it offers the open, close and layer
// operations UIManager calls.
//
// What happens once per instance (CollectControls, at creation) is kept apart from what happens on
// every opening (ResetPose when enabled, then Open): a closed screen may be hidden and shown again.
// Overriders call the base CollectControls, ResetPose and Open first.
//
//   class U_Pause : public BaseUI {
//   public:
//       static constexpr const char* UIAddress = "U_Pause";
//       void Open(const UIArgs& args) override { BaseUI::Open(args); ... }
//   protected:
//       void OnButtonClick(const std::string& name) override { if (name == "resumeBtn") Close(true); }
//   };

#include "core/UIAnimType.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class RectTransform;
}

// The arguments a screen is opened with.
using UIArgs = std::vector<std::any>;

class BaseUI : public eng::Component {
public:
    UIAnimType animType_In = UIAnimType::None;
    UIAnimType animType_Out = UIAnimType::None;
    // The name UIManager registered the screen under (its class name).
    std::string objName;
    // What the animations move, scale or fade; without it the screen does not animate.
    eng::Ref<eng::RectTransform> animPanel;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Fades the "Tesk_BG" background in and plays the in-animation; the base ignores args.
    virtual void Open(const UIArgs& args);
    // Plays the out-animation, then hides the screen (false) or unregisters and releases it (true).
    virtual void Close(bool destroy);
    virtual void SetLayer(int layer, bool asLastSibling);
    virtual void RefreshView() {}

    // True from a Close whose out-animation runs until it finishes; such a screen still shows.
    bool IsClosing() const { return closing; }
    // Stops a running out-animation so its close step never runs, and resets the pose as a screen
    // shown again has it; UIManager then opens it as usual.
    void CancelClose();

    // Logs every entry of the control table ("KEY: {0},VALUE: {1}").
    void DumpControls() const;

    static constexpr float kBackgroundAlpha = 0.75f;
    static constexpr float kBackgroundFade = 0.25f;
    static constexpr float kInTime = 0.25f;
    static constexpr float kPopOutTime = 0.2f;
    static constexpr float kSlideOutTime = 0.25f;
    static constexpr float kFadeOutTime = 0.5f;

protected:
    // Once, at creation: registers the child controls by object name.
    virtual void CollectControls();
    // Each time the screen is enabled: clears the background and puts animPanel at the
    // in-animation's start.
    virtual void ResetPose();
    virtual void PlayAnimation(bool isIn, std::function<void()> onDone);
    virtual void InitView() {}
    virtual void OnButtonClick(const std::string& name) { (void)name; }
    virtual void OnToggleChanged(const std::string& name, bool isOn) {
        (void)name;
        (void)isOn;
    }
    virtual void ClearView() {}
    // At destruction: stops the panel's animation.
    virtual void KillTweens();

    // The first control of type T on a child named name, in the order CollectControls found them;
    // null when there is none.
    template <class T>
    T* GetControl(std::string_view name) const {
        auto it = controls.find(name);
        if (it == controls.end()) return nullptr;
        for (const eng::Ref<eng::Component>& ref : it->second)
            if (T* control = dynamic_cast<T*>(ref.Get())) return control;
        return nullptr;
    }

private:
    template <class T>
    void BindControls();
    void Bind(eng::Component& control);
    // The screen's size in canvas units, what a slide moves the panel by to take it off screen.
    eng::Vec2 SlideDistance() const;
    void RunAnimDone();

    std::map<std::string, std::vector<eng::Ref<eng::Component>>, std::less<>> controls;
    std::function<void()> onAnimDone;
    eng::Tween animTween;
    bool closing = false;
};
