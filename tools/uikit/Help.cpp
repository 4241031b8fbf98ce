/*
 * Draws six 640 by 360 help pictures and writes each as a PNG with a JSON beside it. Every page
 * function starts from a fresh Road, adds figures at lane centres given by LaneY, and returns the
 * finished Image. Figures are stacks of opaque and translucent shapes, so the order of calls
 * within a page decides what covers what. DrawHelp walks a table of names and page functions and
 * stops at the first PNG it can't write.
 */
#include "tools/uikit/Help.h"

#include "tools/uikit/Image.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>

namespace uikit {

namespace {

constexpr int kW = 640, kH = 360;
// Four lanes of 64 px between the shoulders.
constexpr float kRoadTop = 52, kLane = 64;
constexpr Rgba kGrass{0.55f, 0.75f, 0.45f, 1}, kAsphalt{0.33f, 0.35f, 0.4f, 1}, kShoulder{0.42f, 0.44f, 0.49f, 1};
constexpr Rgba kMark{0.96f, 0.96f, 0.96f, 1}, kRed{0.945f, 0.169f, 0.188f, 1}, kWhite{1, 1, 1, 1};
constexpr Rgba kDark{0.11f, 0.13f, 0.19f, 1}, kYellow{1, 0.78f, 0.16f, 1}, kBlue{0.12f, 0.64f, 1, 1};
constexpr Rgba kBeam{1, 0.95f, 0.55f, 0.55f}, kPolice{0.15f, 0.22f, 0.45f, 1};

// Lanes count from 0 at the top, and the result is the lane's centre: 84, 148, 212 and 276 for
// lanes 0 to 3.
float LaneY(int lane) { return kRoadTop + kLane * (float(lane) + 0.5f); }

// The returned function holds copies of the arguments, so it stays usable after this call ends.
// Line and Disc work the same way.
std::function<float(float, float)> Box(float cx, float cy, float hw, float hh, float r) {
    return [=](float x, float y) { return Cover(RoundedBox(x, y, cx, cy, hw, hh, r)); };
}
std::function<float(float, float)> Line(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) { return Cover(Capsule(x, y, ax, ay, bx, by, r)); };
}
std::function<float(float, float)> Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return Cover(std::hypot(x - cx, y - cy) - r); };
}

Image Road() {
    Image img(kW, kH);
    img.Paint([](float, float) { return 1.0f; }, kGrass);
    // Shoulder first, then asphalt 10 px narrower on both sides, which leaves the shoulder strips.
    // The half-width is the whole picture width, so the boxes overrun the sides and no smoothed
    // end shows there.
    img.Paint(Box(kW * 0.5f, kRoadTop + 2 * kLane, kW, 2 * kLane + 10, 0), kShoulder);
    img.Paint(Box(kW * 0.5f, kRoadTop + 2 * kLane, kW, 2 * kLane, 0), kAsphalt);
    for (int k = 1; k < 4; ++k) {
        const float y = kRoadTop + kLane * float(k);
        // Dashes of 28 px with gaps of 20, along the three inner lane borders at y 116, 180 and
        // 244.
        img.Paint([=](float x, float py) { return std::fmod(x, 48.0f) < 28 ? Cover(std::fabs(py - y) - 2) : 0.0f; }, kMark);
    }
    return img;
}

// Top-down motorbike with its rider, facing +x.
void Bike(Image& img, float cx, float cy) {
    img.Paint(Line(cx - 26, cy, cx + 26, cy, 7), kDark);
    img.Paint(Box(cx + 2, cy, 14, 9, 6), kRed);
    img.Paint(Disc(cx - 4, cy, 8), kWhite);
    img.Paint(Line(cx + 16, cy - 12, cx + 16, cy + 12, 2.5f), kDark);
}

// Top-down car facing +x; a police car carries a light bar.
void Car(Image& img, float cx, float cy, Rgba paint, bool police) {
    // The shadow sits 3 px lower and is painted first, so the body leaves only a thin strip of it
    // visible.
    img.Paint(Box(cx, cy + 3, 42, 24, 10), Rgba{0, 0, 0, 0.25f});
    img.Paint(Box(cx, cy, 42, 23, 10), paint);
    img.Paint(Box(cx + 10, cy, 10, 18, 4), Rgba{0.7f, 0.86f, 1, 1});
    img.Paint(Box(cx - 18, cy, 6, 17, 3), Rgba{0.7f, 0.86f, 1, 1});
    if (police) {
        img.Paint(Box(cx - 3, cy - 9, 4, 8, 2), kRed);
        img.Paint(Box(cx - 3, cy + 9, 4, 8, 2), kBlue);
    }
}

// A striped barrier across one lane.
void Barrier(Image& img, float cx, int lane) {
    const float cy = LaneY(lane);
    // The barrier is 56 px tall in a 64 px lane, leaving 4 px free at both ends. Its three red
    // stripes are 10 px tall and 18 px apart.
    img.Paint(Box(cx, cy, 9, kLane * 0.5f - 4, 3), kWhite);
    for (int i = 0; i < 3; ++i) img.Paint(Box(cx, cy - 18 + 18.0f * float(i), 9, 5, 0), kRed);
}

// The shaft runs from a to b and two barbs lead back from b. (ux, uy) is the direction and (px,
// py) is perpendicular to it. For an arrow from (0, 0) to (100, 0) the barbs end at (78, 16) and
// (78, -16).
void Arrow(Image& img, float ax, float ay, float bx, float by) {
    img.Paint(Line(ax, ay, bx, by, 6), kYellow);
    const float len = std::max(std::hypot(bx - ax, by - ay), 1.0f), ux = (bx - ax) / len, uy = (by - ay) / len;
    const float px = -uy, py = ux, back = 22, wide = 16;
    img.Paint(Line(bx, by, bx - ux * back + px * wide, by - uy * back + py * wide, 6), kYellow);
    img.Paint(Line(bx, by, bx - ux * back - px * wide, by - uy * back - py * wide, 6), kYellow);
}

// A roadside warning sign: a red-rimmed triangle with a bar and a dot.
void WarningSign(Image& img, float cx, float cy) {
    auto tri = [=](float grow) {
        return [=](float x, float y) {
            const float h = 28 + grow, dx = std::fabs(x - cx), top = cy - h * 0.6f, bottom = cy + h * 0.4f;
            // The largest of the distances to the base, the apex level and the sloping sides, so a
            // point is inside only if it is inside all three. The sides open by 1 px for every
            // 1.15 px below the apex. The red triangle is 38 px tall and the white one 22, and the
            // difference leaves the rim.
            const float d = std::max({y - bottom, top - y + 0.0f, (dx * 1.15f) - (y - top)});
            return Cover(d);
        };
    };
    img.Paint(tri(10), kRed);
    img.Paint(tri(-6), kWhite);
    img.Paint(Line(cx, cy - 7, cx, cy + 3, 2.5f), kDark);
    img.Paint(Disc(cx, cy + 9, 2.5f), kDark);
}

// The helicopter seen from above and the light it throws on the road.
void Helicopter(Image& img, float cx, float cy, float beamY) {
    // Dividing x by 1.6 stretches a circle of radius 40 into an ellipse 128 px wide and 80 tall.
    // The light is painted before the helicopter so the machine stays on top, and its partial
    // alpha lets the road show through.
    img.Paint([=](float x, float y) { return Cover(std::hypot((x - cx) / 1.6f, y - beamY) - 40); }, kBeam);
    img.Paint(Line(cx - 70, cy, cx - 10, cy, 6), kPolice);
    img.Paint(Line(cx - 74, cy - 14, cx - 74, cy + 14, 3), kPolice);
    img.Paint([=](float x, float y) { return Cover(std::hypot((x - cx - 6) / 1.5f, y - cy) - 18); }, kPolice);
    img.Paint(Disc(cx + 18, cy, 8), Rgba{0.7f, 0.86f, 1, 1});
    img.Paint(Disc(cx + 4, cy, 56), Rgba{0.9f, 0.92f, 0.96f, 0.28f});
    img.Paint(Line(cx - 48, cy - 36, cx + 56, cy + 36, 2.5f), kDark);
    img.Paint(Line(cx - 48, cy + 36, cx + 56, cy - 36, 2.5f), kDark);
}

void Coin(Image& img, float cx, float cy) {
    img.Paint(Disc(cx, cy, 20), Rgba{0.85f, 0.6f, 0.05f, 1});
    img.Paint(Disc(cx, cy - 1, 18), kYellow);
    img.Paint(Line(cx, cy - 9, cx, cy + 8, 3), Rgba{0.85f, 0.6f, 0.05f, 1});
}

Image BlockPage1() {
    Image img = Road();
    // Lanes 0 to 2 are closed and lane 3, the lowest, stays open. The bike below is in lane 1,
    // heading for a barrier.
    for (int lane = 0; lane < 3; ++lane) Barrier(img, 500, lane);
    Car(img, 560, LaneY(1), kPolice, true);
    Bike(img, 150, LaneY(1));
    return img;
}

Image BlockPage2() {
    Image img = Road();
    for (int lane = 0; lane < 3; ++lane) Barrier(img, 540, lane);
    WarningSign(img, 300, 25);
    Bike(img, 120, LaneY(1));
    Arrow(img, 170, LaneY(1), 330, LaneY(3));
    // The path is made of three overlapping pieces: a diagonal into lane 3, this straight join,
    // and a last arrow that passes the barriers at x 540. The same opaque yellow hides the
    // overlaps.
    img.Paint(Line(330, LaneY(3), 470, LaneY(3), 6), kYellow);
    Arrow(img, 430, LaneY(3), 600, LaneY(3));
    return img;
}

Image PlanePage1() {
    Image img = Road();
    // The bike is painted before the helicopter, so the light at the same spot falls over it. The
    // second page paints the bike afterwards, two lanes below the centre of the light.
    Bike(img, 330, LaneY(2));
    Helicopter(img, 330, 110, LaneY(2));
    return img;
}

Image PlanePage2() {
    Image img = Road();
    Helicopter(img, 260, 110, LaneY(1));
    Bike(img, 470, LaneY(3));
    Arrow(img, 300, LaneY(2) + 12, 430, LaneY(3));
    return img;
}

Image PolicePage1() {
    Image img = Road();
    Car(img, 180, LaneY(2), kPolice, true);
    Bike(img, 330, LaneY(2));
    // Three short strokes centred on the lane, at y 198, 212 and 226.
    for (int i = 0; i < 3; ++i) img.Paint(Line(380, LaneY(2) - 14 + 14.0f * float(i), 430, LaneY(2) - 14 + 14.0f * float(i), 2), kWhite);
    return img;
}

Image PolicePage2() {
    Image img = Road();
    // The car's nose is at x 132 and the bike's tail at about 487, so the yellow measure from 150
    // to 490 spans roughly the space between them. It is drawn in lane 0 to stay clear of both.
    Car(img, 90, LaneY(2), kPolice, true);
    Bike(img, 520, LaneY(2));
    // The gap to open, marked end to end.
    img.Paint(Line(150, LaneY(0), 490, LaneY(0), 4), kYellow);
    img.Paint(Line(150, LaneY(0) - 14, 150, LaneY(0) + 14, 4), kYellow);
    img.Paint(Line(490, LaneY(0) - 14, 490, LaneY(0) + 14, 4), kYellow);
    Coin(img, 520, LaneY(3) + 6);
    return img;
}

}  // namespace

// The folder must exist already, because nothing here creates it; main does so before calling. A
// new page needs its function and one entry in this table, and the printed count follows by
// itself.
bool DrawHelp(const std::filesystem::path& dir) {
    const std::pair<const char*, Image (*)()> pictures[] = {
        {"help_block_1", BlockPage1}, {"help_block_2", BlockPage2},   {"help_plane_1", PlanePage1},
        {"help_plane_2", PlanePage2}, {"help_police_1", PolicePage1}, {"help_police_2", PolicePage2},
    };
    for (const auto& [name, draw] : pictures) {
        const Image img = draw();
        const std::filesystem::path png = dir / (std::string(name) + ".png");
        if (!img.WritePng(png)) {
            fmt::print(stderr, "uikit: cannot write {}\n", png.string());
            return false;
        }
        nlohmann::ordered_json meta;
        meta["width"] = img.Width();
        meta["height"] = img.Height();
        meta["border"] = {0, 0, 0, 0};
        meta["pivot"] = {0.5, 0.5};
        std::ofstream(dir / (std::string(name) + ".json")) << meta.dump(2) << "\n";
    }
    fmt::print("uikit: {} help pictures\n", std::size(pictures));
    return true;
}

}  // namespace uikit
