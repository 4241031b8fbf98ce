#pragma once
// The UI of one engine: its canvases, the event system, fonts and the glyph atlas, sprite
// atlases, fades, and the frame work. Made on first use; it lives as long as the engine's frame
// hooks (the engine drops them when it goes). Each frame it handles input in the delivery phase,
// and in the render phase lays out, rebuilds what changed, batches and, with a GL context, draws:
// called by the renderer between the 3D frame and the swap (RenderOverlay), or else from its own
// render hook, which keeps itself last. Headless, everything but the GL draw runs.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Canvas;
class Engine;
class EventSystem;
class FontLibrary;
class GlyphAtlas;
class Graphic;
class Sprite;
class SpriteAtlas;
class UiGlRenderer;

struct UiFrameStats {
    int canvases = 0;
    int drawCalls = 0;
    size_t vertices = 0;
    int rebuiltCanvases = 0;
};

class UiSystem {
public:
    static UiSystem& Get();
    // Null when the current engine has no UI yet.
    static UiSystem* Find();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    EventSystem& Events() { return *events; }
    FontLibrary& Fonts();
    GlyphAtlas& Glyphs();

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Root canvases (and nested ones with overrideSorting) by sortingOrder, back to front.
    const std::vector<Canvas*>& CanvasesInDrawOrder();

    // Sizes and lays out every canvas and lists its graphics (what raycasts need).
    void PrepareLayout();
    // The render phase's work: fades, layout, geometry and batches; the GL draw when possible.
    void UpdateFrame();
    // For the renderer: the frame's UI work (once per frame) and its draw over what is on the
    // target now, before the buffers swap. The UI's own render hook then has nothing left to do.
    void RenderOverlay(int width, int height);
    const UiFrameStats& Stats() const { return stats; }

    void AddFade(Graphic& g);

    // A sprite atlas by asset address ("builtin" is the generated UI kit); null with a log line.
    std::shared_ptr<SpriteAtlas> Atlas(std::string_view address);
    // A sprite of an atlas; a name with a slash ("ui/panel") is an image of its own instead.
    std::shared_ptr<Sprite> FindSprite(std::string_view atlasAddress, std::string_view spriteName);
    // What images and texts use when they name no atlas.
    const std::string& DefaultAtlas() const { return defaultAtlas; }
    void SetDefaultAtlas(std::string address) { defaultAtlas = std::move(address); }

private:
    explicit UiSystem(Engine& engine);
    void KeepRenderHookLast();
    void OnRenderHook();
    void Update();
    void Draw(int width, int height);
    // Texts keep glyph uvs of one atlas generation: a restarted atlas sends every canvas round.
    void CheckGlyphGeneration();

    Engine& engine;
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<GlyphAtlas> glyphs;
    std::unique_ptr<UiGlRenderer> renderer;
    std::vector<Canvas*> canvases;
    std::vector<Canvas*> ordered;
    std::vector<Ref<Graphic>> fading;
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
    std::string defaultAtlas = "builtin";
    uint32_t deliverHook = 0, renderHook = 0;
    bool orderDirty = true;
    bool rendererFailed = false;
    uint32_t updatedFrame = 0, drawnFrame = 0;
    uint32_t glyphGenerationSeen = 0;  // texts placed glyphs from this atlas generation
    UiFrameStats stats;
};

}  // namespace eng
