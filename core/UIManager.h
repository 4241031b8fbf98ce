#pragma once
// The one UI canvas of the game ("TeskCanvas"), its four layers, the registry of open screens by
// class name, and the toasts. A screen class names its template (`static constexpr const char*
// UIAddress = "U_Main";`, built from "view2d/U_Main"); its first Open instantiates that template
// and registers the screen, later Opens show the registered instance again. The canvas and all
// registered screens survive scene loads. Main thread only.
//
//   UIManager::Instance().Open<U_Loading>([](U_Loading* loading) { ... }, int(UILayer::Bot));
//   UIManager::Instance().Close<U_Pause>(true);
//   UIManager::Instance().Toast("Congratulations on receiving the reward !");

#include "core/BaseUI.h"
#include "core/ComponentExtensions.h"
#include "core/ObjectsPool.h"
#include "core/Singleton.h"
#include "core/UILayer.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace eng {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng

class UIManager : public Singleton<UIManager> {
public:
    static constexpr const char* kCanvasName = "TeskCanvas";
    static constexpr const char* kCanvasAddress = "view2d/TeskCanvas";
    static constexpr const char* kToastAddress = "view2d/Toast";
    static constexpr const char* kScreenFolder = "view2d/";
    // Toasts closer together than this (game time) are dropped.
    static constexpr double kToastSpacing = 0.5;

    // Opens screen class T on a layer. A visible screen is left as it is (onOpened not called);
    // a hidden one, or one still animating out after a Close, is shown again and opened with no
    // arguments; a new one is instantiated and opened with args. onOpened may be empty.
    template <HasUIAddress T>
    void Open(std::function<void(T*)> onOpened = {}, int layer = int(UILayer::Top), UIArgs args = {}) {
        OpenByName(ComponentExtensions::GetUIAddress<T>(), layer, std::move(args),
                   [](eng::GameObject& object) -> BaseUI* { return object.GetComponent<T>(); },
                   [onOpened = std::move(onOpened)](BaseUI& screen) {
                       if (T* typed = dynamic_cast<T*>(&screen); typed && onOpened) onOpened(typed);
                   });
    }
    template <HasUIAddress T>
    void Open(std::function<void(T*)> onOpened, UILayer layer, UIArgs args = {}) {
        Open<T>(std::move(onOpened), int(layer), std::move(args));
    }
    // Closes the registered screen of T's name, if any (BaseUI::Close).
    template <HasUIAddress T>
    void Close(bool destroy) {
        if (BaseUI* screen = Find(ComponentExtensions::GetUIAddress<T>())) screen->Close(destroy);
    }
    // Opens a screen by its class name (template "view2d/<name>") for callers that do not know its
    // class. The screen is the component named like the template, else its first screen
    // component. As the typed Open; onFailed runs, after a log line, when the name is not a bare
    // class name or the template fails to build or holds no screen. Either callback may be empty.
    void Open(const std::string& name, int layer, UIArgs args, std::function<void(BaseUI&)> onOpened,
              std::function<void()> onFailed = {});
    // Closes the registered screen of that name, if any.
    void Close(std::string_view name, bool destroy);
    // The registered screen of T's name when it is a T, else null.
    template <HasUIAddress T>
    T* Get() const {
        return dynamic_cast<T*>(Find(ComponentExtensions::GetUIAddress<T>()));
    }

    // The layer's transform; values other than 1..4 (and a layer the canvas lacks) give the canvas.
    eng::Transform* GetLayer(int layer) const;
    eng::Transform* GetLayer(UILayer layer) const { return GetLayer(int(layer)); }
    void Unregister(const std::string& name);
    // Registers the screens already under the canvas (placed in its template).
    void RegisterExisting();
    // Shows a short message; dropped when the last one was less than half a second ago (game
    // time) or while the toast template is still loading.
    void Toast(std::string_view text);
    // Shows the canvas child "goldenFingerBtn" when it has one.
    void ShowGoldenFinger();

    eng::Canvas* ui_canvas() const;
    eng::RectTransform* ui_canvas_tr() const;
    eng::Camera* UICamera() const;
    eng::Transform* Top() const { return GetLayer(UILayer::Top); }
    eng::Transform* Mid() const { return GetLayer(UILayer::Mid); }
    eng::Transform* Bot() const { return GetLayer(UILayer::Bot); }
    eng::Transform* System() const { return GetLayer(UILayer::System); }
    // The canvas scaler's match: (reference height x screen width) / (reference width x screen height).
    float canvasMacth = 1.0f;

    bool IsRegistered(std::string_view name) const { return Find(name) != nullptr; }
    bool IsLoading(std::string_view name) const { return loadingScreens.count(name) > 0; }
    ObjectsPool* MessageToastPools() const { return toastPool.Get(); }
    // Hands a toast back to the pool when it has finished showing.
    void ReleaseToast(eng::GameObject& toast);

private:
    friend class Singleton<UIManager>;
    UIManager();

    using ScreenOf = std::function<BaseUI*(eng::GameObject&)>;
    void OpenByName(const std::string& name, int layer, UIArgs args, ScreenOf screenOf,
                    std::function<void(BaseUI&)> onOpened, std::function<void()> onFailed = {});
    BaseUI* Find(std::string_view name) const;
    void ShowToast(std::string_view text);

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::RectTransform> canvasRect;
    eng::Ref<eng::Camera> uiCamera;
    eng::Ref<eng::GameObject> goldenFingerBtn;
    eng::Ref<eng::Transform> layers[5];  // by UILayer; [0] unused
    std::map<std::string, eng::Ref<BaseUI>, std::less<>> uiDic;
    std::set<std::string, std::less<>> loadingScreens;

    eng::Ref<ObjectsPool> toastPool;
    double nextToastTime = 0;
    bool toastPoolLoading = false;
    // Load callbacks that arrive after this manager is gone find it expired.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};
