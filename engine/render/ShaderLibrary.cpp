/*
 * Supplies the built-in shaders by name, together with the GLSL text they share. The first lookup
 * has MakeLibrary join source strings, default properties, a render state and keywords into Shader
 * objects, and the resulting map serves Find and Fallback from then on. The sources call functions
 * such as Bend, FogFactor and SunLight that are defined in the prelude, so that text has to come
 * before them in a program. A property reaches the GLSL by name, so a uniform and its entry in
 * MakeLibrary must be renamed together.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/render/Shader.h"

#include <map>

namespace eng {

namespace {

// The block holds only mat4 and vec4, which std140 packs without gaps: three matrices and 22 vec4
// make 544 bytes, and whatever fills it must keep this order. SPOT_COUNT has to be defined ahead
// of this text, since GLSL does not take an unknown name in #if as 0. FRAGMENT_STAGE is for the
// fragment stage alone, where dFdx exists. In Bend, a point 30 ahead of the pivot with a flat
// distance of 10 and a scale of 0.001 gets k = 20 x 20 x 0.001 = 0.4, so a horizontal bend of 2
// moves x by -0.8.
const char* kPrelude = R"GLSL(layout(std140) uniform Frame {
    mat4 uView;
    mat4 uProj;
    mat4 uViewProj;
    vec4 uCameraPos;   // xyz, w: time in seconds
    vec4 uAmbient;
    vec4 uFogColor;    // rgb, a: fog on
    vec4 uFogParams;   // start, end, 1 / (end - start)
    vec4 uBend;        // horizontal, vertical, on, scale
    vec4 uBendPivot;   // xyz, flat distance ahead of the pivot
    vec4 uSunDir;      // direction the light travels, w: on
    vec4 uSunColor;    // rgb * intensity
    vec4 uSpotPos[4];  // the view's lights: xyz, 1 / range^2 (a draw shades its own, uDrawSpots)
    vec4 uSpotDir[4];  // xyz, cone falloff scale
    vec4 uSpotColor[4];// rgb * intensity, cone falloff offset
    vec4 uScreen;      // width, height, spot count
    vec4 uBalance;     // colour temperature as rgb multipliers, applied to every output
};

// The curved world: past the flat distance ahead of the pivot the world drifts sideways and
// up by the square of the distance; positive horizontal bends to the left.
vec3 Bend(vec3 p) {
    if (uBend.z > 0.5) {
        float d = max(p.z - uBendPivot.z - uBendPivot.w, 0.0);
        float k = d * d * uBend.w;
        p.x -= uBend.x * k;
        p.y += uBend.y * k;
    }
    return p;
}

float FogFactor(vec3 worldPos) {
    if (uFogColor.a < 0.5) return 1.0;
    float d = length(worldPos - uCameraPos.xyz);
    return clamp((uFogParams.y - d) * uFogParams.z, 0.0, 1.0);
}

vec3 ApplyFog(vec3 c, float f) { return mix(uFogColor.rgb, c, f); }

#ifdef FRAGMENT_STAGE
// The face normal from the surface itself, turned toward the viewer: flat shading without
// per-face vertices.
vec3 FaceNormal(vec3 worldPos) {
    vec3 n = normalize(cross(dFdx(worldPos), dFdy(worldPos)));
    return dot(n, uCameraPos.xyz - worldPos) < 0.0 ? -n : n;
}
#endif

// The same normal worked out once per face: a triangle's last corner (the one flat outputs come
// from) carries its other two corners, so the bent face and its side toward the viewer are
// known at that corner.
vec3 BentFaceNormal(mat4 model, vec3 cornerA, vec3 cornerB, vec3 world) {
    vec3 a = Bend((model * vec4(cornerA, 1.0)).xyz);
    vec3 b = Bend((model * vec4(cornerB, 1.0)).xyz);
    vec3 n = normalize(cross(b - a, world - a));
    return dot(n, uCameraPos.xyz - world) < 0.0 ? -n : n;
}

vec3 SunLight(vec3 n) {
    vec3 c = uAmbient.rgb;
    if (uSunDir.w > 0.5) c += uSunColor.rgb * max(dot(n, -uSunDir.xyz), 0.0);
    return c;
}

// The spot and point lights that reach this draw, SPOT_COUNT of them (0 to 4; a shader variant
// per count), three vec4 each: position (w 1 / range^2), direction (w the cone's falloff scale),
// colour times intensity (w the falloff offset). A loop of known length unrolls, where a loop
// with an early exit makes the software rasteriser track lanes.
#if SPOT_COUNT > 0
uniform vec4 uDrawSpots[3 * SPOT_COUNT];
#endif
vec3 SpotLights(vec3 p, vec3 n) {
    vec3 sum = vec3(0.0);
#if SPOT_COUNT > 0
    for (int i = 0; i < SPOT_COUNT; ++i) {
        vec4 pos = uDrawSpots[i * 3];
        vec4 dir = uDrawSpots[i * 3 + 1];
        vec4 color = uDrawSpots[i * 3 + 2];
        vec3 d = pos.xyz - p;
        float dist2 = dot(d, d);
        float x2 = dist2 * pos.w;
        // Nothing past the range or outside the cone, so a block of pixels wholly out of it may
        // skip the rest. No division: 1 / (1 + 25 x2) is q * q.
        if (x2 < 1.0) {
            float r = inversesqrt(max(dist2, 1e-8));  // 1 / distance
            float cone = clamp(dot(dir.xyz, d) * (-r * dir.w) + color.w, 0.0, 1.0);
            if (cone > 0.0) {
                float window = 1.0 - x2 * x2;
                float q = inversesqrt(1.0 + 25.0 * x2);
                sum += color.rgb * (window * window * cone * cone * max(dot(n, d), 0.0) * (r * q * q));
            }
        }
    }
#endif
    return sum;
}
)GLSL";

// Put in front of the Lit, Unlit and Fallback vertex sources. The locations are a contract with
// the vertex setup. A mat4 attribute takes four of them, so iModel fills 4 to 7 and iColor cannot
// start before 8. aFaceA and aFaceB are the triangle's other two corners, from which
// BentFaceNormal gets the normal after bending.
const char* kMeshInputs = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 12) in vec3 aFaceA;
layout(location = 13) in vec3 aFaceB;
)GLSL";

// The instance colour and emission carry the material's _Color and _EmissionColor (or the
// renderer's overrides of them).
// Vertex colours are one per face (corners are shared only within a colour), and the normal is
// the face's, so colour, emission and the sun's light go flat: a face lit by the sun alone costs
// a pixel no more than an unlit one, and the rasteriser sets up only the position, fog and uv.
const char* kLitVertex = R"GLSL(
uniform vec4 _MainTex_ST;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec3 vSun;  // the face's colour times ambient and sun
#ifdef SPOTS
out vec3 vWorld;
flat out vec3 vNormal;
#endif
#ifdef TEXTURE
out vec2 vUV;
#endif
#ifdef FOG
out float vFog;
#endif
void main() {
    vec3 world = Bend((iModel * vec4(aPosition, 1.0)).xyz);
    vec3 n = BentFaceNormal(iModel, aFaceA, aFaceB, world);
    vColor = aColor * iColor;
    vEmission = iEmission.rgb;
    vSun = vColor.rgb * SunLight(n);
#ifdef SPOTS
    vWorld = world;
    vNormal = n;
#endif
#ifdef TEXTURE
    vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef FOG
    vFog = FogFactor(world);
#endif
    gl_Position = uViewProj * vec4(world, 1.0);
}
)GLSL";

// The order matters. Sun and spot light are summed before the texture multiplies them; emission
// comes after, so a dark texture does not dim the glow; fog follows, so glowing faces fade as
// well. With a sun-lit colour of 0.5, a texel of 0.5 and an emission of 0.2, c goes to 0.25 and
// then 0.45, and half fogged toward 0.85 it ends at 0.65. The inputs under each #ifdef must match
// the outputs of kLitVertex under the same keyword.
const char* kLitFragment = R"GLSL(
uniform sampler2D _MainTex;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec3 vSun;
#ifdef SPOTS
in vec3 vWorld;
flat in vec3 vNormal;
#endif
#ifdef TEXTURE
in vec2 vUV;
#endif
#ifdef FOG
in float vFog;
#endif
out vec4 fragColor;
void main() {
    vec3 c = vSun;
    float alpha = vColor.a;
#ifdef SPOTS
    c += vColor.rgb * SpotLights(vWorld, vNormal);
#endif
#ifdef TEXTURE
    vec4 t = texture(_MainTex, vUV);
    c *= t.rgb;
    alpha *= t.a;
#endif
    c += vEmission;
#ifdef FOG
    c = ApplyFog(c, vFog);
#endif
    fragColor = vec4(c * uBalance.rgb, alpha);
}
)GLSL";

// Emission is folded into the vertex colour with an alpha of 0, so it brightens without making the
// face more opaque. Unlike in Lit, the texture then multiplies it too. _MainTex_ST is tiling in xy
// and offset in zw: a tiling of 2 and an offset of 0.5 take a coordinate of 0.25 to 1.0.
const char* kUnlitVertex = R"GLSL(
uniform vec4 _MainTex_ST;
flat out vec4 vColor;
#ifdef TEXTURE
out vec2 vUV;
#endif
#ifdef FOG
out float vFog;
#endif
void main() {
    vec3 world = Bend((iModel * vec4(aPosition, 1.0)).xyz);
    vColor = aColor * iColor + vec4(iEmission.rgb, 0.0);
#ifdef TEXTURE
    vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef FOG
    vFog = FogFactor(world);
#endif
    gl_Position = uViewProj * vec4(world, 1.0);
}
)GLSL";

// _UseFog 0 keeps a material out of the fog (signs that should read from afar).
const char* kUnlitFragment = R"GLSL(
uniform sampler2D _MainTex;
flat in vec4 vColor;
#ifdef TEXTURE
in vec2 vUV;
#endif
#ifdef FOG
in float vFog;
#endif
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURE
    c *= texture(_MainTex, vUV);
#endif
#ifdef FOG
    c.rgb = ApplyFog(c.rgb, vFog);
#endif
    fragColor = vec4(c.rgb * uBalance.rgb, c.a);
}
)GLSL";

// Needs no material property, texture or keyword: colour comes from the vertex and instance, light
// from the frame block. It can therefore stand in for a shader whatever that one's material holds.
const char* kFallbackVertex = R"GLSL(
flat out vec3 vColor;
void main() {
    vec3 world = Bend((iModel * vec4(aPosition, 1.0)).xyz);
    vColor = aColor.rgb * iColor.rgb * SunLight(BentFaceNormal(iModel, aFaceA, aFaceB, world));
    gl_Position = uViewProj * vec4(world, 1.0);
}
)GLSL";

const char* kFallbackFragment = R"GLSL(
flat in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor * uBalance.rgb, 1.0); }
)GLSL";

// A triangle covering the screen, at the far plane.
const char* kFullScreenVertex = R"GLSL(
out vec2 vNdc;
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    vUV = p * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)GLSL";

// The sky: a dome around the camera at the far plane. The gradient, the cloud bands and the
// broad sun glow are worked out per vertex (a low-poly sky is smooth enough for them); only the
// sun's disc and a panorama texture are per pixel.
const char* kSkyVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
uniform vec4 _SunColor;
uniform vec4 _SunDirection;  // toward the sun; w 0 follows the sun light
uniform vec4 _CloudColor;
uniform float _SunGlow;
uniform float _SunSize;
uniform float _Rotation;
uniform float _CloudAmount;
out vec3 vDir;
out vec3 vColor;
flat out vec4 vSun;     // toward the sun, w: shown
flat out vec3 vSunCos;  // the disc's edge as a cosine, and the ramp to its core
void main() {
    vec3 dir = normalize(aPosition);
    float r = radians(_Rotation);
    vec3 rd = vec3(cos(r) * dir.x - sin(r) * dir.z, dir.y, sin(r) * dir.x + cos(r) * dir.z);
    float y = dir.y;
    vec3 col = y >= 0.0 ? mix(_HorizonColor.rgb, _TopColor.rgb, pow(clamp(y, 0.0, 1.0), 0.55))
                        : mix(_HorizonColor.rgb, _BottomColor.rgb, pow(clamp(-y * 4.0, 0.0, 1.0), 0.6));
    float az = atan(rd.z, rd.x);
    float band = smoothstep(0.02, 0.12, y) * (1.0 - smoothstep(0.22, 0.45, y));
    float n = 0.5 + 0.25 * sin(az * 5.0 + 1.3) + 0.15 * sin(az * 11.0 - y * 9.0) + 0.1 * sin(az * 23.0 + 2.0);
    col = mix(col, _CloudColor.rgb, clamp(band * smoothstep(0.55, 0.85, n) * _CloudAmount, 0.0, 1.0));
    vSun = vec4(0.0);
    if (_SunDirection.w > 0.5 || uSunDir.w > 0.5) {
        vec3 toSun = _SunDirection.w > 0.5 ? normalize(_SunDirection.xyz) : -uSunDir.xyz;
        col += _SunColor.rgb * pow(max(dot(dir, toSun), 0.0), 10.0) * 0.3 * _SunGlow;
        vSun = vec4(toSun, 1.0);
    }
    float size = max(_SunSize, 1e-4);
    vSunCos = vec3(0.0, cos(size), 1.0 / max(cos(size * 0.8) - cos(size), 1e-6));
    vDir = dir;
    vColor = col;
    vec4 clip = uProj * vec4(mat3(uView) * dir * 10.0, 1.0);
    gl_Position = clip.xyww;
}
)GLSL";

const char* kSkyFragment = R"GLSL(
uniform vec4 _TopColor;
uniform vec4 _SunColor;
uniform float _Rotation;
uniform float _Exposure;
uniform sampler2D _MainTex;
in vec3 vDir;
in vec3 vColor;
flat in vec4 vSun;
flat in vec3 vSunCos;
out vec4 fragColor;
void main() {
    vec3 col = vColor;
    vec3 dir = normalize(vDir);
#ifdef PANORAMA
    {
        float r = radians(_Rotation);
        vec3 rd = vec3(cos(r) * dir.x - sin(r) * dir.z, dir.y, sin(r) * dir.x + cos(r) * dir.z);
        vec2 uv = vec2(atan(rd.x, rd.z) / 6.2831853 + 0.5, asin(clamp(rd.y, -1.0, 1.0)) / 3.1415927 + 0.5);
        col = texture(_MainTex, uv).rgb * _TopColor.rgb;
    }
#endif
    float d = dot(dir, vSun.xyz);
    // The disc and its tight glow only near the sun (past a cosine of 0.985 the glow adds under
    // 1e-4 of the sun's colour), so blocks of sky away from it may skip them.
    if (vSun.w > 0.5 && d > min(vSunCos.y, 0.985)) {
        float disc = clamp((d - vSunCos.y) * vSunCos.z, 0.0, 1.0);
        col += _SunColor.rgb * (disc + exp2((d - 1.0) * 865.0) * 0.6);
    }
    fragColor = vec4(col * _Exposure * uBalance.rgb, 1.0);
}
)GLSL";

// Particle quads come built on the CPU, facing the camera (or stretched along their motion),
// already placed on the bent world: one plain draw however many particles there are.
const char* kParticleVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform vec4 _Color;
out vec2 vUV;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    vUV = aUV;
    vColor = aColor * _Color;
#ifdef FOG
    vColor.a *= FogFactor(aPosition);
#endif
}
)GLSL";

// Without a texture the quad becomes a round dot, solid inside the inner radius and fading to
// nothing at radius 1. A softness of 0.6 gives an inner radius of 0.4, compared squared as 0.16,
// and half the alpha is left at r2 = 0.58. The lower clamp on softness keeps the two smoothstep
// edges apart, as equal ones are undefined. Fog is already in vColor's alpha from the vertex
// stage, so distant particles fade out and take on no fog colour, which also suits additive
// blending.
const char* kParticleFragment = R"GLSL(
uniform sampler2D _MainTex;
uniform float _Softness;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURE
    c *= texture(_MainTex, vUV);
#else
    vec2 p = vUV * 2.0 - 1.0;
    float r2 = dot(p, p);
    float inner = 1.0 - clamp(_Softness, 0.01, 1.0);
    c.a *= 1.0 - smoothstep(inner * inner, 1.0, r2);
#endif
    if (c.a < 0.003) discard;
    fragColor = vec4(c.rgb * uBalance.rgb, c.a);
}
)GLSL";

// Flare sprites come as screen-space quads from the CPU: position in clip space already, depth
// pulled toward the camera, a kind (0 glow, 1 streak, 2 ghost ring) and the colour.
const char* kFlareVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aParams;  // uv, kind
layout(location = 2) in vec4 aColor;
out vec2 vUV;
out vec4 vColor;
flat out float vKind;
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUV = aParams.xy;
    vKind = aParams.z;
    vColor = aColor;
}
)GLSL";

// The kind is a whole number sent as a float, hence the tests at 0.5 and 1.5. The glow is 1.7 at
// the centre and about 0.09 at r2 = 0.5, as its ninth-power core dies off quickly. The ring keeps
// a faint 0.0875 inside radius 0.55, brightens toward its rim and is 0 at radius 1. Alpha is
// multiplied into the colour and written as 1, so an additive blend adds the same amount whether
// or not it scales by source alpha.
const char* kFlareFragment = R"GLSL(
in vec2 vUV;
in vec4 vColor;
flat in float vKind;
out vec4 fragColor;
void main() {
    float r2 = dot(vUV, vUV);
    float a;
    if (vKind < 0.5) {
        // A soft glow with a hot core, both reaching 0 at the quad's edge.
        float g = max(1.0 - r2, 0.0);
        float g2 = g * g;
        a = g2 * g * 0.7 + g2 * g2 * g2 * g2 * g;
    } else if (vKind < 1.5) {
        float t = max(1.0 - abs(vUV.x), 0.0);
        float h = max(1.0 - vUV.y * vUV.y, 0.0);
        a = t * t * h * h;
    } else {
        float r = sqrt(r2);
        a = (1.0 - smoothstep(0.85, 1.0, r)) * (0.25 + 0.75 * smoothstep(0.55, 0.95, r)) * 0.35;
    }
    fragColor = vec4(vColor.rgb * (a * vColor.a) * uBalance.rgb, 1.0);
}
)GLSL";

// Dividing by the half diagonal makes r equal 1 in the corners at any aspect: at 16:9 the middle
// of the top edge is at about 0.49 and the middle of a side at about 0.87. With a fade radius of
// 0.5 and a softness of 0.3 the overlay is clear up to 0.5, half there at 0.65 and full from 0.8.
// A radius of 0 skips the ramp, which would otherwise leave the centre clear, and the floor on
// softness keeps the smoothstep edges apart.
const char* kOverlayFragment = R"GLSL(
uniform vec4 _Color;
uniform float _FadeRadius;
uniform float _FadeSoftness;
uniform sampler2D _MainTex;
in vec2 vUV;
out vec4 fragColor;
void main() {
    vec2 aspect = vec2(uScreen.x / max(uScreen.y, 1.0), 1.0);
    float r = length((vUV - 0.5) * aspect) / length(aspect * 0.5);
    float m = _FadeRadius <= 0.0 ? 1.0 : smoothstep(_FadeRadius, _FadeRadius + max(_FadeSoftness, 1e-3), r);
    vec4 c = _Color * texture(_MainTex, vUV);
    fragColor = vec4(c.rgb, c.a * m);
}
)GLSL";

// Keeps what is brighter than the threshold and blurs it in the same pass: nine bilinear taps on
// the quarter-size frame, each a 2x2 average, weighted as a small Gaussian.
const char* kBrightFragment = R"GLSL(
uniform sampler2D _MainTex;
uniform vec4 _TexelSize;
uniform float _Threshold;
in vec2 vUV;
out vec4 fragColor;
vec3 Bright(vec2 uv) {
    vec3 c = texture(_MainTex, uv).rgb;
    float b = max(c.r, max(c.g, c.b));
    float soft = clamp(b - _Threshold + 0.1, 0.0, 0.2);
    soft = soft * soft / 0.8;
    return c * (max(soft, b - _Threshold) / max(b, 1e-4));
}
void main() {
    vec2 t = _TexelSize.xy * 1.5;
    vec3 c = Bright(vUV) * 0.25;
    c += (Bright(vUV + vec2(t.x, 0.0)) + Bright(vUV - vec2(t.x, 0.0)) + Bright(vUV + vec2(0.0, t.y)) + Bright(vUV - vec2(0.0, t.y))) * 0.125;
    c += (Bright(vUV + t) + Bright(vUV - t) + Bright(vUV + vec2(t.x, -t.y)) + Bright(vUV + vec2(-t.x, t.y))) * 0.0625;
    fragColor = vec4(c, 1.0);
}
)GLSL";


// The composite over chosen rectangles of the screen (NDC positions), with the full-screen
// triangle's uv.
const char* kRectsVertex = R"GLSL(
layout(location = 0) in vec2 aPosition;
out vec2 vNdc;
out vec2 vUV;
void main() {
    vNdc = aPosition;
    vUV = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 1.0, 1.0);
}
)GLSL";

// Added onto the frame: the blurred bright parts.
const char* kCompositeFragment = R"GLSL(
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
in vec2 vUV;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(_BloomTex, vUV).rgb * (_BloomIntensity * 0.2) * uBalance.rgb, 1.0);
}
)GLSL";

// Declares the properties of a built-in shader with their defaults. Textures are entered as null,
// which records the name without an image. Leaving out the texture list declares _MainTex, so a
// shader that samples another name, or none, has to pass its own list.
MaterialProperties Props(std::initializer_list<std::pair<const char*, Vec4>> colors,
                         std::initializer_list<std::pair<const char*, float>> floats,
                         std::initializer_list<const char*> textures = {"_MainTex"},
                         std::initializer_list<std::pair<const char*, Vec4>> vectors = {}) {
    MaterialProperties p;
    for (auto& [n, v] : colors) p.SetColor(n, {v.x, v.y, v.z, v.w});
    for (auto& [n, v] : floats) p.SetFloat(n, v);
    for (auto& [n, v] : vectors) p.SetVector(n, v);
    for (const char* n : textures) p.SetTexture(n, nullptr);
    return p;
}

// The transparent std::less<> lets Find search with a string_view without building a std::string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>> MakeLibrary() {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> lib;
    auto add = [&](const char* name, std::string vs, std::string fs, MaterialProperties props, RenderState rs, uint32_t keywords = 0) {
        lib[name] = std::make_shared<Shader>(name, std::move(vs), std::move(fs), std::move(props), rs, keywords);
    };
    namespace kw = ShaderKeyword;
    const Vec4 white{1, 1, 1, 1}, black{0, 0, 0, 1};
    // Tiling 1, 1 and offset 0, 0 leave the mesh's uv unchanged.
    const Vec4 st{1, 1, 0, 0};
    RenderState opaque;
    // The fields are positional: blend, cull, zWrite, zTest, queue. Alpha and additive draws test
    // depth but do not write it, so solid geometry hides them while they do not cut holes in each
    // other. The sky does the same at the far plane, and the screen and post states ignore depth
    // altogether.
    RenderState alpha{BlendMode::Alpha, CullMode::Off, false, true, RenderQueue::Transparent};
    RenderState additive{BlendMode::Additive, CullMode::Off, false, true, RenderQueue::Transparent};
    RenderState background{BlendMode::Opaque, CullMode::Off, false, true, RenderQueue::Background};
    RenderState screen{BlendMode::Alpha, CullMode::Off, false, false, RenderQueue::Overlay};
    RenderState post{BlendMode::Opaque, CullMode::Off, false, false, RenderQueue::Overlay};

    // Texture and fog on or off, times no light or one to four, make 20 variants in use. Three
    // lights ask for ForSpots(3), which is 2 | 2 << 4 = 34. At half a light's range x2 is 0.25, so
    // SpotLights scales by a squared window of about 0.88 and a falloff of 1 / 7.25, about 0.14;
    // at the full range nothing is left.
    add("Lit", std::string(kMeshInputs) + kLitVertex, kLitFragment,
        Props({{"_Color", white}, {"_EmissionColor", black}}, {}, {"_MainTex"}, {{"_MainTex_ST", st}}), opaque, kw::Texture | kw::Spots | kw::Fog);
    // Without Spots in its keywords, GpuState masks the light bits off, so draws reached by any
    // number of lights share the same four variants. With fog from 30 to 200, a vertex at a
    // distance of 115 gets a factor of 85 / 170 = 0.5.
    add("Unlit", std::string(kMeshInputs) + kUnlitVertex, kUnlitFragment,
        Props({{"_Color", white}}, {{"_UseFog", 1.0f}}, {"_MainTex"}, {{"_MainTex_ST", st}}), opaque, kw::Texture | kw::Fog);
    add("Fallback", std::string(kMeshInputs) + kFallbackVertex, kFallbackFragment, {}, opaque);
    // The zero _SunDirection has w 0, so the sky takes its direction from the sun light and shows
    // no sun when that is off. The disc's colour is _SunColor in either case, not the light's own.
    add("Sky", kSkyVertex, kSkyFragment,
        Props({{"_TopColor", {0.24f, 0.52f, 0.93f, 1}},
               {"_HorizonColor", {0.78f, 0.89f, 0.98f, 1}},
               {"_BottomColor", {0.55f, 0.62f, 0.70f, 1}},
               {"_SunColor", {1.0f, 0.93f, 0.75f, 1}},
               {"_CloudColor", {1, 1, 1, 1}}},
              {{"_SunSize", 0.045f}, {"_SunGlow", 0.5f}, {"_Rotation", 0.0f}, {"_Exposure", 1.0f},
               {"_CloudAmount", 0.6f}, {"_Panorama", 0.0f}},
              {"_MainTex"}, {{"_SunDirection", {0, 0, 0, 0}}}),
        background, kw::Panorama);
    // Fog acts in the vertex stage here, while Texture swaps the soft dot for an image in the
    // fragment stage.
    add("Particle", kParticleVertex, kParticleFragment,
        Props({{"_Color", white}}, {{"_Softness", 0.6f}}), alpha, kw::Texture | kw::Fog);
    add("Flare", kFlareVertex, kFlareFragment, {}, additive);
    // The default alpha of 0 keeps an overlay clear until a colour is set. There is no Texture
    // variant: _MainTex is sampled in every draw, so a plain tint needs a white texture bound.
    add("Overlay", kFullScreenVertex, kOverlayFragment,
        Props({{"_Color", {1, 1, 1, 0}}}, {{"_FadeRadius", 0.0f}, {"_FadeSoftness", 0.3f}}), screen);
    // The nine tap weights, 0.25 + 4 x 0.125 + 4 x 0.0625, add up to 1, so the blur keeps overall
    // brightness. At the threshold of 0.75 a soft knee runs from 0.65 to 0.85: a brightness of
    // 0.65 passes nothing, 0.75 passes 0.0125 and 0.85 passes 0.1.
    add("Hidden/Bright", kFullScreenVertex, kBrightFragment, Props({}, {{"_Threshold", 0.75f}}, {"_MainTex"}, {{"_TexelSize", {0, 0, 0, 0}}}), post);
    add("Hidden/Composite", kFullScreenVertex, kCompositeFragment,
        Props({}, {{"_BloomIntensity", 0.0f}}, {"_BloomTex"}), post);
    // Shares its fragment source and properties with Hidden/Composite, so a change to one must
    // suit both. The uv comes from the NDC position, so a rectangle from -1 to 0 samples 0 to 0.5,
    // just what the full-screen triangle samples there.
    add("Hidden/CompositeRects", kRectsVertex, kCompositeFragment,
        Props({}, {{"_BloomIntensity", 0.0f}}, {"_BloomTex"}), post);
    return lib;
}

const std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Library() {
    // Built once, on the first lookup, and constant afterwards. The map keeps a reference to each
    // shader until the program exits.
    static const auto lib = MakeLibrary();
    return lib;
}

}  // namespace

std::shared_ptr<Shader> ShaderLibrary::Find(std::string_view name) {
    const auto& lib = Library();
    auto it = lib.find(name);
    // Callers of one name share a single Shader, compiled variants included, so its GPU state is
    // common to them all.
    return it == lib.end() ? nullptr : it->second;
}

const std::shared_ptr<Shader>& ShaderLibrary::Fallback() {
    // Looked up once and kept, which lets the function return a reference. The name must stay in
    // MakeLibrary, or this holds null for the whole run.
    static const std::shared_ptr<Shader> fallback = Find("Fallback");
    return fallback;
}

const std::string& ShaderLibrary::Prelude() {
    // The text has no #version line. GLSL wants that first, so it and the keyword defines go in
    // front of this.
    static const std::string prelude = kPrelude;
    return prelude;
}

}  // namespace eng
