#pragma once
// The OpenGL 3.3 renderer. Per camera, in depth order: frustum culling (with the world bend),
// opaque draws sorted by shader, material and mesh and merged into instanced batches, the sky
// behind them, then transparent meshes, sprites, text and particles back to front, then flares.
// Bloom and screen overlays follow the cameras. Tuned for a software rasteriser as much as for a
// GPU: shader variants instead of branches, few passes, no writes into buffers still in use.

#include "engine/math/Math.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlPostProcess.h"
#include "engine/render/GlTarget.h"
#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Light;
class Material;
class Mesh;
class MaterialProperties;
class ScreenOverlay;

// std140 image of the shaders' Frame block (every member a vec4 or mat4).
struct FrameBlock {
    static constexpr int kMaxSpots = 4;  // the nearest spot and point lights
    Mat4 view, proj, viewProj;
    Vec4 cameraPos, ambient, fogColor, fogParams, bend, bendPivot, sunDir, sunColor;
    Vec4 spotPos[kMaxSpots], spotDir[kMaxSpots], spotColor[kMaxSpots];
    Vec4 screen;
    Vec4 balance;
};

class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    // Needs the GL context current; false with a reason when it cannot draw.
    bool Init(std::string& error);
    bool IsNull() const override { return false; }
    void RenderFrame(int width, int height) override;
    bool ReadPixels(FramePixels& out) override;

private:
    struct InstanceData {
        Mat4 model;
        Vec4 color;
        Vec4 emission;
    };
    struct DrawItem {
        const Mesh* mesh = nullptr;
        uint32_t submesh = 0;
        const Material* material = nullptr;
        const MaterialProperties* overrides = nullptr;  // set only when they break batching
        const void* particles = nullptr;                // a ParticleSystem instead of a mesh
        Mat4 model{1.0f};
        Vec4 color{1};
        Vec4 emission{0};
        float distance = 0;
        int queue = 0;
        int order = 0;
        uint32_t lights = 0;  // which of the view's spot and point lights reach it, a bit each
        uint64_t tie = 0;
    };
    // A spot or point light of this view, as the culling sees it and as the shaders get it.
    struct ViewLight {
        Vec3 position;  // on the bent world
        float range = 0;
        Vec3 direction;
        float cosReach = -1;  // cosine of the cone's half angle; -1 for a point light
        Vec4 packed[3];       // position, direction, colour as the shaders read them
    };

    struct Batch {
        size_t first, count, instance;
        float nearest;  // distance of its nearest item
    };
    struct ParticleVertex {
        Vec3 position;
        uint32_t color;
        Vec2 uv;
    };
    struct FlareVertex {
        Vec3 position;  // clip space with w = 1
        Vec3 params;    // uv, kind
        Vec4 color;
    };

    // depthReadLater: a camera after this one draws on the depth it leaves (clears none itself).
    void RenderCamera(const Camera& camera, int width, int height, bool depthReadLater);
    bool FlaresFor(const Camera& camera) const;
    void FillFrameBlock(const Camera& camera, const Mat4& view, const Mat4& proj, int width, int height);
    void CollectItems(const Camera& camera, const Mat4& viewProj, const Vec3& cameraPos);
    // Consecutive items of one mesh, submesh and material (and no own overrides) draw as one.
    void DrawItems(std::vector<DrawItem>& items, bool frontToBack);
    // The view's lights whose range and cone reach a box on the bent world, a bit each.
    uint32_t LightsReaching(const Bounds& bounds) const;
    void SetDrawLights(const Shader::Gpu& gpu, uint32_t lights);
    void DrawParticles(const DrawItem& item);
    void EnsureQuadIndices(size_t quads);
    void DrawSky(const Camera& camera);
    void DrawFlares(const Camera& camera, const Vec3& cameraPos, int width, int height);
    void DrawOverlays(int width, int height);
    // The cameras draw here when the render scale is below 1; false (drawing at full size) when
    // the target cannot be made.
    bool EnsureScaledTarget(int width, int height);
    void FreeScaledTarget();

    GlDevice device;
    GlPostProcess post;
    bool ready = false;
    uint32_t frameUbo = 0;
    uint32_t instanceVbo = 0;
    uint32_t quadIbo = 0;
    size_t quadIndexCount = 0;
    uint32_t particleVao = 0, particleVbo = 0;
    uint32_t flareVao = 0, flareVbo = 0;
    uint32_t emptyVao = 0;
    int lastWidth = 0, lastHeight = 0;
    struct ScaledTarget : GlTarget {
        uint32_t generation = 0;
    } scaled;

    std::shared_ptr<Mesh> skyDome;
    Vec4 balance{1, 1, 1, 1};
    uint32_t frameKeywords = 0;
    FrameBlock lastFrameBlock{};
    std::shared_ptr<Material> defaultSky, defaultParticle, flareMaterial, overlayMaterial;
    std::vector<DrawItem> opaque, transparent;
    std::vector<InstanceData> instances;
    std::vector<Batch> batches;
    std::vector<Camera*> cameraList;  // this frame's cameras in draw order, kept between frames
    std::vector<ScreenOverlay*> overlayList;
    struct LightCandidate {
        Light* light;
        float score;
    };
    std::vector<LightCandidate> lightCandidates;  // this pass's spot and point lights
    ViewLight viewLights[FrameBlock::kMaxSpots];
    int viewLightCount = 0;
    std::vector<ParticleVertex> particleVerts;
    std::vector<FlareVertex> flareVerts;
    Vec3 camRight{1, 0, 0}, camUp{0, 1, 0}, camForward{0, 0, 1};
    // The camera's position this pass: the GPU sees every position relative to it, so far from
    // the world origin nothing is added or cancelled at float precision per vertex.
    Vec3 renderOrigin{0, 0, 0};
};

}  // namespace eng
