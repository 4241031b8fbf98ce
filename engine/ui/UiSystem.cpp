#include "engine/ui/UiSystem.h"

#include "engine/app/Screen.h"
#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiGlRenderer.h"
#include "engine/ui/UiKit.h"

#include <algorithm>

namespace eng {

namespace {
std::weak_ptr<UiSystem> g_current;
}

UiSystem& UiSystem::Get() {
    if (UiSystem* ui = Find()) return *ui;
    Engine& engine = Engine::Current();
    std::shared_ptr<UiSystem> ui(new UiSystem(engine));
    g_current = ui;
    UiSystem* raw = ui.get();
    // The delivery hook owns the system: the engine drops its hooks when it goes, and the UI with them.
    raw->deliverHook = engine.AddHook(FramePhase::Deliver, [ui] {
        ui->Events().ProcessNow();
        ui->KeepRenderHookLast();
    });
    raw->renderHook = engine.AddHook(FramePhase::Render, [raw] { raw->OnRenderHook(); });
    return *raw;
}

UiSystem* UiSystem::Find() {
    std::shared_ptr<UiSystem> ui = g_current.lock();
    if (!ui || !Engine::Exists() || &ui->engine != &Engine::Current()) return nullptr;
    return ui.get();  // the engine's hook keeps it alive
}

UiSystem::UiSystem(Engine& e) : engine(e), events(std::make_unique<EventSystem>()) {
    engine.Assets().RegisterLoader<SpriteAtlas>({".json"}, &SpriteAtlas::Load);
    engine.Assets().RegisterLoader<Texture>({".png"}, &Texture::LoadPng);
}

UiSystem::~UiSystem() = default;

FontLibrary& UiSystem::Fonts() {
    if (!fonts) fonts = std::make_unique<FontLibrary>();
    return *fonts;
}

GlyphAtlas& UiSystem::Glyphs() {
    if (!glyphs) glyphs = std::make_unique<GlyphAtlas>();
    return *glyphs;
}

// The 3D renderer draws in the render phase too; the UI goes over it, so its hook moves to the
// end of the list each frame (hooks run in the order they were added).
void UiSystem::KeepRenderHookLast() {
    engine.RemoveHook(renderHook);
    renderHook = engine.AddHook(FramePhase::Render, [this] { OnRenderHook(); });
}

void UiSystem::RegisterCanvas(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
    orderDirty = true;
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
    std::erase(ordered, &canvas);
    orderDirty = true;
}

const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() {
    // Cheap enough to redo each time: sorting orders and nesting may change at any moment.
    ordered.clear();
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting)) ordered.push_back(c);
    // Insertion sort: stable, and unlike std::stable_sort it never allocates (a frame must not).
    for (size_t i = 1; i < ordered.size(); ++i)
        for (size_t j = i; j > 0 && ordered[j]->SortKey() < ordered[j - 1]->SortKey(); --j) std::swap(ordered[j], ordered[j - 1]);
    orderDirty = false;
    return ordered;
}

void UiSystem::PrepareLayout() {
    const int w = Screen::width(), h = Screen::height();
    // Roots first, so that nested canvases read their root's scale.
    for (Canvas* c : CanvasesInDrawOrder())
        if (c->isRootCanvas()) c->PrepareLayout(w, h);
    for (Canvas* c : ordered)
        if (!c->isRootCanvas()) c->PrepareLayout(w, h);
}

void UiSystem::AddFade(Graphic& g) {
    for (auto& r : fading)
        if (r.Get() == &g) return;
    fading.emplace_back(&g);
}

void UiSystem::UpdateFrame() {
    Update();
    Draw(Screen::width(), Screen::height());
}

void UiSystem::RenderOverlay(int width, int height) {
    if (updatedFrame != Time::FrameCount()) Update();
    Draw(width, height);
}

void UiSystem::OnRenderHook() {
    if (updatedFrame != Time::FrameCount()) Update();
    if (drawnFrame != Time::FrameCount()) Draw(Screen::width(), Screen::height());
}

void UiSystem::Update() {
    updatedFrame = Time::FrameCount();
    const float dt = Time::DeltaTime(), udt = Time::UnscaledDeltaTime();
    for (size_t i = 0; i < fading.size();) {
        Graphic* g = fading[i].Get();
        if (g && g->StepFade(dt, udt)) {
            ++i;
            continue;
        }
        fading[i] = fading.back();
        fading.pop_back();
    }
    CheckGlyphGeneration();
    PrepareLayout();
    stats = {};
    for (Canvas* c : ordered) {
        uint32_t before = c->RebuildCount();
        c->BuildDraws();
        ++stats.canvases;
        stats.drawCalls += c->DrawCallCount();
        stats.vertices += c->VertexCount();
        stats.rebuiltCanvases += c->RebuildCount() != before;
    }
    // A restart in the middle of this pass left the texts before it stale: next frame redoes them.
    CheckGlyphGeneration();
}

void UiSystem::CheckGlyphGeneration() {
    const uint32_t now = glyphs ? glyphs->Generation() : 0;
    if (now == glyphGenerationSeen) return;
    glyphGenerationSeen = now;
    for (Canvas* c : canvases) c->MarkLayoutDirty();
}

void UiSystem::Draw(int width, int height) {
    drawnFrame = Time::FrameCount();
    if (engine.IsHeadless() || GpuResources::Generation() == 0 || rendererFailed || ordered.empty()) return;
    if (!renderer) {
        renderer = std::make_unique<UiGlRenderer>();
        std::string error;
        if (!renderer->Init(error)) {
            Log::Error("UI", "the UI cannot draw: {}", error);
            renderer.reset();
            rendererFailed = true;
            return;
        }
    }
    renderer->Draw(ordered, width, height, Glyphs());
}

std::shared_ptr<SpriteAtlas> UiSystem::Atlas(std::string_view address) {
    auto it = atlases.find(address);
    if (it != atlases.end()) return it->second;
    std::shared_ptr<SpriteAtlas> atlas;
    if (address == "builtin") {
        atlas = UiKit::Build();
    } else {
        std::string error;
        atlas = engine.Assets().LoadNow<SpriteAtlas>(address, &error);
        if (!atlas) Log::Error("UI", "sprite atlas '{}' cannot be loaded: {}", address, error);
    }
    // Failures are kept too, so a missing atlas is reported once.
    atlases.emplace(std::string(address), atlas);
    return atlas;
}

std::shared_ptr<Sprite> UiSystem::FindSprite(std::string_view atlasAddress, std::string_view spriteName) {
    // "ui/panel": an image of its own, described beside it.
    if (spriteName.find('/') != std::string_view::npos) {
        auto single = Atlas(spriteName);
        std::string_view stem = spriteName.substr(spriteName.rfind('/') + 1);
        return single ? single->Find(stem) : nullptr;
    }
    auto atlas = Atlas(atlasAddress);
    return atlas ? atlas->Find(spriteName) : nullptr;
}

}  // namespace eng
