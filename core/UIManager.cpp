/*
 * Adopts or builds the UI canvas, then opens, re-shows and closes screens on it and shows toasts.
 * Both forms of Open end in OpenByName: a screen found in uiDic is shown again at once, while a
 * new one goes through the asset loader, its name held in loadingScreens until a callback removes
 * it. Toasts follow a similar path: the first accepted one loads the template and sets up a pool,
 * later ones take an object from that pool, and ReleaseToast returns it.
 */
#include "core/UIManager.h"

#include "core/AssetLoader.h"
#include "core/ObjectsPool.h"
#include "core/Toast.h"
#include "engine/app/Screen.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr std::string_view kTag = "UIManager";
// Child names of the canvas, by UILayer value.
constexpr const char* kLayerNames[5] = {nullptr, "TOP", "MIDDLE", "BOTTOM", "SYSTEM"};

}  // namespace

// An object already named kCanvasName is reused, so a second canvas is not built beside it. When
// neither lookup nor build gives a root, the constructor returns early with its references still
// null; GetLayer then answers null and RegisterExisting does nothing.
UIManager::UIManager() {
    eng::GameObject* root = eng::GameObject::Find(kCanvasName);
    if (!root) {
        root = AssetLoader::Instance().Instantiate(kCanvasAddress, nullptr);
        if (root) root->SetName(kCanvasName);
    }
    if (!root) {
        eng::Log::Error(kTag, "no UI canvas: '{}' could not be built; screens open at the scene root", kCanvasAddress);
        return;
    }
    canvas = root->GetComponent<eng::Canvas>();
    if (!canvas) eng::Log::Error(kTag, "'{}' has no Canvas; nothing under it is drawn", kCanvasName);
    canvasRect = dynamic_cast<eng::RectTransform*>(&root->transform());
    eng::Engine::Current().Scenes().DontDestroyOnLoad(root);

    // Starts at 1 because kLayerNames[0] is null and there is no child to look up for None.
    for (int layer = 1; layer <= 4; ++layer) {
        layers[layer] = root->transform().Find(kLayerNames[layer]);
        if (!layers[layer])
            eng::Log::Warning(kTag, "the canvas has no layer '{}'; screens of that layer open on the canvas itself",
                              kLayerNames[layer]);
    }
    if (eng::Transform* golden = root->transform().Find("goldenFingerBtn")) goldenFingerBtn = &golden->gameObject();

    // For a 1920x1080 reference, a 2400x1080 screen gives (1080 * 2400) / (1920 * 1080) = 1.25 and
    // a 1600x1200 one gives 0.75. A zero divisor skips the sum and leaves canvasMacth at 1.
    const eng::Vec2 reference = canvas ? canvas->referenceResolution : eng::Vec2(1920, 1080);
    const float width = float(eng::Screen::width()), height = float(eng::Screen::height());
    if (reference.x > 0 && height > 0) canvasMacth = (reference.y * width) / (reference.x * height);

    if (eng::Transform* camera = root->transform().Find("UICamera")) uiCamera = camera->gameObject().GetComponent<eng::Camera>();
}

eng::Canvas* UIManager::ui_canvas() const { return canvas.Get(); }

eng::RectTransform* UIManager::ui_canvas_tr() const { return canvasRect.Get(); }

eng::Camera* UIManager::UICamera() const { return uiCamera.Get(); }

eng::Transform* UIManager::GetLayer(int layer) const {
    if (layer >= 1 && layer <= 4)
        if (eng::Transform* t = layers[layer].Get()) return t;
    return canvas ? &canvas->transform() : nullptr;
}

// Null means either an unknown name or an entry whose reference has become null. OpenByName treats
// both alike and builds the screen anew, overwriting the old entry.
BaseUI* UIManager::Find(std::string_view name) const {
    auto it = uiDic.find(name);
    return it == uiDic.end() ? nullptr : it->second.Get();
}

void UIManager::Unregister(const std::string& name) { uiDic.erase(name); }

void UIManager::Open(const std::string& name, int layer, UIArgs args, std::function<void(BaseUI&)> onOpened,
                     std::function<void()> onFailed) {
    OpenByName(
        name, layer, std::move(args),
        [name](eng::GameObject& object) -> BaseUI* {
            if (auto* named = dynamic_cast<BaseUI*>(object.GetComponentByTypeName(name))) return named;
            return object.GetComponent<BaseUI>();
        },
        [onOpened = std::move(onOpened)](BaseUI& screen) {
            // OpenByName calls onOpened without testing it, and calling an empty std::function
            // throws, so the test sits in this wrapper.
            if (onOpened) onOpened(screen);
        },
        std::move(onFailed));
}

void UIManager::Close(std::string_view name, bool destroy) {
    if (BaseUI* screen = Find(name)) screen->Close(destroy);
}

// onOpened must not be empty here; onFailed may be. Neither runs when the screen is already
// visible or still loading, so a caller cannot count on getting an answer to each request.
void UIManager::OpenByName(const std::string& name, int layer, UIArgs args, ScreenOf screenOf,
                           std::function<void(BaseUI&)> onOpened, std::function<void()> onFailed) {
    // The address is the bare class name; the screen folder is added here, so a name that holds a
    // folder would load "view2d/view2d/...".
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
        eng::Log::Error(kTag, "screen address '{}' must be a bare class name (\"U_Main\"), without a folder; not opened",
                        name);
        if (onFailed) onFailed();
        return;
    }
    eng::Transform* parent = GetLayer(layer);
    if (BaseUI* screen = Find(name)) {
        // A screen animating out is closing, not open: it is shown again like a hidden one.
        if (screen->IsClosing())
            screen->CancelClose();
        else if (screen->gameObject().activeInHierarchy())
            return;
        // Shown again: what happens on every opening runs, with no arguments.
        screen->gameObject().SetActive(true);
        screen->Open({});
        // The layer of this request wins: a screen first opened on Mid and reopened on Top moves
        // to Top, and goes last among its siblings there.
        screen->transform().SetParent(parent, false);
        screen->transform().SetAsLastSibling();
        onOpened(*screen);
        return;
    }
    // A second request while the first is being built is dropped, so one screen never has two
    // instances.
    if (!loadingScreens.insert(name).second) return;

    const std::string address = kScreenFolder + name;
    std::weak_ptr<int> alive = lifetime;
    // onFailed is copied into both callbacks because either can end in failure: the build itself,
    // or a built object without a screen component. onOpened and args are needed by the first
    // alone and are moved.
    AssetLoader::Instance().InstantiateWithCallbacks(
        address, parent,
        [this, alive, name, address, args = std::move(args), screenOf = std::move(screenOf),
         onOpened = std::move(onOpened), onFailed](eng::GameObject* object) {
            if (alive.expired()) return;
            object->SetName(name);
            object->transform().SetLocalScale({1, 1, 1});
            object->transform().SetAsLastSibling();
            BaseUI* screen = screenOf(*object);
            if (!screen) {
                eng::Log::Error(kTag, "'{}' has no {} screen component; it is not opened", address, name);
                // Erased before onFailed runs, so a retry made from inside that callback is not
                // dropped as a duplicate.
                loadingScreens.erase(name);
                AssetLoader::Instance().ReleaseInstance(object);
                if (onFailed) onFailed();
                return;
            }
            screen->objName = name;
            // Runs before the screen is registered: inside this call Find(name) does not return it
            // yet, and a nested Open of the same name is dropped because the name is still in
            // loadingScreens.
            screen->Open(args);
            // A screen that closed itself with destroy inside Open stays unregistered.
            if (!object->IsDestroying()) uiDic[name] = screen;
            onOpened(*screen);
            loadingScreens.erase(name);
        },
        [this, alive, name, address, onFailed] {
            if (alive.expired()) return;
            // Forget the attempt, so a later Open tries again.
            loadingScreens.erase(name);
            eng::Log::Error(kTag, "screen {} not opened: its template '{}' failed to build", name, address);
            if (onFailed) onFailed();
        });
}

// Keys are class names, so a later Open finds a placed screen only if its address equals its class
// name.
void UIManager::RegisterExisting() {
    if (!canvas) return;
    for (BaseUI* screen : canvas->gameObject().GetComponentsInChildren<BaseUI>(true)) {
        const std::string& className = screen->TypeName();
        if (screen->gameObject().name() != className) screen->gameObject().SetName(className);
        // The first instance of a class keeps the entry; a further one is renamed but not
        // registered.
        if (Find(className)) continue;
        screen->objName = className;
        uiDic[className] = screen;
    }
}

void UIManager::Toast(std::string_view text) {
    const double now = eng::Time::TimeSinceStart();
    if (now < nextToastTime) return;
    // Moved on before the pool is checked, so a toast dropped during loading also restarts the
    // spacing. After one accepted at 10.0, a call at 10.4 is dropped without moving the limit and
    // one at 10.5 passes.
    nextToastTime = now + kToastSpacing;
    if (toastPool) {
        ShowToast(text);
        return;
    }
    if (toastPoolLoading) return;

    toastPoolLoading = true;
    eng::RectTransform* poolRoot = eng::RectTransform::Create("MessageToastPools", canvas ? &canvas->transform() : nullptr);
    poolRoot->StretchToParent();
    poolRoot->SetLocalScale({1, 1, 1});
    // Held locally until the template has loaded. toastPool stays null meanwhile, which is how
    // Toast tells a usable pool from one being prepared.
    eng::Ref<ObjectsPool> pool(poolRoot->gameObject().AddComponent<ObjectsPool>());
    std::weak_ptr<int> alive = lifetime;
    // The text is copied into the callback, since the caller's string_view may be gone when the
    // load finishes.
    AssetLoader::Instance().LoadAsync<eng::Template>(
        kToastAddress,
        [this, alive, pool, first = std::string(text)](const eng::AssetHandle<eng::Template>& handle) {
            if (alive.expired()) return;
            toastPoolLoading = false;
            // If the pool object went away during the load, this toast is lost, but the loading
            // flag is already cleared and the next toast builds a new pool.
            if (!pool) return;
            pool->templateAsset = handle.Shared();
            pool->initSize = 2;
            pool->Init();
            toastPool = pool;
            ShowToast(first);
        },
        [this, alive, pool] {
            if (alive.expired()) return;
            // Not left loading for ever: the next toast tries again.
            toastPoolLoading = false;
            // Removes the empty pool root, so repeated failures do not pile up objects under the
            // canvas.
            if (pool) eng::Destroy(&pool->gameObject());
            eng::Log::Error(kTag, "toast template '{}' failed to load; the toast is dropped", kToastAddress);
        });
}

void UIManager::ShowToast(std::string_view text) {
    ObjectsPool* pool = toastPool.Get();
    eng::GameObject* object = pool ? pool->Get() : nullptr;
    if (!object) return;
    object->transform().SetParent(&pool->transform(), false);
    object->transform().SetLocalScale({1, 1, 1});
    // The leading :: picks the component class; inside UIManager plain Toast names the member
    // function.
    if (::Toast* toast = object->GetComponent<::Toast>()) {
        toast->Show(text);
        return;
    }
    eng::Log::Error(kTag, "'{}' has no Toast component", kToastAddress);
    // Handed back so the object taken from the pool is not left out of it.
    pool->Release(object);
}

// A toast can outlast its pool; with nowhere to return to, it is destroyed.
void UIManager::ReleaseToast(eng::GameObject& toast) {
    if (ObjectsPool* pool = toastPool.Get())
        pool->Release(&toast);
    else
        eng::Destroy(&toast);
}

void UIManager::ShowGoldenFinger() {
    if (eng::GameObject* golden = goldenFingerBtn.Get()) golden->SetActive(true);
}
