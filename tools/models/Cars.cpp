// Traffic cars: one template per row of the traffic-car table, built from a handful of body
// families (passenger cars with a glass greenhouse, one-box vans, pickups, box trucks, buses and a
// semi). Each car draws with three renderers: "body" holds only the paint, so the time-of-day
// colour the car sets on it tints the paint and nothing else; "detail" holds glass, tyres, rims and
// trims; "lamps" the unlit lamp lenses. The lights the traffic code drives are named children
// placed at the lamps.
//
// The cars face +z with the origin on the ground at the centre of the body; oncoming cars are
// turned round by the traffic code when they are placed.

#include "tools/models/Families.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace models {

namespace {

constexpr float kPi = 3.14159265f;

// Lamp lenses, drawn unlit.
constexpr const char* kHeadLamp = "#F6F2DE";
constexpr const char* kTailLamp = "#C41A16";
constexpr const char* kSignalLamp = "#F08A1C";
constexpr const char* kPoliceRed = "#E81E22";
constexpr const char* kPoliceBlue = "#2254F2";
// Trims, not tinted by the time of day.
constexpr const char* kGlass = "#26303C";
constexpr const char* kGlassLight = "#3A4858";
constexpr const char* kTyre = "#1A1A1C";
constexpr const char* kRim = "#B4B8C0";
constexpr const char* kHub = "#6C7078";
constexpr const char* kBlackTrim = "#1E1F22";
constexpr const char* kGreyTrim = "#4A4D54";
constexpr const char* kPlate = "#E6E3D4";
constexpr const char* kChrome = "#C8CCD2";

// The three renderers of a car, as part lists.
struct Parts {
    std::vector<Json> paint, detail, lamps;
    int wheels = 0;
};

// A box lying along the side-view line (z0, y0) -> (z1, y1) at x, `width` across the car, reaching
// `depth` from the line toward the side-view point (zIn, yIn); `lift` moves it out of the line
// (proud of a surface), `extend` lengthens it at both ends.
Json Slab(float x, float z0, float y0, float z1, float y1, float width, float depth, float lift, float zIn, float yIn,
          std::string_view color, float extend = 0) {
    float dz = z1 - z0, dy = y1 - y0;
    float len = std::hypot(dz, dy);
    float uz = dz / len, uy = dy / len;
    // The box's own +y after the turn about x, in side view.
    float nz = -uy, ny = uz;
    float mz = (z0 + z1) * 0.5f, my = (y0 + y1) * 0.5f;
    float side = (zIn - mz) * nz + (yIn - my) * ny >= 0 ? 1.0f : -1.0f;
    float off = (depth * 0.5f - lift) * side;
    float angle = std::atan2(-uy, uz) * 180.0f / kPi;
    return Box({x, my + ny * off, mz + nz * off}, {width, depth, len + 2 * extend}, color, {angle, 0, 0});
}

// The z where a line through (z0, y0) -> (z1, y1), moved `inset` toward (zIn, yIn), crosses y.
float InsetLineZ(float z0, float y0, float z1, float y1, float inset, float zIn, float yIn, float y) {
    float dz = z1 - z0, dy = y1 - y0;
    float len = std::hypot(dz, dy);
    float uz = dz / len, uy = dy / len;
    float nz = -uy, ny = uz;
    if ((zIn - z0) * nz + (yIn - y0) * ny < 0) nz = -nz, ny = -ny;
    float oz = z0 + nz * inset, oy = y0 + ny * inset;
    return std::abs(uy) < 1e-4f ? oz : oz + (y - oy) * (uz / uy);
}

// A wheel on the side sx (-1 left, +1 right) whose outer face sits at x: tyre, rim, hub, and the
// dark arch above it on the body side at bodyX.
void Wheel(Parts& p, float sx, float x, float z, float r, float width, float bodyX, bool arch = true, int sides = 12) {
    float cx = sx * (x - width * 0.5f);
    p.detail.push_back(Cylinder({cx, r, z}, r, width, kTyre, "x", sides));
    p.detail.push_back(Cylinder({sx * (x - width * 0.5f + 0.01f), r, z}, r * 0.62f, width, kRim, "x", 8));
    p.detail.push_back(Cylinder({sx * (x - width * 0.5f + 0.02f), r, z}, r * 0.2f, width, kHub, "x", 6));
    if (arch) {
        Json a = {{"shape", "arc"},         {"position", {sx * (bodyX + 0.012f), r, z}},
                  {"rotation", {0, 90, 0}}, {"innerRadius", r + 0.025f},
                  {"outerRadius", r + 0.1f}, {"depth", 0.03f},
                  {"startAngle", 0},        {"endAngle", 180},
                  {"segments", 5},          {"color", kBlackTrim}};
        p.detail.push_back(a);
        // The wheel well behind the tyre.
        p.detail.push_back(Cylinder({sx * (bodyX + 0.004f), r + 0.015f, z}, r + 0.015f, 0.01f, "#101012", "x", 8));
    }
    ++p.wheels;
}

// A lamp lens: a thin box on a face whose normal is +z (front) or -z (rear).
Json Lens(float x, float y, float zFace, float w, float h, std::string_view color) {
    float sz = zFace >= 0 ? 1.0f : -1.0f;
    return Box({x, y, zFace + sz * 0.005f}, {w, h, 0.04f}, color);
}

// A lamp lens on a side face (normal +x or -x).
Json SideLens(float xFace, float y, float z, float h, float len, std::string_view color) {
    float sx = xFace >= 0 ? 1.0f : -1.0f;
    return Box({xFace + sx * 0.005f, y, z}, {0.04f, h, len}, color);
}

// A flat panel on a side face (normal +x or -x): two triangles, for liveries.
Json SidePanel(float xFace, float y, float z, float h, float len, std::string_view color) {
    float sx = xFace >= 0 ? 1.0f : -1.0f;
    Json plane = {{"shape", "plane"},
                  {"position", {xFace + sx * 0.006f, y, z}},
                  {"rotation", {0, 0, -90 * sx}},
                  {"size", {h, 0, len}},
                  {"color", color}};
    return plane;
}

// Where the lights the traffic code drives sit, in car space.
struct LampSpots {
    V3 back[2], head[2], signal[2];
    float glowZ = 0, glowWidth = 2;  // the light pool on the road ahead
};

// What the traffic code reads from the template besides the parts.
struct CarInfo {
    float halfWidth = 0.9f, frontLength = 2.3f, height = 1.5f;
    int hornType = 0;  // Car 0, Bus 1, Truck 2
    float throttlePower = 16;
    LampSpots lamps;
};

// ---- passenger cars ---------------------------------------------------------------------------

// A car body with a glass greenhouse, in side view (z forward, y up).
struct Saloon {
    float length = 4.6f, width = 1.8f;
    float clearance = 0.3f;   // underside of the body
    float noseY = 0.78f;      // top of the body at the nose
    float beltY = 0.92f;      // top of the body along the cabin (the window sills)
    float deckY = 0.94f;      // top of the body at the tail
    float roofY = 1.44f;
    float wsZ = 0.95f;        // foot of the windscreen
    float roofF = 0.05f, roofR = -1.15f;
    float rgZ = -1.75f;       // foot of the rear window
    float cabinWidth = 1.56f;
    float wheelR = 0.32f, axleF = 1.4f, axleR = -1.35f;
    float bPillarZ = -0.5f;   // NAN: one side window (two doors)
    bool rearSideGlass = true;  // delivery vans have panels behind the cab
    float quarterDepth = 0.75f;
    bool tailLamps = true;      // a pickup carries its own on the bed
    std::string paint = "#2C5FB8";
    std::string roofPaint;    // empty: the paint
    std::string lowerPaint;   // sills and bumpers in a second colour (liveries); empty: the paint
};

void SaloonBody(Parts& p, const Saloon& s, CarInfo& info) {
    const float hl = s.length * 0.5f, hw = s.width * 0.5f;
    const float wc = s.cabinWidth, hc = wc * 0.5f;
    const std::string& paint = s.paint;
    const std::string& roof = s.roofPaint.empty() ? s.paint : s.roofPaint;
    const std::string& lower = s.lowerPaint.empty() ? s.paint : s.lowerPaint;

    // Lower body: the full length up to the nose line, the rear part up to the sills, and a hood
    // sloping from the windscreen down to the nose.
    float bodyTop = std::min(s.noseY, s.deckY);
    p.paint.push_back(RoundedBox({0, (s.clearance + bodyTop) * 0.5f, 0}, {s.width, bodyTop - s.clearance, s.length}, 0.14f,
                                 lower == paint ? paint : lower));
    if (lower != paint) {
        // A livery: the upper half of the sides in the main colour.
        float y0 = s.clearance + (bodyTop - s.clearance) * 0.45f;
        p.paint.push_back(RoundedBox({0, (y0 + bodyTop) * 0.5f + 0.01f, 0}, {s.width + 0.012f, bodyTop - y0 + 0.02f,
                                     s.length - 0.5f}, 0.05f, paint, {0, 0, 0}));
        p.paint.back()["segments"] = 1;
    }
    float rearTopZ = s.wsZ + 0.05f;
    float upperLen = rearTopZ + hl;
    float upperTop = std::max(s.beltY, s.deckY);
    if (upperTop > bodyTop + 0.01f) {
        Json upper = RoundedBox({0, (bodyTop - 0.08f + upperTop) * 0.5f, -hl + upperLen * 0.5f},
                                {s.width, upperTop - bodyTop + 0.08f, upperLen}, 0.1f, paint);
        upper["segments"] = 1;
        p.paint.push_back(upper);
    }
    if (s.beltY > s.noseY + 0.02f) {
        Json hood = Slab(0, s.wsZ + 0.08f, s.beltY, hl - 0.12f, s.noseY + 0.01f, s.width - 0.02f, 0.25f, 0, 0, 0, paint);
        p.paint.push_back(hood);
    }
    if (s.deckY < s.beltY - 0.02f) {
        Json deck = Slab(0, s.rgZ - 0.05f, s.beltY, -hl + 0.12f, s.deckY, s.width - 0.02f, 0.25f, 0, 0, 0, paint);
        p.paint.push_back(deck);
    }

    // Greenhouse: a solid roof block with the windscreen and rear window slopes, glass laid on it.
    const float yBase = s.beltY - 0.06f;
    Json mid = RoundedBox({0, (yBase + s.roofY) * 0.5f, (s.roofF + s.roofR) * 0.5f},
                          {wc, s.roofY - yBase, s.roofF - s.roofR + 0.04f}, 0.07f, roof);
    mid["segments"] = 1;
    p.paint.push_back(mid);
    const float inZ = (s.roofF + s.roofR) * 0.5f, inY = (s.beltY + s.roofY) * 0.5f - 0.2f;
    p.paint.push_back(Slab(0, s.wsZ, s.beltY - 0.02f, s.roofF, s.roofY, wc, 0.6f, 0, inZ, inY, roof));
    float rearFootY = std::min(s.beltY, s.deckY) - 0.02f;
    p.paint.push_back(Slab(0, s.rgZ, rearFootY, s.roofR, s.roofY, wc, 0.6f, 0, inZ, inY, roof));
    p.detail.push_back(Slab(0, s.wsZ, s.beltY, s.roofF, s.roofY, wc - 0.14f, 0.02f, 0.012f, inZ, inY, kGlass, -0.05f));
    const bool rearGlass = s.rearSideGlass;
    if (rearGlass)
        p.detail.push_back(Slab(0, s.rgZ, rearFootY + 0.04f, s.roofR, s.roofY, wc - 0.16f, 0.02f, 0.012f, inZ, inY,
                                kGlass, -0.06f));

    // Side windows: a straight pane between the pillars and turned panes under the slopes.
    const float pillar = 0.075f;
    const float yLow = s.beltY + 0.03f, yTop = s.roofY - pillar;
    float zFront = InsetLineZ(s.wsZ, s.beltY, s.roofF, s.roofY, pillar, inZ, inY, yTop);
    float zRear = InsetLineZ(s.rgZ, rearFootY, s.roofR, s.roofY, pillar, inZ, inY, yTop);
    float zPaneRear = rearGlass ? zRear : s.bPillarZ;
    for (float sx : {-1.0f, 1.0f}) {
        float gx = sx * (hc + 0.006f);
        p.detail.push_back(Box({gx, (yLow + yTop) * 0.5f, (zFront + zPaneRear) * 0.5f}, {0.02f, yTop - yLow, zFront - zPaneRear},
                               kGlassLight));
        // The quarter panes: the slope's line moved in by the pillar, reaching down into the body
        // but not out under it.
        auto quarter = [&](float z0, float y0, float z1, float y1) {
            float dz = z1 - z0, dy = y1 - y0, len = std::hypot(dz, dy);
            float uz = dz / len, uy = dy / len;
            float nz = -uy, ny = uz;
            if ((inZ - z0) * nz + (inY - y0) * ny < 0) nz = -nz, ny = -ny;
            float s1 = (yTop - y0 - pillar * ny) / uy;
            float s0 = -0.12f / uy;
            float depth = s.quarterDepth;
            if (ny < 0) depth = std::min(depth, (y0 + s0 * uy - (s.clearance + 0.05f)) / -ny - pillar);
            p.detail.push_back(Slab(gx, z0 + uz * s0, y0 + uy * s0, z0 + uz * s1, y0 + uy * s1, 0.02f, depth, -pillar, inZ, inY,
                                    kGlassLight));
        };
        quarter(s.wsZ, s.beltY, s.roofF, s.roofY);
        if (rearGlass) quarter(s.rgZ, rearFootY, s.roofR, s.roofY);
        if (!std::isnan(s.bPillarZ))
            p.paint.push_back(Box({sx * (hc + 0.014f), (yLow + yTop) * 0.5f, s.bPillarZ}, {0.03f, yTop - yLow + 0.04f, 0.1f},
                                  roof));
        // Mirrors at the foot of the windscreen pillar.
        p.detail.push_back(Box({sx * (hc + 0.13f), s.beltY + 0.1f, s.wsZ - 0.12f}, {0.16f, 0.11f, 0.09f}, kBlackTrim));
        p.detail.push_back(Box({sx * (hc + 0.04f), s.beltY + 0.08f, s.wsZ - 0.12f}, {0.08f, 0.03f, 0.04f}, kBlackTrim));
        // Sill, door seams and handles.
        float wheelGap = s.wheelR + 0.12f;
        float sillLen = (s.axleF - wheelGap) - (s.axleR + wheelGap);
        p.detail.push_back(Box({sx * (hw + 0.004f), s.clearance + 0.06f, (s.axleF + s.axleR) * 0.5f}, {0.02f, 0.1f, sillLen},
                               kBlackTrim));
        float doorTop = s.beltY - 0.04f, doorBottom = s.clearance + 0.14f;
        std::vector<float> seams = {s.wsZ - 0.05f};
        if (!std::isnan(s.bPillarZ)) seams.push_back(s.bPillarZ);
        if (rearGlass && !std::isnan(s.bPillarZ)) seams.push_back(s.rgZ + 0.25f);
        for (float z : seams)
            p.detail.push_back(SidePanel(sx * hw, (doorTop + doorBottom) * 0.5f, z, doorTop - doorBottom, 0.015f, kBlackTrim));
        for (size_t i = 0; i + 1 < seams.size() || (i == 0 && seams.size() == 1); ++i) {
            float z = seams.size() == 1 ? seams[0] - 0.9f : seams[i + 1] + 0.12f;
            p.detail.push_back(SidePanel(sx * hw, s.beltY - 0.12f, z, 0.035f, 0.16f, kChrome));
            if (seams.size() == 1) break;
        }
    }

    // Nose and tail: grille, bumpers, plates.
    float bumperY = s.clearance + 0.12f;
    p.detail.push_back(Box({0, bumperY, hl - 0.04f}, {s.width - 0.1f, 0.14f, 0.1f}, kBlackTrim));
    p.detail.push_back(Box({0, bumperY, -hl + 0.04f}, {s.width - 0.1f, 0.14f, 0.1f}, kBlackTrim));
    p.detail.push_back(Box({0, s.noseY - 0.2f, hl + 0.002f}, {s.width * 0.42f, 0.14f, 0.03f}, kGreyTrim));
    p.detail.push_back(Box({0, bumperY + 0.1f, hl + 0.01f}, {0.48f, 0.11f, 0.02f}, kPlate));
    p.detail.push_back(Box({0, s.deckY - 0.32f, -hl - 0.005f}, {0.48f, 0.12f, 0.02f}, kPlate));

    // Lamps.
    float headY = s.noseY - 0.12f, tailY = s.deckY - 0.14f;
    for (float sx : {-1.0f, 1.0f}) {
        p.lamps.push_back(Lens(sx * (hw - 0.3f), headY, hl, 0.36f, 0.12f, kHeadLamp));
        p.lamps.push_back(Lens(sx * (hw - 0.08f), headY, hl - 0.05f, 0.1f, 0.1f, kSignalLamp));
        if (s.tailLamps) {
            p.lamps.push_back(Lens(sx * (hw - 0.28f), tailY, -hl, 0.34f, 0.13f, kTailLamp));
            p.lamps.push_back(Lens(sx * (hw - 0.07f), tailY, -hl + 0.04f, 0.1f, 0.13f, kSignalLamp));
        }
        p.lamps.push_back(SideLens(sx * hw, headY, hl - 0.35f, 0.05f, 0.1f, kSignalLamp));
    }
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? -1.0f : 1.0f;
        info.lamps.back[i] = {sx * (hw - 0.28f), tailY, -hl - 0.04f};
        info.lamps.head[i] = {sx * (hw - 0.3f), headY, hl + 0.04f};
        info.lamps.signal[i] = {sx * (hw - 0.07f), tailY, -hl - 0.03f};
    }
    info.lamps.glowZ = hl + 4.5f;
    info.lamps.glowWidth = s.width + 0.8f;

    for (float sx : {-1.0f, 1.0f}) {
        Wheel(p, sx, hw + 0.025f, s.axleF, s.wheelR, 0.24f, hw);
        Wheel(p, sx, hw + 0.025f, s.axleR, s.wheelR, 0.24f, hw);
    }
    info.halfWidth = hw;
    info.frontLength = hl;
    info.height = s.roofY;
}

// A roof light bar: a dark base with red on the left and blue on the right.
void LightBar(Parts& p, float roofY, float z, float width) {
    p.detail.push_back(Box({0, roofY + 0.03f, z}, {width, 0.06f, 0.28f}, kBlackTrim));
    p.lamps.push_back(RoundedBox({-width * 0.25f, roofY + 0.1f, z}, {width * 0.48f, 0.09f, 0.24f}, 0.03f, kPoliceRed));
    p.lamps.back()["segments"] = 1;
    p.lamps.push_back(RoundedBox({width * 0.25f, roofY + 0.1f, z}, {width * 0.48f, 0.09f, 0.24f}, 0.03f, kPoliceBlue));
    p.lamps.back()["segments"] = 1;
}

// A push bar in front of the grille.
void PushBar(Parts& p, float hl, float clearance, float noseY, float width) {
    for (float sx : {-1.0f, 1.0f})
        p.detail.push_back(Box({sx * width * 0.3f, (clearance + noseY) * 0.5f, hl + 0.12f}, {0.06f, noseY - clearance, 0.06f},
                               kBlackTrim));
    p.detail.push_back(Box({0, noseY - 0.12f, hl + 0.12f}, {width * 0.7f, 0.06f, 0.06f}, kBlackTrim));
    p.detail.push_back(Box({0, clearance + 0.2f, hl + 0.12f}, {width * 0.7f, 0.06f, 0.06f}, kBlackTrim));
}

// A band along both sides at height y (a livery stripe), in the paint.
void SideBand(Parts& p, const Saloon& s, float y, float h, std::string_view color, float z0, float z1) {
    for (float sx : {-1.0f, 1.0f})
        p.paint.push_back(SidePanel(sx * s.width * 0.5f, y, (z0 + z1) * 0.5f, h, z1 - z0, color));
}

// A chequered band of squares along both sides.
void Chequers(Parts& p, const Saloon& s, float y, float size, std::string_view a, float z0, float z1) {
    int n = int((z1 - z0) / size);
    for (float sx : {-1.0f, 1.0f})
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < n; ++i)
                if ((i + row) % 2 == 0)
                    p.paint.push_back(SidePanel(sx * s.width * 0.5f, y + (float(row) - 0.5f) * size, z0 + (float(i) + 0.5f) * size, size,
                                                size, a));
}

void RoofRails(Parts& p, const Saloon& s) {
    for (float sx : {-1.0f, 1.0f})
        p.detail.push_back(Box({sx * (s.cabinWidth * 0.5f - 0.12f), s.roofY + 0.05f, (s.roofF + s.roofR) * 0.5f},
                               {0.05f, 0.05f, s.roofF - s.roofR - 0.1f}, kGreyTrim));
}

// ---- the other families ------------------------------------------------------------------------

// A pickup: a cab over the front half, an open bed behind it.
void PickupBody(Parts& p, Saloon s, CarInfo& info, float bedFrontZ) {
    SaloonBody(p, s, info);
    const float hl = s.length * 0.5f, hw = s.width * 0.5f;
    float bedLen = bedFrontZ + hl;
    float wallH = 0.42f;
    float y0 = s.deckY;
    // The bed floor and its sides and tailgate, over the lower body.
    p.detail.push_back(Box({0, y0 + 0.01f, bedFrontZ - bedLen * 0.5f}, {s.width - 0.16f, 0.02f, bedLen - 0.14f}, "#2A2B2E"));
    for (float sx : {-1.0f, 1.0f})
        p.paint.push_back(Box({sx * (hw - 0.04f), y0 + wallH * 0.5f - 0.02f, bedFrontZ - bedLen * 0.5f}, {0.08f, wallH, bedLen}, s.paint));
    p.paint.push_back(Box({0, y0 + wallH * 0.5f - 0.02f, -hl + 0.04f}, {s.width, wallH, 0.08f}, s.paint));
    p.paint.push_back(Box({0, y0 + wallH * 0.5f - 0.02f, bedFrontZ - 0.03f}, {s.width - 0.1f, wallH, 0.06f}, s.paint));
    // Rails on the bed walls, and the tail lamps moved up onto the bed corners.
    for (float sx : {-1.0f, 1.0f})
        p.detail.push_back(Box({sx * (hw - 0.04f), y0 + wallH - 0.01f, bedFrontZ - bedLen * 0.5f}, {0.1f, 0.03f, bedLen}, kGreyTrim));
    float tailY = y0 + wallH * 0.5f;
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? -1.0f : 1.0f;
        p.lamps.push_back(SideLens(sx * hw, tailY, -hl + 0.05f, 0.3f, 0.06f, kTailLamp));
        p.lamps.push_back(Lens(sx * (hw - 0.07f), tailY, -hl, 0.12f, 0.3f, kTailLamp));
        p.lamps.push_back(Lens(sx * (hw - 0.07f), tailY - 0.25f, -hl, 0.12f, 0.1f, kSignalLamp));
        info.lamps.back[i] = {sx * (hw - 0.07f), tailY, -hl - 0.04f};
        info.lamps.signal[i] = {sx * (hw - 0.07f), tailY - 0.25f, -hl - 0.04f};
    }
}

// A tall box body behind a cab (box truck) or a whole bus: the shell, the glass and the wheels
// are laid out by the callers; this gives the shared lamps and bumpers at both ends.
void BoxEnds(Parts& p, CarInfo& info, float hw, float hl, float clearance, float headY, float tailY, float tailZ) {
    p.detail.push_back(Box({0, clearance + 0.14f, hl - 0.05f}, {hw * 2 - 0.04f, 0.24f, 0.14f}, kBlackTrim));
    p.detail.push_back(Box({0, clearance + 0.06f, tailZ + 0.04f}, {hw * 2 - 0.1f, 0.14f, 0.12f}, kBlackTrim));
    p.detail.push_back(Box({0, clearance + 0.3f, tailZ - 0.005f}, {0.52f, 0.12f, 0.02f}, kPlate));
    for (int i = 0; i < 2; ++i) {
        float sx = i == 0 ? -1.0f : 1.0f;
        p.lamps.push_back(Lens(sx * (hw - 0.3f), headY, hl, 0.34f, 0.16f, kHeadLamp));
        p.lamps.push_back(Lens(sx * (hw - 0.08f), headY, hl, 0.1f, 0.16f, kSignalLamp));
        p.lamps.push_back(Lens(sx * (hw - 0.2f), tailY, tailZ, 0.26f, 0.2f, kTailLamp));
        p.lamps.push_back(Lens(sx * (hw - 0.2f), tailY - 0.24f, tailZ, 0.26f, 0.12f, kSignalLamp));
        info.lamps.back[i] = {sx * (hw - 0.2f), tailY, tailZ - 0.05f};
        info.lamps.head[i] = {sx * (hw - 0.3f), headY, hl + 0.05f};
        info.lamps.signal[i] = {sx * (hw - 0.2f), tailY - 0.24f, tailZ - 0.05f};
    }
    // Clearance lamps along the top corners.
    info.lamps.glowZ = hl + 5.0f;
    info.lamps.glowWidth = hw * 2 + 0.8f;
}

// A cab-over truck cab: a tall block with a big flat windscreen, side windows and a visor.
void TruckCab(Parts& p, float hw, float zFront, float zBack, float clearance, float roofY, const std::string& paint,
              bool sleeper) {
    float len = zFront - zBack;
    Json cab = RoundedBox({0, (clearance + roofY) * 0.5f, zFront - len * 0.5f}, {hw * 2, roofY - clearance, len}, 0.12f, paint);
    cab["segments"] = 1;
    p.paint.push_back(cab);
    if (sleeper) {
        Json top = RoundedBox({0, roofY + 0.3f, zFront - len * 0.5f - 0.25f}, {hw * 2 - 0.1f, 0.6f, len - 0.5f}, 0.15f, paint);
        top["segments"] = 1;
        p.paint.push_back(top);
        p.paint.push_back(Slab(0, zFront - 0.5f, roofY + 0.6f, zFront - 0.05f, roofY, hw * 2 - 0.12f, 0.4f, 0, zBack, roofY, paint));
    }
    float wy0 = roofY - 1.0f, wy1 = roofY - 0.12f;
    p.detail.push_back(Box({0, (wy0 + wy1) * 0.5f, zFront + 0.004f}, {hw * 2 - 0.24f, wy1 - wy0, 0.02f}, kGlass));
    p.detail.push_back(Box({0, wy0 - 0.02f, zFront + 0.01f}, {hw * 2 - 0.2f, 0.04f, 0.03f}, kBlackTrim));
    for (float sx : {-1.0f, 1.0f}) {
        p.detail.push_back(Box({sx * (hw + 0.004f), (wy0 + wy1) * 0.5f + 0.05f, zFront - 0.55f}, {0.02f, wy1 - wy0 - 0.1f, 0.8f},
                               kGlassLight));
        // Mirror arms and heads.
        p.detail.push_back(Box({sx * (hw + 0.14f), wy0 + 0.3f, zFront - 0.08f}, {0.28f, 0.04f, 0.04f}, kBlackTrim));
        p.detail.push_back(Box({sx * (hw + 0.3f), wy0 + 0.25f, zFront - 0.08f}, {0.06f, 0.5f, 0.14f}, kBlackTrim));
        // The step below the door.
        p.detail.push_back(Box({sx * (hw - 0.05f), clearance + 0.1f, zFront - 0.6f}, {0.12f, 0.06f, 0.5f}, kGreyTrim));
    }
    // The grille and the visor over the windscreen.
    p.detail.push_back(Box({0, clearance + 0.5f, zFront + 0.005f}, {hw * 1.1f, 0.5f, 0.02f}, kGreyTrim));
    for (int i = 0; i < 4; ++i)
        p.detail.push_back(Box({0, clearance + 0.32f + 0.12f * float(i), zFront + 0.012f}, {hw * 1.1f, 0.03f, 0.02f}, kChrome));
    p.detail.push_back(Slab(0, zFront + 0.12f, wy1 + 0.1f, zFront - 0.05f, wy1 + 0.02f, hw * 2 - 0.1f, 0.04f, 0, zBack, wy0,
                            kBlackTrim));
}

// ---- the cars of the table ---------------------------------------------------------------------

using Builder = std::function<void(Parts&, CarInfo&)>;

Saloon SedanShape(std::string paint) {
    Saloon s;
    s.paint = std::move(paint);
    return s;
}

Saloon SedanBShape(std::string paint) {
    // A longer, lower saloon with a fastback slope.
    Saloon s;
    s.length = 4.9f;
    s.width = 1.84f;
    s.clearance = 0.26f;
    s.noseY = 0.74f;
    s.beltY = 0.88f;
    s.deckY = 0.9f;
    s.roofY = 1.4f;
    s.wsZ = 1.05f;
    s.roofF = 0.1f;
    s.roofR = -1.0f;
    s.rgZ = -1.95f;
    s.cabinWidth = 1.58f;
    s.axleF = 1.5f;
    s.axleR = -1.45f;
    s.wheelR = 0.33f;
    s.bPillarZ = -0.42f;
    s.quarterDepth = 0.6f;
    s.paint = std::move(paint);
    return s;
}

Saloon HatchShape(std::string paint) {
    Saloon s;
    s.length = 3.95f;
    s.width = 1.74f;
    s.clearance = 0.28f;
    s.noseY = 0.82f;
    s.beltY = 0.94f;
    s.deckY = 0.98f;
    s.roofY = 1.48f;
    s.wsZ = 0.8f;
    s.roofF = -0.05f;
    s.roofR = -1.45f;
    s.rgZ = -1.86f;
    s.cabinWidth = 1.5f;
    s.wheelR = 0.31f;
    s.axleF = 1.25f;
    s.axleR = -1.25f;
    s.bPillarZ = -0.55f;
    s.paint = std::move(paint);
    return s;
}

Saloon HatchBShape(std::string paint) {
    // A small upright city car.
    Saloon s = HatchShape(std::move(paint));
    s.length = 3.6f;
    s.width = 1.68f;
    s.noseY = 0.86f;
    s.beltY = 0.98f;
    s.deckY = 1.0f;
    s.roofY = 1.58f;
    s.wsZ = 0.85f;
    s.roofF = 0.2f;
    s.roofR = -1.5f;
    s.rgZ = -1.7f;
    s.cabinWidth = 1.48f;
    s.axleF = 1.15f;
    s.axleR = -1.15f;
    s.wheelR = 0.3f;
    s.bPillarZ = -0.42f;
    s.roofPaint = "#F4F4F2";
    return s;
}

Saloon SuvShape(std::string paint) {
    Saloon s;
    s.length = 4.75f;
    s.width = 1.92f;
    s.clearance = 0.42f;
    s.noseY = 1.06f;
    s.beltY = 1.16f;
    s.deckY = 1.18f;
    s.roofY = 1.8f;
    s.wsZ = 1.1f;
    s.roofF = 0.32f;
    s.roofR = -2.0f;
    s.rgZ = -2.25f;
    s.cabinWidth = 1.68f;
    s.wheelR = 0.38f;
    s.axleF = 1.45f;
    s.axleR = -1.45f;
    s.bPillarZ = -0.5f;
    s.paint = std::move(paint);
    return s;
}

Saloon CoupeShape(std::string paint) {
    Saloon s;
    s.length = 4.45f;
    s.width = 1.88f;
    s.clearance = 0.2f;
    s.noseY = 0.64f;
    s.beltY = 0.8f;
    s.deckY = 0.84f;
    s.roofY = 1.2f;
    s.wsZ = 0.9f;
    s.roofF = -0.25f;
    s.roofR = -0.95f;
    s.rgZ = -1.9f;
    s.cabinWidth = 1.5f;
    s.wheelR = 0.34f;
    s.axleF = 1.38f;
    s.axleR = -1.3f;
    s.bPillarZ = NAN;
    s.quarterDepth = 0.5f;
    s.paint = std::move(paint);
    return s;
}

Saloon MinivanShape(std::string paint) {
    Saloon s;
    s.length = 4.95f;
    s.width = 1.9f;
    s.clearance = 0.32f;
    s.noseY = 0.98f;
    s.beltY = 1.08f;
    s.deckY = 1.1f;
    s.roofY = 1.8f;
    s.wsZ = 1.55f;
    s.roofF = 0.75f;
    s.roofR = -2.3f;
    s.rgZ = -2.44f;
    s.cabinWidth = 1.72f;
    s.wheelR = 0.34f;
    s.axleF = 1.5f;
    s.axleR = -1.5f;
    s.bPillarZ = 0.15f;
    s.quarterDepth = 0.5f;
    s.paint = std::move(paint);
    return s;
}

Saloon VanShape(std::string paint) {
    // A delivery van: a short nose, a tall cargo box with panels behind the cab doors.
    Saloon s;
    s.length = 5.4f;
    s.width = 2.0f;
    s.clearance = 0.36f;
    s.noseY = 1.06f;
    s.beltY = 1.16f;
    s.deckY = 1.18f;
    s.roofY = 2.35f;
    s.wsZ = 1.95f;
    s.roofF = 1.35f;
    s.roofR = -2.66f;
    s.rgZ = -2.7f;
    s.cabinWidth = 1.94f;
    s.wheelR = 0.36f;
    s.axleF = 1.75f;
    s.axleR = -1.65f;
    s.bPillarZ = 0.55f;
    s.rearSideGlass = false;
    s.quarterDepth = 0.45f;
    s.paint = std::move(paint);
    return s;
}

// The twin rear doors of a van: a split, two windows and the handles.
void VanRear(Parts& p, const Saloon& s) {
    const float hl = s.length * 0.5f;
    const float y0 = s.clearance + 0.2f, y1 = s.roofY - 0.1f;
    p.detail.push_back(Box({0, (y0 + y1) * 0.5f, -hl - 0.004f}, {0.015f, y1 - y0, 0.02f}, kBlackTrim));
    for (float sx : {-1.0f, 1.0f}) {
        p.detail.push_back(Box({sx * 0.45f, s.roofY - 0.45f, -hl - 0.004f}, {0.7f, 0.5f, 0.02f}, kGlass));
        p.detail.push_back(Box({sx * 0.08f, s.beltY + 0.05f, -hl - 0.01f}, {0.04f, 0.14f, 0.03f}, kChrome));
    }
}

void Police(Parts& p, const Saloon& s, float barZ) { LightBar(p, s.roofY, barZ, s.cabinWidth - 0.3f); }

void AddSaloon(Parts& p, CarInfo& info, const Saloon& s) { SaloonBody(p, s, info); }

std::map<std::string, Builder, std::less<>> Catalogue() {
    std::map<std::string, Builder, std::less<>> cars;
    cars["Car_Hatchback"] = [](Parts& p, CarInfo& i) {
        AddSaloon(p, i, HatchShape("#D8322A"));
        i.throttlePower = 16;
    };
    cars["Car_Hatchback_B"] = [](Parts& p, CarInfo& i) {
        AddSaloon(p, i, HatchBShape("#3FA8BE"));
        i.throttlePower = 15;
    };
    cars["Car_Sedan"] = [](Parts& p, CarInfo& i) {
        AddSaloon(p, i, SedanShape("#2C5FB8"));
        i.throttlePower = 16;
    };
    cars["Car_Sedan_B"] = [](Parts& p, CarInfo& i) {
        AddSaloon(p, i, SedanBShape("#7A1E2E"));
        i.throttlePower = 17;
    };
    cars["Car_Taxi"] = [](Parts& p, CarInfo& i) {
        Saloon s = SedanShape("#F2C230");
        AddSaloon(p, i, s);
        Chequers(p, s, s.beltY - 0.2f, 0.08f, "#1A1A1A", s.axleR + 0.45f, s.axleF - 0.45f);
        p.detail.push_back(Box({0, s.roofY + 0.02f, (s.roofF + s.roofR) * 0.5f}, {0.5f, 0.04f, 0.2f}, kBlackTrim));
        p.lamps.push_back(RoundedBox({0, s.roofY + 0.13f, (s.roofF + s.roofR) * 0.5f}, {0.62f, 0.18f, 0.24f}, 0.04f, "#FFF1A8"));
        p.lamps.back()["segments"] = 1;
        i.throttlePower = 16;
    };
    cars["Car_SUV"] = [](Parts& p, CarInfo& i) {
        Saloon s = SuvShape("#3E5A48");
        AddSaloon(p, i, s);
        RoofRails(p, s);
        i.throttlePower = 15;
    };
    cars["Car_Pickup"] = [](Parts& p, CarInfo& i) {
        Saloon s = SuvShape("#C8562A");
        s.length = 5.3f;
        s.wsZ = 1.3f;
        s.roofF = 0.6f;
        s.roofR = -0.45f;
        s.rgZ = -0.52f;
        s.axleF = 1.75f;
        s.axleR = -1.6f;
        s.bPillarZ = 0.0f;
        s.quarterDepth = 0.3f;
        s.tailLamps = false;
        PickupBody(p, s, i, -0.6f);
        i.throttlePower = 14;
    };
    cars["Car_Coupe"] = [](Parts& p, CarInfo& i) {
        Saloon s = CoupeShape("#F0A21E");
        AddSaloon(p, i, s);
        // Rear wing.
        float hl = s.length * 0.5f;
        p.detail.push_back(Box({0, s.deckY + 0.16f, -hl + 0.18f}, {s.width - 0.2f, 0.03f, 0.26f}, kBlackTrim, {-6, 0, 0}));
        for (float sx : {-1.0f, 1.0f})
            p.detail.push_back(Box({sx * 0.55f, s.deckY + 0.07f, -hl + 0.2f}, {0.04f, 0.15f, 0.12f}, kBlackTrim));
        i.throttlePower = 22;
    };
    cars["Car_Minivan"] = [](Parts& p, CarInfo& i) {
        Saloon s = MinivanShape("#A9AFB8");
        AddSaloon(p, i, s);
        RoofRails(p, s);
        i.throttlePower = 14;
    };
    cars["Car_Van"] = [](Parts& p, CarInfo& i) {
        Saloon s = VanShape("#EEEEEA");
        AddSaloon(p, i, s);
        SideBand(p, s, s.beltY + 0.25f, 0.22f, "#2E8A4E", s.axleR - 0.3f, s.bPillarZ - 0.1f);
        VanRear(p, s);
        i.throttlePower = 13;
    };

    // Police cars: three sedan liveries, two SUVs, an interceptor and a van.
    cars["Car_Police_Sedan"] = [](Parts& p, CarInfo& i) {
        Saloon s = SedanShape("#F2F3F5");
        s.roofPaint = "#F2F3F5";
        s.lowerPaint = "#1E2128";
        s.paint = "#F2F3F5";
        AddSaloon(p, i, s);
        Police(p, s, s.bPillarZ + 0.1f);
        PushBar(p, s.length * 0.5f, s.clearance, s.noseY, s.width);
        i.throttlePower = 18;
    };
    cars["Car_Police_Sedan_B"] = [](Parts& p, CarInfo& i) {
        Saloon s = SedanShape("#F2F3F5");
        AddSaloon(p, i, s);
        SideBand(p, s, s.beltY - 0.16f, 0.12f, "#1F3E8C", -s.length * 0.5f + 0.3f, s.length * 0.5f - 0.3f);
        SideBand(p, s, s.beltY - 0.07f, 0.03f, "#E8C21E", -s.length * 0.5f + 0.3f, s.length * 0.5f - 0.3f);
        Police(p, s, s.bPillarZ + 0.1f);
        i.throttlePower = 18;
    };
    cars["Car_Police_Sedan_C"] = [](Parts& p, CarInfo& i) {
        Saloon s = SedanBShape("#1F3366");
        AddSaloon(p, i, s);
        Chequers(p, s, s.beltY - 0.2f, 0.08f, "#F2F3F5", s.axleR + s.wheelR + 0.14f, s.axleF - s.wheelR - 0.14f);
        Police(p, s, s.bPillarZ + 0.1f);
        i.throttlePower = 19;
    };
    cars["Car_Police_SUV"] = [](Parts& p, CarInfo& i) {
        Saloon s = SuvShape("#F2F3F5");
        s.lowerPaint = "#1E2128";
        AddSaloon(p, i, s);
        Police(p, s, s.bPillarZ + 0.1f);
        PushBar(p, s.length * 0.5f, s.clearance, s.noseY, s.width);
        i.throttlePower = 17;
    };
    cars["Car_Police_SUV_B"] = [](Parts& p, CarInfo& i) {
        Saloon s = SuvShape("#F2F3F5");
        AddSaloon(p, i, s);
        Chequers(p, s, s.beltY - 0.2f, 0.1f, "#1F3E8C", -s.length * 0.5f + 0.4f, s.length * 0.5f - 0.4f);
        SideBand(p, s, s.beltY - 0.3f, 0.04f, "#E8C21E", s.axleR + s.wheelR + 0.14f, s.axleF - s.wheelR - 0.14f);
        Police(p, s, s.bPillarZ + 0.1f);
        i.throttlePower = 17;
    };
    cars["Car_Police_Interceptor"] = [](Parts& p, CarInfo& i) {
        Saloon s = CoupeShape("#2A2D33");
        AddSaloon(p, i, s);
        SideBand(p, s, s.beltY - 0.2f, 0.08f, "#3A7BE0", s.axleR + s.wheelR + 0.14f, s.axleF - s.wheelR - 0.14f);
        // A slim bar inside the top of the windscreen's foot would not read; a low roof bar does.
        p.detail.push_back(Box({0, s.roofY + 0.02f, (s.roofF + s.roofR) * 0.5f}, {1.0f, 0.04f, 0.22f}, kBlackTrim));
        p.lamps.push_back(Box({-0.25f, s.roofY + 0.07f, (s.roofF + s.roofR) * 0.5f}, {0.48f, 0.06f, 0.18f}, kPoliceRed));
        p.lamps.push_back(Box({0.25f, s.roofY + 0.07f, (s.roofF + s.roofR) * 0.5f}, {0.48f, 0.06f, 0.18f}, kPoliceBlue));
        PushBar(p, s.length * 0.5f, s.clearance, s.noseY, s.width);
        i.throttlePower = 24;
    };
    cars["Car_Police_Van"] = [](Parts& p, CarInfo& i) {
        Saloon s = VanShape("#F2F3F5");
        AddSaloon(p, i, s);
        Chequers(p, s, s.beltY + 0.3f, 0.12f, "#1F3E8C", s.axleR - 0.6f, s.bPillarZ - 0.1f);
        SideBand(p, s, s.beltY + 0.08f, 0.08f, "#E8C21E", s.axleR - 0.6f, s.bPillarZ - 0.1f);
        Police(p, s, s.roofF - 0.3f);
        VanRear(p, s);
        i.throttlePower = 14;
    };

    cars["Car_BoxTruck"] = [](Parts& p, CarInfo& i) {
        const float hw = 1.15f, hl = 3.6f, clearance = 0.45f;
        const float cabFront = hl, cabBack = hl - 1.9f, cabRoof = 2.55f;
        TruckCab(p, hw, cabFront, cabBack, clearance, cabRoof, "#2F6FB0", false);
        // The cargo box, raised on its frame, a little wider than the cab.
        const float boxTop = 3.35f, boxFront = cabBack - 0.1f, boxBottom = 0.95f;
        Json box = RoundedBox({0, (boxBottom + boxTop) * 0.5f, (boxFront - hl) * 0.5f}, {hw * 2, boxTop - boxBottom, boxFront + hl},
                              0.06f, "#E9E7E1");
        box["segments"] = 1;
        p.paint.push_back(box);
        p.detail.push_back(Box({0, (clearance + boxBottom) * 0.5f + 0.05f, -0.6f}, {1.2f, boxBottom - clearance, 5.6f}, "#26272A"));
        for (float sx : {-1.0f, 1.0f}) {
            // A coloured band and the under-run guard between the axles.
            p.paint.push_back(Box({sx * (hw + 0.004f), boxTop - 0.35f, (boxFront - hl) * 0.5f}, {0.012f, 0.22f, boxFront + hl - 0.3f},
                                  "#2F6FB0"));
            p.detail.push_back(Box({sx * (hw - 0.06f), 0.62f, -0.55f}, {0.04f, 0.12f, 2.9f}, kGreyTrim));
            Wheel(p, sx, hw + 0.02f, 2.55f, 0.48f, 0.32f, hw, false, 12);
            Wheel(p, sx, hw - 0.02f, -2.3f, 0.48f, 0.36f, hw, false, 12);
        }
        // The roller door at the back.
        for (int k = 0; k < 6; ++k)
            p.detail.push_back(Box({0, boxBottom + 0.3f + 0.38f * float(k), -hl - 0.005f}, {hw * 2 - 0.2f, 0.03f, 0.02f}, "#B0B2B6"));
        BoxEnds(p, i, hw, hl, clearance, 0.95f, 1.35f, -hl);
        for (float sx : {-1.0f, 1.0f}) {
            p.lamps.push_back(Lens(sx * (hw - 0.1f), boxTop - 0.08f, -hl, 0.12f, 0.06f, kSignalLamp));
            p.lamps.push_back(Lens(sx * (hw - 0.1f), cabRoof - 0.06f, hl, 0.12f, 0.06f, kSignalLamp));
        }
        i.halfWidth = hw;
        i.frontLength = hl;
        i.height = boxTop;
        i.hornType = 2;
        i.throttlePower = 10;
    };

    cars["Car_Bus"] = [](Parts& p, CarInfo& i) {
        const float hw = 1.25f, hl = 5.75f, clearance = 0.32f, roof = 3.05f;
        Json shell = RoundedBox({0, (clearance + roof) * 0.5f, 0}, {hw * 2, roof - clearance, hl * 2}, 0.16f, "#F4F3EE");
        shell["segments"] = 2;
        p.paint.push_back(shell);
        // The livery: a coloured skirt and a roof band.
        p.paint.push_back(RoundedBox({0, clearance + 0.42f, 0}, {hw * 2 + 0.014f, 0.66f, hl * 2 - 0.2f}, 0.05f, "#2A8C6E"));
        p.paint.back()["segments"] = 1;
        p.paint.push_back(Box({0, roof - 0.1f, 0}, {hw * 2 + 0.012f, 0.14f, hl * 2 - 0.3f}, "#2A8C6E"));
        // Window band along both sides, a big windscreen and a rear window.
        const float wy0 = 1.35f, wy1 = 2.6f;
        for (float sx : {-1.0f, 1.0f}) {
            p.detail.push_back(Box({sx * (hw + 0.006f), (wy0 + wy1) * 0.5f, -0.35f}, {0.02f, wy1 - wy0, hl * 2 - 1.6f}, kGlassLight));
            for (int k = 0; k < 6; ++k)
                p.paint.push_back(Box({sx * (hw + 0.014f), (wy0 + wy1) * 0.5f, -hl + 1.4f + 1.6f * float(k)}, {0.02f, wy1 - wy0, 0.12f},
                                      "#F4F3EE"));
            // Doors: glass down to the step on the right side at the front and the middle.
            if (sx > 0)
                for (float z : {hl - 0.85f, 0.2f})
                    p.detail.push_back(Box({hw + 0.01f, (clearance + 0.3f + wy1) * 0.5f, z}, {0.02f, wy1 - clearance - 0.3f, 1.0f},
                                           kGlass));
            p.detail.push_back(Box({sx * (hw + 0.14f), 2.1f, hl + 0.05f}, {0.06f, 0.4f, 0.14f}, kBlackTrim));
            p.detail.push_back(Box({sx * (hw + 0.07f), 2.4f, hl - 0.02f}, {0.14f, 0.04f, 0.04f}, kBlackTrim));
            Wheel(p, sx, hw + 0.02f, hl - 2.5f, 0.5f, 0.3f, hw, true, 12);
            Wheel(p, sx, hw + 0.02f, -hl + 2.6f, 0.5f, 0.4f, hw, true, 12);
        }
        p.detail.push_back(Box({0, 1.9f, hl + 0.006f}, {hw * 2 - 0.2f, 1.3f, 0.02f}, kGlass));
        p.detail.push_back(Box({0, 2.3f, -hl - 0.006f}, {hw * 2 - 0.5f, 0.6f, 0.02f}, kGlass));
        // The route sign above the windscreen.
        p.detail.push_back(Box({0, 2.78f, hl + 0.006f}, {1.6f, 0.3f, 0.02f}, kBlackTrim));
        p.lamps.push_back(Box({0, 2.78f, hl + 0.02f}, {1.4f, 0.18f, 0.02f}, "#FFB02A"));
        p.detail.push_back(Box({0, roof + 0.12f, -hl + 2.0f}, {1.6f, 0.24f, 2.4f}, "#D8D8D4"));
        BoxEnds(p, i, hw, hl, clearance, 0.8f, 1.1f, -hl);
        i.halfWidth = hw;
        i.frontLength = hl;
        i.height = roof;
        i.hornType = 1;
        i.throttlePower = 9;
    };

    cars["Car_Semi"] = [](Parts& p, CarInfo& i) {
        const float hw = 1.25f, hl = 8.0f, clearance = 0.5f;
        const float cabFront = hl, cabBack = hl - 2.3f, cabRoof = 2.95f;
        TruckCab(p, hw, cabFront, cabBack, clearance, cabRoof, "#B82020", true);
        // Chassis, fuel tanks, stacks and the fifth wheel.
        p.detail.push_back(Box({0, 0.8f, 4.3f}, {1.1f, 0.4f, 7.0f}, "#202124"));
        for (float sx : {-1.0f, 1.0f}) {
            p.detail.push_back(Cylinder({sx * (hw - 0.28f), 0.85f, cabBack - 0.7f}, 0.3f, 1.1f, kChrome, "z", 10));
            p.detail.push_back(Cylinder({sx * (hw - 0.2f), cabRoof + 0.3f, cabBack - 0.15f}, 0.08f, 1.8f, kChrome, "y", 8));
        }
        // The trailer: a tall box from the cab's back to the tail, on its own axles.
        const float trFront = cabBack - 0.5f, trBottom = 1.3f, trTop = 4.0f;
        Json trailer = RoundedBox({0, (trBottom + trTop) * 0.5f, (trFront - hl) * 0.5f}, {hw * 2, trTop - trBottom, trFront + hl},
                                  0.06f, "#D9DDE2");
        trailer["segments"] = 1;
        p.paint.push_back(trailer);
        for (float sx : {-1.0f, 1.0f}) {
            p.paint.push_back(Box({sx * (hw + 0.004f), trTop - 0.5f, (trFront - hl) * 0.5f}, {0.012f, 0.35f, trFront + hl - 0.6f},
                                  "#B82020"));
            // Side guard, landing legs.
            p.detail.push_back(Box({sx * (hw - 0.08f), 0.8f, -1.0f}, {0.04f, 0.3f, 6.0f}, kGreyTrim));
            p.detail.push_back(Box({sx * (hw - 0.35f), 0.75f, 2.6f}, {0.12f, 1.1f, 0.12f}, kGreyTrim));
            Wheel(p, sx, hw - 0.05f, hl - 1.1f, 0.52f, 0.32f, hw, false, 12);
            Wheel(p, sx, hw - 0.05f, cabBack - 2.2f, 0.52f, 0.42f, hw, false, 12);
            Wheel(p, sx, hw - 0.05f, cabBack - 3.35f, 0.52f, 0.42f, hw, false, 12);
            Wheel(p, sx, hw - 0.02f, -hl + 2.6f, 0.52f, 0.42f, hw, false, 12);
            Wheel(p, sx, hw - 0.02f, -hl + 1.45f, 0.52f, 0.42f, hw, false, 12);
        }
        p.detail.push_back(Box({0, trBottom - 0.12f, -3.0f}, {1.2f, 0.24f, 9.5f}, "#26272A"));
        BoxEnds(p, i, hw, hl, clearance, 0.95f, 1.1f, -hl);
        for (float sx : {-1.0f, 1.0f})
            p.lamps.push_back(Lens(sx * (hw - 0.1f), trTop - 0.08f, -hl, 0.12f, 0.06f, kSignalLamp));
        for (int k = -2; k <= 2; ++k) p.lamps.push_back(Box({0.3f * float(k), cabRoof + 0.62f, cabFront - 0.45f}, {0.12f, 0.05f, 0.05f}, kSignalLamp));
        i.halfWidth = hw;
        i.frontLength = hl;
        i.height = trTop;
        i.hornType = 2;
        i.throttlePower = 8;
    };
    return cars;
}

// ---- the template ------------------------------------------------------------------------------

Json Renderer(const std::string& meshAddress, Json material) {
    return {{"type", "MeshRenderer"}, {"mesh", meshAddress}, {"material", std::move(material)}};
}

// Soft patches on the road: the same plane a few times, smaller each time, so the middle adds up.
Json Patch(float width, float length, std::string_view color, int layers) {
    std::vector<Json> parts;
    for (int i = 0; i < layers; ++i) {
        float k = 1.0f - 0.5f * float(i) / float(std::max(layers - 1, 1));
        Json plane = {{"shape", "plane"}, {"position", {0, 0.003f * float(i), 0}}, {"size", {width * k, 0, length * k}}, {"color", color}};
        parts.push_back(plane);
    }
    return Mesh(std::move(parts));
}

// A round pool of light, stacked like the patches; its node stretches it along the road.
Json Pool(float diameter, std::string_view color, int layers) {
    std::vector<Json> parts;
    for (int i = 0; i < layers; ++i) {
        float k = 1.0f - 0.65f * float(i) / float(std::max(layers - 1, 1));
        parts.push_back(Cylinder({0, 0.003f * float(i), 0}, diameter * 0.5f * k, 0.0f, color, "y", 16));
    }
    return Mesh(std::move(parts));
}

Json LightNode(const std::string& name, V3 at, const char* color, float scale, float brightness) {
    Json node = Node(name, at);
    Json flare = Node("flare");
    AddComponent(flare, {{"type", "LensFlare"},
                         {"color", color},
                         {"brightness", brightness},
                         {"scale", scale},
                         {"referenceDistance", 10},
                         {"depthOffset", 0.4f}});
    AddComponent(flare, {{"type", "CarLight"}});
    AddChild(node, flare);
    return node;
}

Json CarTemplate(const std::string& name, const Parts& p, const CarInfo& info, const Context& ctx) {
    const std::string meshDir = "meshes/cars/" + name;
    WriteJson(ctx.out / (meshDir + "_body.mesh"), Mesh(p.paint));
    WriteJson(ctx.out / (meshDir + "_detail.mesh"), Mesh(p.detail));
    WriteJson(ctx.out / (meshDir + "_lamps.mesh"), Mesh(p.lamps));

    Json root = Node(name);
    root["tag"] = "TrafficCar";
    root["layer"] = 6;
    AddComponent(root, {{"type", "AICar"},
                        {"carMr", "body"},
                        {"hornType", info.hornType},
                        {"halfWidth", info.halfWidth},
                        {"frontLength", info.frontLength},
                        {"throttlePower", info.throttlePower}});
    AddComponent(root, {{"type", "AudioSource"},
                        {"playOnAwake", false},
                        {"loop", true},
                        {"spatialBlend", 1},
                        {"volume", 0.8f},
                        {"minDistance", 4},
                        {"maxDistance", 80}});
    AddComponent(root, {{"type", "BoxCollider"},
                        {"size", {info.halfWidth * 2, info.height, info.frontLength * 2}},
                        {"center", {0, info.height * 0.5f, 0}}});
    AddComponent(root, {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}});

    Json body = Node("body");
    AddComponent(body, Renderer(meshDir + "_body", "Lit"));
    AddChild(root, body);
    Json detail = Node("detail");
    AddComponent(detail, Renderer(meshDir + "_detail", "Lit"));
    AddChild(root, detail);
    Json lamps = Node("lamps");
    AddComponent(lamps, Renderer(meshDir + "_lamps", "Unlit"));
    AddChild(root, lamps);

    const LampSpots& l = info.lamps;
    AddChild(root, LightNode("backlightLeftObj", l.back[0], "#FF2A1C", 100, 1.1f));
    AddChild(root, LightNode("backlightRightObj", l.back[1], "#FF2A1C", 100, 1.1f));
    AddChild(root, LightNode("shortlightLeftObj", l.head[0], "#FFF4DC", 140, 1.2f));
    AddChild(root, LightNode("shortlightRightObj", l.head[1], "#FFF4DC", 140, 1.2f));
    AddChild(root, LightNode("signalLeftObj", l.signal[0], "#FFA01E", 80, 1.2f));
    AddChild(root, LightNode("signalRightObj", l.signal[1], "#FFA01E", 80, 1.2f));

    Json glow = Node("tr_light_ground", {0, 0.03f, l.glowZ});
    constexpr float kGlowLength = 10.0f;
    glow["transform"]["scale"] = {1, 1, kGlowLength / l.glowWidth};
    AddComponent(glow, {{"type", "MeshRenderer"},
                        {"mesh", Pool(l.glowWidth, "#0B0A08", 5)},
                        {"material", {{"shader", "Unlit"},
                                      {"blend", "additive"},
                                      {"zWrite", false},
                                      {"queue", 3000},
                                      {"cull", "back"},
                                      {"properties", {{"_UseFog", 0}}}}}});
    AddChild(root, glow);
    Json shadow = Node("shadow", {0, 0.02f, -0.15f});
    AddComponent(shadow, {{"type", "MeshRenderer"},
                          {"mesh", Patch(info.halfWidth * 2 + 0.5f, info.frontLength * 2 + 0.6f, "#0000003C", 3)},
                          {"material", {{"shader", "Unlit"}, {"blend", "alpha"}, {"zWrite", false}, {"queue", 2999}, {"cull", "off"}}}});
    AddChild(root, shadow);
    return root;
}

}  // namespace

void WriteCars(const Context& ctx) {
    const Json table = ReadJson(ctx.config / "ExcelData" / "TrafficCarExcelData.json");
    if (!table.is_array()) {
        std::fprintf(stderr, "models: TrafficCarExcelData.json: expected a list of rows\n");
        std::exit(1);
    }
    const auto catalogue = Catalogue();
    // Every row is checked before anything is written.
    std::vector<std::pair<std::string, const Builder*>> cars;
    for (size_t row = 0; row < table.size(); ++row) {
        const Json& r = table[row];
        auto it = r.is_object() ? r.find("namer") : r.end();
        if (!r.is_object() || it == r.end() || !it->is_string()) {
            std::fprintf(stderr, "models: TrafficCarExcelData.json: row %zu: no \"namer\"\n", row);
            std::exit(1);
        }
        const std::string& name = it->get_ref<const std::string&>();
        auto car = catalogue.find(name);
        if (car == catalogue.end()) {
            std::fprintf(stderr, "models: TrafficCarExcelData.json: row %zu: no model for car '%s'\n", row, name.c_str());
            std::exit(1);
        }
        cars.emplace_back(name, &car->second);
    }
    for (const auto& [name, build] : cars) {
        Parts parts;
        CarInfo info;
        (*build)(parts, info);
        WriteJson(ctx.out / "prefabs" / (name + ".json"), CarTemplate(name, parts, info, ctx));
    }
}

}  // namespace models
