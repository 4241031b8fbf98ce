/*
 * Draws a whole frame: every camera in turn, then bloom, then the screen overlays. For each camera
 * RenderCamera sets the render origin, FillFrameBlock uploads the shared uniforms and picks the
 * lights, CollectItems turns the scene into sorted draw items, and DrawItems merges neighbours
 * into instanced draws. That order matters, since each step reads members the one before it
 * filled. Positions reach the shaders relative to the camera, while culling, sorting and light
 * tests work in world space. Init must have succeeded before RenderFrame or ReadPixels do any
 * work.
 */
#include "engine/render/GlRenderer.h"

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuResources.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

namespace eng {

namespace {

// The six clip planes of a view-projection matrix, taken as its fourth row plus and minus each of
// the first three. A point is inside a plane when dot(n, p) + w is not negative. The planes are
// not normalised, which is fine for a test of sign alone.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        for (int i = 0; i < 3; ++i) {
            planes[i * 2] = Vec4(m[0][3] + m[0][i], m[1][3] + m[1][i], m[2][3] + m[2][i], m[3][3] + m[3][i]);
            planes[i * 2 + 1] = Vec4(m[0][3] - m[0][i], m[1][3] - m[1][i], m[2][3] - m[2][i], m[3][3] - m[3][i]);
        }
    }
    // Rejects a box only when it lies wholly outside one plane, so a box near a frustum corner may
    // pass without being seen; that costs a draw but loses nothing.
    bool Visible(const Bounds& b) const {
        for (const Vec4& p : planes) {
            Vec3 n(p);
            // How far the box reaches along the normal. For the plane x + 5 >= 0 and a box centred
            // at x = -7, an extent of 1 gives -1 and is culled, while an extent of 3 gives 1 and
            // stays.
            float r = glm::dot(b.extents, glm::abs(n));
            if (glm::dot(n, b.center) + p.w + r < 0) return false;
        }
        return true;
    }
};

// The bend moves geometry, so boxes are moved with it before culling: over a box's depth the
// offset grows steadily, so its two ends bound it.
Bounds BendBounds(const Bounds& b, const WorldBend* bend) {
    if (!bend) return b;
    Vec3 lo = b.min(), hi = b.max();
    Vec2 o1 = bend->OffsetAt(lo.z - bend->pivot().z), o2 = bend->OffsetAt(hi.z - bend->pivot().z);
    Bounds out = b;
    // The box grows to cover both shifted ends. With x offsets of 0 and -4, a box from -1 to 1
    // gets centre -2 and extent 3, so it spans -5 to 1.
    out.center.x += 0.5f * (o1.x + o2.x);
    out.center.y += 0.5f * (o1.y + o2.y);
    out.extents.x += 0.5f * std::abs(o2.x - o1.x);
    out.extents.y += 0.5f * std::abs(o2.y - o1.y);
    return out;
}

// The renderer's own properties win over the material's, and the fallback serves when neither has
// the name. CollectItems uses it for the colours that travel with each instance.
Vec4 PropertyOr(const MaterialProperties& props, const Material& mat, std::string_view name, const Vec4& fallback) {
    if (const MaterialProperty* p = props.Find(name)) return p->value;
    if (mat.HasProperty(name)) return mat.GetVector(name);
    return fallback;
}

// A late queue is enough: a material that blends as opaque but sits in the transparent queue is
// still sorted far to near with the others.
bool IsTransparent(const Material& m) { return m.state.blend != BlendMode::Opaque || m.state.queue >= RenderQueue::Transparent; }

// Points the per-instance inputs (locations 4 to 9: model matrix, colour, emission) at a run
// of instance records.
void InstanceAttributes(uint32_t vbo, size_t base, GLsizei stride) {
    // The pointers are stored in the vertex array bound at the time, so the mesh must be bound
    // first. They are moved for each batch because GL 3.3 has no draw call that takes a first
    // instance.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
        // Divisor 1 steps the input once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + i, 1);
    }
}

// A software rasteriser bins the triangles it is given and starts shading pixels only at a
// flush, so its threads would sit idle while a pass is submitted: a pass is handed over this
// many triangles at a time, the near batches shaded while the far ones are still on their way.
// (A GPU, a tiled one above all, gains nothing from a flush inside a pass.)
constexpr int kSoftwareFlushTriangles = 1500;

// Fresh storage on every upload: writing into storage that queued draws still read would make
// the driver finish those draws first (the software rasteriser does exactly that).
void Upload(uint32_t vbo, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    if (!ready || GpuResources::Generation() == 0) return;
    post.Release();
    FreeScaledTarget();
    const GLuint buffers[] = {frameUbo, instanceVbo, quadIbo, particleVbo, flareVbo};
    glDeleteBuffers(5, buffers);
    const GLuint arrays[] = {particleVao, flareVao, emptyVao};
    glDeleteVertexArrays(3, arrays);
    device.Shutdown();
}

// On failure `ready` stays false, which turns RenderFrame and ReadPixels into early returns.
bool GlRenderer::Init(std::string& error) {
    if (!device.Init(error)) return false;
    glGenBuffers(1, &frameUbo);
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    // The binding refers to the buffer object, so the later glBufferData calls that replace its
    // storage need no new bind.
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderLibrary::kFrameBlockBinding, frameUbo);
    glGenBuffers(1, &instanceVbo);
    glGenBuffers(1, &particleVbo);
    glGenBuffers(1, &flareVbo);

    // One index buffer serves particles and flares, as both lay out their quads alike. It stays
    // empty until EnsureQuadIndices fills it.
    glGenBuffers(1, &quadIbo);
    // Particles: position, packed colour, uv.
    glGenVertexArrays(1, &particleVao);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    // The element buffer binding is part of the vertex array, so each of the two arrays has to
    // record it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glEnableVertexAttribArray(0);
    // A vertex is 24 bytes: 12 of position, 4 of colour at offset 12 and 8 of uv at 16.
    // DrawParticles asserts this size; a change to ParticleVertex must be carried over here.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, 24, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(16));
    // Flares: clip position, uv and kind, colour.
    glGenVertexArrays(1, &flareVao);
    glBindVertexArray(flareVao);
    glBindBuffer(GL_ARRAY_BUFFER, flareVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glEnableVertexAttribArray(0);
    // 40 bytes: two groups of three floats at 0 and 12, then four floats at 24. DrawFlares asserts
    // the size.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 40, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 40, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 40, reinterpret_cast<void*>(24));
    // Has no inputs. The overlays and bloom draw three vertices with it, because a core context
    // needs some vertex array bound even then.
    glGenVertexArrays(1, &emptyVao);
    glBindVertexArray(0);

    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the view flips z, so faces wound counter-clockwise in the world turn clockwise

    defaultSky = std::make_shared<Material>(ShaderLibrary::Find("Sky"), "DefaultSky");
    skyDome = MeshBuilder().Sphere({0, 0, 0}, 1.0f, 16, 32).Build("SkyDome");
    defaultParticle = std::make_shared<Material>(ShaderLibrary::Find("Particle"), "DefaultParticle");
    flareMaterial = std::make_shared<Material>(ShaderLibrary::Find("Flare"), "Flare");
    overlayMaterial = std::make_shared<Material>(ShaderLibrary::Find("Overlay"), "Overlay");

    // Compile the built-ins now so a broken driver shows at start-up, not mid-run.
    for (const char* name : {"Lit", "Unlit", "Sky", "Particle", "Flare", "Overlay", "Fallback"})
        if (!device.Program(*ShaderLibrary::Find(name))) {
            error = std::string("the built-in shader '") + name + "' does not compile on this driver";
            return false;
        }
    ready = true;
    return true;
}

void GlRenderer::RenderFrame(int width, int height) {
    auto start = std::chrono::steady_clock::now();
    stats = {};
    // A window of size 0 counts as 1x1, so later divisions by the size stay finite.
    lastWidth = std::max(width, 1);
    lastHeight = std::max(height, 1);
    if (!ready) return;
    GpuResources::Collect();
    device.InvalidateState();
    // Clears obey the scissor and the colour mask, so a setting left by outside code would leave
    // parts of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    PostProcessVolume* volume = PostProcessVolume::Active();
    // Warm is redder and less blue; the temperature runs -100 to 100.
    float t = volume ? std::clamp(volume->temperature, -100.0f, 100.0f) / 100.0f : 0.0f;
    // A temperature of 50 gives t = 0.5 and factors of 1.125 for red, 1.015 for green and 0.875
    // for blue.
    balance = Vec4(1.0f + 0.25f * t, 1.0f + 0.03f * t, 1.0f - 0.25f * t, 1.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    std::vector<Camera*>& cameras = cameraList;
    Camera::AllCameras(cameras);
    if (cameras.empty()) {
        glViewport(0, 0, lastWidth, lastHeight);
        glClearColor(0, 0, 0, 1);
        // glClear leaves depth alone while depth writes are off.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Below full scale the cameras draw into a smaller target that is stretched onto the frame;
    // bloom, overlays and the UI after it stay at the frame's size.
    int viewWidth = lastWidth, viewHeight = lastHeight;
    ScaledViewSize(lastWidth, lastHeight, viewWidth, viewHeight);
    // The target is made only when a camera will draw and the sizes differ. If it cannot be made,
    // the view size goes back to the frame's and the cameras draw straight into it.
    const bool toScaled = !cameras.empty() && (viewWidth != lastWidth || viewHeight != lastHeight) &&
                          EnsureScaledTarget(viewWidth, viewHeight);
    if (toScaled) {
        glBindFramebuffer(GL_FRAMEBUFFER, scaled.fbo);
    } else {
        viewWidth = lastWidth;
        viewHeight = lastHeight;
    }
    // The last camera that draws on the depth the cameras before it leave.
    size_t lastKeepingDepth = 0;
    // For cameras that clear Skybox, DepthOnly, Nothing, DepthOnly the index is 2, so the first
    // two are told that their depth is read later. With no such camera it stays 0 and none is told
    // so.
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]->clearFlags() == CameraClear::Nothing) lastKeepingDepth = i;
    for (size_t i = 0; i < cameras.size(); ++i) RenderCamera(*cameras[i], viewWidth, viewHeight, i < lastKeepingDepth);
    stats.cameras = int(cameras.size());
    stats.viewWidth = viewWidth;
    stats.viewHeight = viewHeight;
    if (toScaled) {
        // A blit is cut by the scissor rectangle too.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, viewWidth, viewHeight, 0, 0, lastWidth, lastHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ++stats.drawCalls;
    }

    // Bloom comes before the overlays, so fades and other overlays are not brightened by it.
    if (volume) stats.drawCalls += post.Apply(*volume, device, emptyVao, lastWidth, lastHeight);
    DrawOverlays(lastWidth, lastHeight);
    glBindVertexArray(0);
    device.InvalidateState();
    stats.cpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs renderOrigin already set for this camera. Besides uploading the block it leaves the chosen
// lights in viewLights and the fog keyword in frameKeywords, which collecting and drawing read
// afterwards.
void GlRenderer::FillFrameBlock(const Camera& camera, const Mat4& view, const Mat4& proj, int width, int height) {
    FrameBlock f{};
    // view maps p to A p - A c for the camera at c; relative to the render origin c it is A alone.
    Mat4 relView = view;
    relView[3] = Vec4(0, 0, 0, 1);
    f.view = relView;
    f.proj = proj;
    f.viewProj = proj * relView;
    const Vec3 camPos = renderOrigin;  // the camera is the render origin (RenderCamera)
    // The camera sits at the origin of its own space, so the position is zero and the spare fourth
    // component carries the time.
    f.cameraPos = Vec4(0, 0, 0, float(Time::TimeSinceStart()));
    f.ambient = RenderSettings::ambientLight().ToVec4();
    f.fogColor = Vec4(Vec3(RenderSettings::fogColor().ToVec4()), RenderSettings::fog() ? 1.0f : 0.0f);
    float fs = RenderSettings::fogStartDistance(), fe = RenderSettings::fogEndDistance();
    // The third value is the inverse of the fog's depth: 0.005 for fog from 50 to 250. The lower
    // bound avoids a division by zero when start and end meet.
    f.fogParams = Vec4(fs, fe, 1.0f / std::max(fe - fs, 1e-3f), 0);
    const WorldBend* bend = WorldBend::Active();
    if (bend) {
        // Without a bend both vectors keep the zeros the block starts with; the 1 in z marks one
        // as present. The sun's direction uses its w the same way.
        f.bend = Vec4(bend->horizontalSize(), bend->verticalSize(), 1, WorldBend::kScale);
        f.bendPivot = Vec4(bend->pivot() - renderOrigin, bend->flatDistance());
    }
    if (Light* sun = Light::Sun()) {
        f.sunDir = Vec4(glm::normalize(sun->transform().forward()), 1);
        f.sunColor = sun->color().ToVec4() * sun->intensity();
    }

    // The spot and point lights nearest to reaching the camera (the list is kept between frames).
    std::vector<LightCandidate>& spots = lightCandidates;
    spots.clear();
    uint32_t mask = camera.cullingMask();
    for (Light* l : RenderWorld::Get().lights.Items()) {
        if (l->type() == LightType::Directional || l->intensity() <= 0) continue;
        // Lights obey the camera's layer mask like everything drawn. The & 31 keeps the shift
        // within the mask's 32 bits.
        if (!((mask >> (l->gameObject().layer() & 31)) & 1u)) continue;
        // Distance to the edge of the light's range, negative when the camera is inside it. A
        // light 30 away with range 25 scores 5 and goes before one 12 away with range 5, which
        // scores 7.
        spots.push_back({l, glm::distance(l->transform().position(), camPos) - l->range()});
    }
    // Equal scores fall back to the id, so the choice of lights does not flicker between frames.
    std::sort(spots.begin(), spots.end(), [](const LightCandidate& a, const LightCandidate& b) {
        return a.score != b.score ? a.score < b.score : a.light->InstanceId() < b.light->InstanceId();
    });
    int count = std::min(int(spots.size()), FrameBlock::kMaxSpots);
    for (int i = 0; i < count; ++i) {
        const Light& l = *spots[size_t(i)].light;
        Vec3 pos = l.transform().position();
        // The light has to move with the bent geometry around it, or it would shine on the wrong
        // place.
        if (bend) pos = bend->BentPosition(pos);
        f.spotPos[i] = Vec4(pos - renderOrigin, 1.0f / (l.range() * l.range()));
        // The cone fades from full at 80% of the half angle to nothing at its edge; a point light
        // gets a cone that never fades.
        float scale = 0.0f, offset = 1.0f;
        if (l.type() == LightType::Spot) {
            float half = l.spotAngle() * 0.5f * math::kDeg2Rad;
            float outer = std::cos(half), inner = std::cos(half * 0.8f);
            // Cosine times scale plus offset runs from 0 at the edge to 1 at the inner angle. For
            // a 60 degree spot the cosines are 0.866 and 0.914, so scale is about 21 and offset
            // about -18.2. The lower bound keeps a very narrow cone finite.
            scale = 1.0f / std::max(inner - outer, 1e-4f);
            offset = -outer * scale;
        }
        f.spotDir[i] = Vec4(glm::normalize(l.transform().forward()), scale);
        f.spotColor[i] = Vec4(Vec3(l.color().ToVec4()) * l.intensity(), offset);
        ViewLight& v = viewLights[i];
        // Kept in world space, bend included, because LightsReaching compares it with world boxes;
        // the packed copy for the shader is relative to the camera.
        v.position = pos;
        v.range = l.range();
        v.direction = Vec3(f.spotDir[i]);
        // -1 marks a light without a cone, which skips both cone tests in LightsReaching.
        v.cosReach = l.type() == LightType::Spot ? std::cos(l.spotAngle() * 0.5f * math::kDeg2Rad) : -1.0f;
        v.packed[0] = f.spotPos[i];
        v.packed[1] = f.spotDir[i];
        v.packed[2] = f.spotColor[i];
    }
    viewLightCount = count;
    f.screen = Vec4(float(width), float(height), float(count), 0);
    // Spot lights are keywords of each draw (the lights that reach it), not of the frame.
    frameKeywords = RenderSettings::fog() ? ShaderKeyword::Fog : 0u;
    f.balance = balance;
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
    // Uploaded again for each camera; fresh storage leaves the draws already queued for the
    // previous camera with their own values.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), &f, GL_STREAM_DRAW);
    lastFrameBlock = f;
}

// Draws one camera into the framebuffer the caller has bound. `depthReadLater` says that a later
// camera draws on this one's depth, which rules out the early return below.
void GlRenderer::RenderCamera(const Camera& camera, int width, int height, bool depthReadLater) {
    const Vec4& r = camera.rect();
    // The rect is in fractions of the target: (0.5, 0, 0.5, 1) on 1280x720 gives the right half,
    // 640 pixels wide from column 640. Width and height are at least one pixel.
    int vx = int(r.x * float(width)), vy = int(r.y * float(height));
    int vw = std::max(int(r.z * float(width)), 1), vh = std::max(int(r.w * float(height)), 1);
    Mat4 view = camera.worldToCameraMatrix();
    Mat4 proj = camera.projectionMatrix();
    Mat4 camWorld = glm::inverse(view);
    Vec3 camPos = Vec3(camWorld[3]);
    // Must be set before FillFrameBlock and CollectItems, which subtract it. Near 10000 a float
    // steps by about 0.001; taking the camera away first leaves small numbers for the shader's
    // arithmetic, so distant scenes do not jitter.
    renderOrigin = camPos;
    camRight = glm::normalize(Vec3(camWorld[0]));
    camUp = glm::normalize(Vec3(camWorld[1]));
    // A view looks down its own negative z, hence the minus sign. These three axes span the
    // billboards and particles.
    camForward = -glm::normalize(Vec3(camWorld[2]));
    FillFrameBlock(camera, view, proj, vw, vh);
    auto prepStart = std::chrono::steady_clock::now();
    // The frustum gets the full world matrix, not the camera-relative one, since the boxes are in
    // world space. The lights from FillFrameBlock must be in place by now, because each item
    // records which of them reach it.
    CollectItems(camera, proj * view, camPos);
    stats.prepareMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - prepStart).count();

    // A camera that keeps the colour under it and finds nothing to draw would clear only depth
    // that nothing after it reads (the UI and post-processing test none): on a tile renderer
    // that clear is still a pass over every tile, so it is left out.
    const CameraClear clearFlags = camera.clearFlags();
    if ((clearFlags == CameraClear::DepthOnly || clearFlags == CameraClear::Nothing) && !depthReadLater &&
        opaque.empty() && transparent.empty() && !FlaresFor(camera))
        return;

    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport, so a camera on part of the target needs the scissor to keep
    // its clear off its neighbours.
    bool partial = vx != 0 || vy != 0 || vw != width || vh != height;
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
    }
    // The last transparent draw may have left depth writes off, and then the depth clear would do
    // nothing.
    glDepthMask(GL_TRUE);
    GLbitfield clear = 0;
    switch (clearFlags) {
        case CameraClear::Skybox: clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
        case CameraClear::SolidColor: clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
        case CameraClear::DepthOnly: clear = GL_DEPTH_BUFFER_BIT; break;
        case CameraClear::Nothing: break;
    }
    // With a skybox the fog colour lies beneath it and is what remains if the sky has no program
    // to draw with.
    const Color& bg = clearFlags == CameraClear::Skybox ? RenderSettings::fogColor() : camera.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    if (clear) glClear(clear);
    // The depth mask was changed behind the device's back, so its record of the state can no
    // longer be relied on.
    device.InvalidateState();

    DrawItems(opaque, true);
    // The software rasteriser starts on the opaque work while the rest is being submitted.
    glFlush();
    // The sky goes after the opaque items, so the depth test can drop the pixels they cover, and
    // before the transparent ones, which blend over it.
    if (clearFlags == CameraClear::Skybox) DrawSky(camera);
    DrawItems(transparent, false);
    DrawFlares(camera, camPos, vw, vh);
    if (partial) glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::CollectItems(const Camera& camera, const Mat4& viewProj, const Vec3& cameraPos) {
    // The items hold bare pointers to meshes, materials and properties, so these lists are good
    // only while the scene stays as it was collected.
    opaque.clear();
    transparent.clear();
    const RenderWorld& world = RenderWorld::Get();
    Frustum frustum(viewProj);
    const WorldBend* bend = WorldBend::Active();
    uint32_t mask = camera.cullingMask();
    auto layerVisible = [mask](const Component& c) { return ((mask >> (c.gameObject().layer() & 31)) & 1u) != 0; };
    auto push = [&](DrawItem& item, const Bounds& b) {
        item.distance = glm::distance(cameraPos, b.center);
        item.queue = item.material->state.queue;
        // Shaders without the spot keyword keep an empty mask, so differing lights do not split
        // their batches.
        if (viewLightCount > 0 && (item.material->shader()->Keywords() & ShaderKeyword::Spots)) item.lights = LightsReaching(b);
        // Moved to camera-relative last, after the bounds, distance and lights were worked out
        // from world positions.
        item.model[3] -= Vec4(renderOrigin, 0);
        (IsTransparent(*item.material) ? transparent : opaque).push_back(item);
    };

    for (MeshRenderer* r : world.meshRenderers.Items()) {
        const Mesh* mesh = r->mesh().get();
        if (!mesh || mesh->Indices().empty() || !layerVisible(*r)) continue;
        const Mat4& model = r->transform().localToWorldMatrix();
        // One box for the whole mesh decides for all its submeshes.
        Bounds b = BendBounds(mesh->LocalBounds().Transformed(model), bend);
        if (!frustum.Visible(b)) {
            ++stats.culled;
            continue;
        }
        for (uint32_t s = 0; s < mesh->SubMeshCount(); ++s) {
            if (mesh->SubMeshes()[s].indexCount == 0) continue;
            const MaterialProperties& props = r->PropertiesFor(s);
            bool batchable = r->OverridesBatchable(s);
            const Material& mat = *r->MaterialFor(s);
            DrawItem item;
            item.mesh = mesh;
            item.submesh = s;
            item.material = &mat;
            // Overrides that can be batched are dropped from the item, since their colour and
            // emission go into the instance record instead. Items with a null pointer here can
            // merge; others are drawn one at a time.
            item.overrides = batchable ? nullptr : &props;
            item.model = model;
            item.color = PropertyOr(props, mat, "_Color", Vec4(1));
            item.emission = PropertyOr(props, mat, "_EmissionColor", Vec4(0));
            item.tie = r->InstanceId();
            push(item, b);
        }
    }

    // Billboards face the camera: its right and up span them, their normal looks back at it.
    for (SpriteRenderer* s : world.sprites.Items()) {
        if (!layerVisible(*s)) continue;
        Vec2 size = s->WorldSize();
        Mat4 model;
        if (s->billboard) {
            Vec3 p = s->transform().position();
            Vec3 scl = s->transform().lossyScale();
            // Built from the camera's axes, so the object's own rotation has no effect, only its
            // position and scale.
            model = Mat4(Vec4(camRight * size.x * scl.x, 0), Vec4(camUp * size.y * scl.y, 0), Vec4(camForward, 0), Vec4(p, 1));
        } else {
            model = s->transform().localToWorldMatrix() * glm::scale(Mat4(1.0f), Vec3(size, 1));
        }
        Bounds b = BendBounds(SpriteRenderer::QuadMesh()->LocalBounds().Transformed(model), bend);
        if (!frustum.Visible(b)) continue;
        DrawItem item;
        item.mesh = SpriteRenderer::QuadMesh().get();
        item.material = s->DrawMaterial().get();
        item.model = model;
        item.color = s->color.ToVec4();
        item.order = s->sortingOrder;
        item.tie = s->InstanceId();
        push(item, b);
    }
    for (TextMesh* t : world.texts.Items()) {
        if (!layerVisible(*t) || t->text.empty()) continue;
        const std::shared_ptr<Mesh>& geo = t->TextGeometry();
        if (geo->Indices().empty()) continue;
        Mat4 model;
        if (t->billboard) {
            Vec3 scl = t->transform().lossyScale();
            model = Mat4(Vec4(camRight * scl.x, 0), Vec4(camUp * scl.y, 0), Vec4(camForward, 0), Vec4(t->transform().position(), 1));
        } else {
            model = t->transform().localToWorldMatrix();
        }
        Bounds b = BendBounds(geo->LocalBounds().Transformed(model), bend);
        if (!frustum.Visible(b)) continue;
        DrawItem item;
        item.mesh = geo.get();
        item.material = TextMesh::DrawMaterial().get();
        item.model = model;
        item.color = t->color.ToVec4();
        item.tie = t->InstanceId();
        push(item, b);
    }
    for (ParticleSystem* p : world.particleSystems.Items()) {
        // Particle systems skip the frustum test and always go to the transparent list. Their
        // model matrix stays unset, as DrawParticles places each particle itself.
        if (!layerVisible(*p) || p->particleCount() == 0) continue;
        DrawItem item;
        item.particles = p;
        item.material = p->material ? p->material.get() : defaultParticle.get();
        item.tie = p->InstanceId();
        // A box without size at the emitter: the whole system is sorted by that one point, however
        // far its particles spread.
        Bounds b{p->transform().position(), {0, 0, 0}};
        item.distance = glm::distance(cameraPos, b.center);
        item.queue = item.material->state.queue;
        transparent.push_back(item);
    }

    // DrawItems merges neighbours only, so everything its comparison looks at is a sort key here,
    // before distance. The order of the pointers has no meaning; it only brings equal ones
    // together.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.material->shader() != b.material->shader()) return a.material->shader() < b.material->shader();
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.submesh != b.submesh) return a.submesh < b.submesh;
        if (a.overrides != b.overrides) return a.overrides < b.overrides;
        if (a.lights != b.lights) return a.lights < b.lights;
        // Near to far inside a batch too, so its instances hide what they cover of each other.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.tie < b.tie;
    });
    // Blending needs far before near, so distance comes ahead of any grouping, and equal items
    // merge only where they happen to be adjacent. The sorting order overrides distance within a
    // queue.
    std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.tie < b.tie;
    });
}

// Works in two passes: it first gathers runs of equal items and their instance records, then
// uploads all records at once and issues one draw per run. `frontToBack` lets the batches be
// reordered and suits only opaque items; transparent ones must keep the order they came in.
void GlRenderer::DrawItems(std::vector<DrawItem>& items, bool frontToBack) {
    if (items.empty()) return;
    auto prepStart = std::chrono::steady_clock::now();
    batches.clear();
    instances.clear();
    auto same = [](const DrawItem& a, const DrawItem& b) {
        return a.mesh == b.mesh && a.submesh == b.submesh && a.material == b.material && a.lights == b.lights &&
               !a.overrides && !b.overrides && !a.particles && !b.particles;
    };
    for (size_t i = 0; i < items.size();) {
        // A particle system is a batch of its own and adds no instance record, so record positions
        // drift away from item positions.
        if (items[i].particles) {
            batches.push_back({i, 1, 0, items[i].distance});
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < items.size() && same(items[i], items[j])) ++j;
        float nearest = items[i].distance;
        for (size_t k = i; k < j; ++k) {
            instances.push_back({items[k].model, items[k].color, items[k].emission});
            nearest = std::min(nearest, items[k].distance);
        }
        // The records of this run are the last ones pushed. For a mesh, a particle system and a
        // mesh, the two mesh batches start at records 0 and 1, though their items are 0 and 2.
        batches.push_back({i, j - i, instances.size() - (j - i), nearest});
        i = j;
    }
    // Near batches first, so the depth test spares the pixels they cover from the far ones.
    if (frontToBack)
        // Ties keep the item order, so no stable sort (and its buffer) is needed.
        std::sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b) {
            int qa = items[a.first].queue, qb = items[b.first].queue;
            if (qa != qb) return qa < qb;
            if (a.nearest != b.nearest) return a.nearest < b.nearest;
            return a.first < b.first;
        });
    stats.prepareMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - prepStart).count();
    Upload(instanceVbo, instances.data(), instances.size() * sizeof(InstanceData));

    const Material* boundMaterial = nullptr;
    const MaterialProperties* boundOverrides = nullptr;
    uint32_t boundProgram = 0;
    int unflushed = 0;  // triangles given since the last flush
    for (const Batch& bt : batches) {
        const DrawItem& item = items[bt.first];
        if (item.particles) {
            DrawParticles(item);
            // DrawParticles switches program and material itself, so the next mesh batch has to
            // apply its material again.
            boundMaterial = nullptr;
            continue;
        }
        const Shader& shader = *item.material->shader();
        // The variant depends on how many lights reach the draw, not which: masks 0b101 and 0b011
        // both count two and share a program.
        const uint32_t keywords = GlDevice::KeywordsFor(*item.material, item.overrides, frameKeywords) |
                                  ShaderKeyword::ForSpots(std::popcount(item.lights));
        const Shader::Gpu* gpu = device.Program(shader, keywords);
        if (!gpu) continue;
        device.UseProgram(gpu->program);
        device.SetState(item.material->state);
        // Uniform values live in the program, so the same material must be applied again when
        // another variant takes over.
        if (item.material != boundMaterial || item.overrides != boundOverrides || gpu->program != boundProgram) {
            device.ApplyMaterial(*gpu, shader, *item.material, item.overrides);
            boundMaterial = item.material;
            boundOverrides = item.overrides;
            boundProgram = gpu->program;
        }
        // Has to follow UseProgram, because glUniform writes to the current program. It runs for
        // each lit batch, as the mask can change while the material stays.
        if (item.lights) SetDrawLights(*gpu, item.lights);
        device.BindMesh(*item.mesh);
        InstanceAttributes(instanceVbo, bt.instance * sizeof(InstanceData), sizeof(InstanceData));
        const SubMesh& sub = item.mesh->SubMeshes()[item.submesh];
        // GL wants the start in bytes: a submesh that begins at index 300 starts at byte 1200.
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(size_t(sub.indexStart) * sizeof(uint32_t)), GLsizei(bt.count));
        ++stats.drawCalls;
        const int triangles = int(sub.indexCount / 3 * bt.count);
        stats.triangles += triangles;
        unflushed += triangles;
        if (unflushed >= kSoftwareFlushTriangles && device.SoftwareRaster()) {
            glFlush();
            unflushed = 0;
        }
        stats.objects += int(bt.count);
        if (item.lights) stats.lit += int(bt.count);
        // Counts only draws that merged several items.
        if (bt.count > 1) ++stats.batches;
    }
}

// Answers a mask with bit i set when viewLights[i] may touch the box. The tests are cautious: a
// light may be kept that adds nothing, at the cost of a heavier variant and a possible extra
// batch.
uint32_t GlRenderer::LightsReaching(const Bounds& b) const {
    uint32_t mask = 0;
    for (int i = 0; i < viewLightCount; ++i) {
        const ViewLight& l = viewLights[i];
        // The light fades to nothing at its range: the box's nearest point must be inside it.
        Vec3 nearest = glm::clamp(l.position, b.min(), b.max());
        // Zero when the light is inside the box, which then passes the range test. Comparing
        // squares saves a root.
        Vec3 gap = nearest - l.position;
        if (glm::dot(gap, gap) > l.range * l.range) continue;
        // A cone no wider than a half space lights nothing behind the light: a box wholly behind
        // it (the rider, for the bike's headlight) is not reached.
        if (l.cosReach >= 0.0f &&
            glm::dot(b.center - l.position, l.direction) + glm::dot(b.extents, glm::abs(l.direction)) <= 0.0f)
            continue;
        if (l.cosReach > -1.0f) {
            // The cone against the box's bounding sphere: the sphere reaches in when the angle to
            // its centre, less the angle it spans, is inside the cone's half angle.
            Vec3 toCenter = b.center - l.position;
            float dist = glm::length(toCenter);
            float radius = glm::length(b.extents);
            // A light inside the bounding sphere has no useful angle to it, so it is kept.
            if (dist > radius) {
                // With a half angle of 30 degrees, distance 10 and radius 5, the sphere spans
                // another 30, so spread is 60. The light is dropped when the centre lies more than
                // 60 degrees off its axis, a dot product below 5.
                float spread = std::acos(std::clamp(l.cosReach, -1.0f, 1.0f)) + std::asin(std::min(radius / dist, 1.0f));
                // From a spread of pi on, every direction is reached, and the cosine would start
                // to rise again and mislead the comparison.
                if (spread < math::kPi && glm::dot(toCenter, l.direction) < dist * std::cos(spread)) continue;
            }
        }
        mask |= 1u << i;
    }
    return mask;
}

// Packs the chosen lights together at the front of the array, since the variant knows only their
// count. Mask 0b101 puts light 0 in vectors 0 to 2 and light 2 in vectors 3 to 5.
void GlRenderer::SetDrawLights(const Shader::Gpu& gpu, uint32_t lights) {
    // A negative location means the program has no such uniform.
    if (gpu.drawSpots < 0) return;
    Vec4 data[3 * FrameBlock::kMaxSpots];
    int n = 0;
    for (int i = 0; i < viewLightCount && n < FrameBlock::kMaxSpots; ++i)
        if (lights & (1u << i)) {
            for (int k = 0; k < 3; ++k) data[n * 3 + k] = viewLights[i].packed[k];
            ++n;
        }
    glUniform4fv(gpu.drawSpots, GLsizei(n * 3), &data[0].x);
}

// Grows the shared quad indices and never shrinks them; at least doubling keeps rebuilds rare.
// Call it with particleVao or flareVao bound: the element buffer bind is recorded in the current
// vertex array and would replace a mesh's own indices.
void GlRenderer::EnsureQuadIndices(size_t quads) {
    if (quads <= quadIndexCount) return;
    size_t n = std::max(quads, quadIndexCount * 2);
    std::vector<uint32_t> idx;
    idx.reserve(n * 6);
    for (uint32_t q = 0; q < n; ++q)
        for (uint32_t k : {0u, 1u, 2u, 2u, 1u, 3u}) idx.push_back(q * 4 + k);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    quadIndexCount = n;
}

// Builds four camera-facing vertices per particle on the CPU and draws the system in one call, in
// the order of its list.
void GlRenderer::DrawParticles(const DrawItem& item) {
    const auto& ps = *static_cast<const ParticleSystem*>(item.particles);
    const std::vector<Particle>& list = ps.Particles();
    if (list.empty()) return;
    using Vertex = ParticleVertex;
    static_assert(sizeof(Vertex) == 24);
    std::vector<Vertex>& verts = particleVerts;
    verts.clear();
    verts.reserve(list.size() * 4);
    bool local = ps.simulationSpace == ParticleSpace::Local;
    bool stretched = ps.renderMode == ParticleRenderMode::Stretched;
    const Mat4& m = ps.transform().localToWorldMatrix();
    const WorldBend* bend = WorldBend::Active();
    for (const Particle& p : list) {
        float t = p.age / p.lifetime;
        // A particle of size 2 with an end scale of 0.5 is 1.5 wide halfway through its life.
        float size = p.size * math::LerpUnclamped(1.0f, ps.endSizeScale, t);
        float alpha = p.color.a;
        if (ps.fadeIn > 0 && t < ps.fadeIn) alpha *= t / ps.fadeIn;
        // With fadeOut at 0.25, a particle at t = 0.9 keeps 0.1 / 0.25 = 0.4 of its alpha. Where
        // both fades overlap, their factors multiply.
        if (ps.fadeOut > 0 && t > 1.0f - ps.fadeOut) alpha *= (1.0f - t) / ps.fadeOut;
        // Such a particle would hardly show, so it gets no quad.
        if (alpha <= 0.002f || size <= 0) continue;
        // The order counts: first to world space, then the bend, which works on world positions,
        // and only then relative to the camera.
        Vec3 pos = local ? Vec3(m * Vec4(p.position, 1)) : p.position;
        if (bend) pos = bend->BentPosition(pos);
        pos -= renderOrigin;
        Vec3 side, up;
        float half = size * 0.5f;
        if (stretched) {
            Vec3 vel = local ? Vec3(m * Vec4(p.velocity, 0)) : p.velocity;
            // Only the motion across the view gives the streak its direction. A particle flying
            // straight at the camera has none, so the camera's up stands in and avoids a division
            // by zero.
            Vec3 across = vel - camForward * glm::dot(vel, camForward);
            float speed = glm::length(across);
            up = speed > 1e-4f ? across / speed : camUp;
            side = glm::normalize(glm::cross(up, camForward)) * half;
            // The length follows the full speed. Size 0.2, speed 10 and lengthScale 0.1 give a
            // half length of 0.1 + 0.5 = 0.6.
            up *= half + 0.5f * glm::length(vel) * ps.lengthScale;
        } else {
            float c = std::cos(p.rotation), s = std::sin(p.rotation);
            side = (camRight * c + camUp * s) * half;
            up = (camUp * c - camRight * s) * half;
        }
        uint32_t color = PackColor({p.color.r, p.color.g, p.color.b, alpha});
        verts.push_back({pos - side - up, color, {0, 0}});
        verts.push_back({pos + side - up, color, {1, 0}});
        verts.push_back({pos - side + up, color, {0, 1}});
        verts.push_back({pos + side + up, color, {1, 1}});
    }
    if (verts.empty()) return;
    const Material& mat = *item.material;
    const Shader::Gpu* gpu = device.Program(*mat.shader(), GlDevice::KeywordsFor(mat, nullptr, frameKeywords));
    if (!gpu) return;
    device.UseProgram(gpu->program);
    device.SetState(mat.state);
    device.ApplyMaterial(*gpu, *mat.shader(), mat, nullptr);
    // Bound before EnsureQuadIndices, which writes through the element binding of the current
    // vertex array.
    device.BindVertexArray(particleVao);
    Upload(particleVbo, verts.data(), verts.size() * sizeof(Vertex));
    size_t quads = verts.size() / 4;
    // Indices for the system's most, so a fuller frame never rebuilds them mid-run.
    EnsureQuadIndices(std::max(quads, size_t(std::max(ps.maxParticles(), 0))));
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    ++stats.objects;
    stats.triangles += int(quads * 2);
    stats.particles += int(quads);
}

void GlRenderer::DrawSky(const Camera&) {
    const std::shared_ptr<Material>& sky = RenderSettings::skybox() ? RenderSettings::skybox() : defaultSky;
    const Shader::Gpu* gpu = device.Program(*sky->shader(), GlDevice::KeywordsFor(*sky, nullptr, frameKeywords));
    if (!gpu) return;
    device.UseProgram(gpu->program);
    // This fixed state replaces the sky material's own. Culling is off because the camera stands
    // inside the dome.
    RenderState rs{BlendMode::Opaque, CullMode::Off, false, true, RenderQueue::Background};
    device.SetState(rs);
    device.ApplyMaterial(*gpu, *sky->shader(), *sky, nullptr);
    device.BindMesh(*skyDome);
    glDrawElements(GL_TRIANGLES, GLsizei(skyDome->Indices().size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += int(skyDome->TriangleCount());
}

// Looks at layers only, not at brightness or position, so it may answer true when DrawFlares ends
// up drawing nothing.
bool GlRenderer::FlaresFor(const Camera& camera) const {
    const uint32_t mask = camera.cullingMask();
    for (const LensFlare* f : RenderWorld::Get().flares.Items())
        if ((mask >> (f->gameObject().layer() & 31)) & 1u) return true;
    return false;
}

// Projects each flare on the CPU and lays its quads out directly in clip space, so the size is in
// pixels and no material values are needed. The kind passed with the uv is 0 for the glow, 1 for
// the streak and 2 for ghosts.
void GlRenderer::DrawFlares(const Camera& camera, const Vec3& cameraPos, int width, int height) {
    const auto& flares = RenderWorld::Get().flares.Items();
    if (flares.empty()) return;
    using Vertex = FlareVertex;
    static_assert(sizeof(Vertex) == 40);
    std::vector<Vertex>& verts = flareVerts;
    verts.clear();
    // Room for every existing flare's glow, streak and ghosts, so more of them coming on or into
    // view never grows the list mid-run.
    verts.reserve(RenderWorld::Get().flares.Existing() * 4 * 8);
    uint32_t mask = camera.cullingMask();
    Mat4 relView = camera.worldToCameraMatrix();
    relView[3] = Vec4(0, 0, 0, 1);
    Mat4 viewProj = camera.projectionMatrix() * relView;  // on positions relative to the camera
    float fogStart = RenderSettings::fogStartDistance(), fogEnd = RenderSettings::fogEndDistance();
    auto quad = [&](const Vec2& ndc, float depth, const Vec2& halfNdc, float kind, const Vec4& color) {
        const Vec2 corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (const Vec2& c : corners) verts.push_back({Vec3(ndc + c * halfNdc, depth), Vec3(c, kind), color});
    };
    // Multiples of the source's position on screen: a flare at (0.5, 0.2) with factor -0.7 puts a
    // ghost at (-0.35, -0.14), across the centre.
    static const float kGhostAxis[] = {-0.35f, -0.7f, 0.45f, -1.1f, 0.2f, -1.5f};
    static const float kGhostSize[] = {0.5f, 0.3f, 0.25f, 0.6f, 0.15f, 0.4f};
    Vec2 pixel{2.0f / float(std::max(width, 1)), 2.0f / float(std::max(height, 1))};
    for (const LensFlare* f : flares) {
        if (!((mask >> (f->gameObject().layer() & 31)) & 1u) || f->brightness() <= 0 || f->scale() <= 0) continue;
        Vec3 p = f->transform().position();
        Vec4 clip = viewProj * Vec4(p - renderOrigin, 1);
        if (clip.w <= 0.05f) continue;  // behind the camera
        Vec2 ndc = Vec2(clip) / clip.w;
        // The margin past the edge at 1 lets a glow whose centre is just off screen still reach
        // in.
        if (std::abs(ndc.x) > 1.6f || std::abs(ndc.y) > 1.6f) continue;
        float dist = glm::distance(p, cameraPos);
        // The depth test runs at a point pulled toward the camera, clamped inside the far plane.
        Vec3 pulled = p + (cameraPos - p) / std::max(dist, 1e-4f) * std::min(f->depthOffset, dist * 0.5f);
        Vec4 pc = viewProj * Vec4(pulled - renderOrigin, 1);
        // The pull is at most half the distance, so the point stays in front of the camera.
        // Stopping short of 1 keeps a flare beyond the far plane from being clipped.
        float depth = std::clamp(pc.z / pc.w, -1.0f, 0.99995f);
        // For fog from 50 to 250, a flare at 200 keeps a quarter of its brightness.
        float fog = RenderSettings::fog() ? math::Clamp01((fogEnd - dist) / std::max(fogEnd - fogStart, 1e-3f)) : 1.0f;
        Vec4 color = Vec4(Vec3(f->color().ToVec4()) * f->brightness() * fog, f->color().a);
        float size = f->PixelSize(float(height), dist);
        // Pixels to clip units: 64 pixels on a width of 1280 give a half width of 0.05.
        Vec2 half = pixel * (size * 0.5f);
        quad(ndc, depth, half, 0, color);
        if (f->streak) quad(ndc, depth, Vec2(half.x * 2.6f, half.y * 0.12f), 1, color * 0.8f);
        // Ghosts sit on the line through the screen centre and fade as the source nears the edge.
        float edge = 1.0f - glm::smoothstep(0.6f, 1.2f, glm::length(ndc));
        // Six is the length of the two ghost tables; a higher count would read past them.
        for (int g = 0; g < std::min(f->ghostCount, 6); ++g)
            quad(ndc * kGhostAxis[g], -1.0f, half * kGhostSize[g], 2, color * (0.3f * edge));
    }
    if (verts.empty()) return;
    const Shader::Gpu* gpu = device.Program(*flareMaterial->shader());
    if (!gpu) return;
    device.UseProgram(gpu->program);
    device.SetState(flareMaterial->state);
    device.BindVertexArray(flareVao);
    Upload(flareVbo, verts.data(), verts.size() * sizeof(Vertex));
    size_t quads = verts.size() / 4;
    // Eight quads are the most one flare can have: a glow, a streak and six ghosts. The reserve
    // above uses the same number.
    EnsureQuadIndices(std::max(quads, RenderWorld::Get().flares.Existing() * 8));
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.objects += int(flares.size());
    stats.triangles += int(quads * 2);
}

// Draws each visible overlay as one full-screen triangle onto the framebuffer already bound,
// lowest sorting order first so that higher ones blend on top.
void GlRenderer::DrawOverlays(int width, int height) {
    std::vector<ScreenOverlay*>& list = overlayList;
    const std::vector<ScreenOverlay*>& all = RenderWorld::Get().overlays.Items();
    // Works on a copy, so filtering and sorting leave the world's own list as it is.
    list.assign(all.begin(), all.end());
    list.erase(std::remove_if(list.begin(), list.end(), [](const ScreenOverlay* o) { return o->color.a <= 0.0f; }), list.end());
    if (list.empty()) return;
    // A total order (ids are unique), so a plain sort, which needs no buffer.
    std::sort(list.begin(), list.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->InstanceId() < b->InstanceId();
    });
    glViewport(0, 0, width, height);
    // Takes over the last camera's block, but that camera may have covered only part of the
    // target, so the screen size is replaced by the frame's and the light count by zero.
    FrameBlock f = lastFrameBlock;
    f.screen = Vec4(float(width), float(height), 0, 0);
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), &f, GL_STREAM_DRAW);
    const Shader::Gpu* gpu = device.Program(*overlayMaterial->shader());
    if (!gpu) return;
    device.UseProgram(gpu->program);
    device.SetState(overlayMaterial->state);
    device.BindVertexArray(emptyVao);
    for (const ScreenOverlay* o : list) {
        GlDevice::SetVector(*gpu, "_Color", o->color.r, o->color.g, o->color.b, o->color.a);
        GlDevice::SetFloat(*gpu, "_FadeRadius", o->fadeRadius);
        GlDevice::SetFloat(*gpu, "_FadeSoftness", o->fadeSoftness);
        device.SetTextureUnit(*gpu, "_MainTex", device.TextureName(o->texture.get()));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.objects;
    }
}

// Answers whether `scaled` is ready at this size and makes it again only when the size or the
// context changed. On false the target is empty and the caller draws at full size.
bool GlRenderer::EnsureScaledTarget(int width, int height) {
    // A lost context took the old target with it.
    if (scaled.generation != GpuResources::Generation()) scaled = {};
    if (scaled.fbo && scaled.width == width && scaled.height == height) return true;
    FreeScaledTarget();
    // FreeScaledTarget has just cleared this. It must be current again, or a later free would take
    // the target for one from a lost context and skip the deletion.
    scaled.generation = GpuResources::Generation();
    const bool ok = MakeGlTarget(scaled, width, height, true);
    device.InvalidateState();
    if (!ok) {
        Log::Error("render", "a {}x{} target for the render scale cannot be made; drawing at full size", width, height);
        FreeScaledTarget();
    }
    return ok;
}

void GlRenderer::FreeScaledTarget() {
    // Names from an earlier context are forgotten, not deleted, since that number may now belong
    // to something else.
    if (scaled.generation != 0 && scaled.generation == GpuResources::Generation()) FreeGlTarget(scaled);
    scaled = {};
}

// Reads the default framebuffer at the size of the last RenderFrame, with rows from the bottom up
// as GL delivers them. On failure `out` is left empty.
bool GlRenderer::ReadPixels(FramePixels& out) {
    out = {};
    if (!ready) {
        Log::Warning("render", "no pixels to read: the GL renderer is not ready");
        return false;
    }
    out.width = lastWidth;
    out.height = lastHeight;
    out.rgba.resize(size_t(lastWidth) * size_t(lastHeight) * 4);
    // Errors left by earlier calls are cleared first, so the check after the read reports on the
    // read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, lastWidth, lastHeight, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    if (glGetError() != GL_NO_ERROR) {
        Log::Error("render", "reading the frame's pixels failed");
        out = {};
        return false;
    }
    // The frame's alpha holds whatever blending left there, so the picture is made fully opaque.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace eng
