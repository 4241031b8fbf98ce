/*
 * Turns the motorbike and decal tables into pictures: side views packed into a four-column atlas,
 * white decal textures, and three images for picking a colour. DrawGarage reads and checks both
 * tables first, reducing them to a list of bikes and a list of decal addresses, and only then
 * draws. The pictures are built by stacking shapes on an Image, so the order of the paint calls
 * decides what covers what. A bad row or a failed PNG write ends the run with false, and files
 * written before a failed write stay on disk.
 */
#include "tools/uikit/Garage.h"

#include "tools/uikit/Image.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace uikit {

namespace {

// Size of one atlas cell in pixels, and cells per row. Bike places its parts at fixed x positions
// chosen for a cell 320 wide, so a change of kCellW needs those positions changed too.
constexpr int kCellW = 320, kCellH = 200, kColumns = 4;
constexpr Rgba kTyre{0.1f, 0.1f, 0.12f, 1}, kRim{0.62f, 0.64f, 0.68f, 1}, kDark{0.16f, 0.17f, 0.2f, 1};
constexpr Rgba kChrome{0.8f, 0.82f, 0.86f, 1}, kLamp{1, 0.93f, 0.62f, 1}, kGlass{0.7f, 0.86f, 1, 0.6f};

// Accepts exactly seven characters: "#FF8000" gives r 1, g 128/255 (about 0.5), b 0 and alpha 1.
// The size test comes first, so text[0] is read only when it exists, and a throw from stoul
// becomes a plain false. On failure out keeps its old value.
bool ParseHex(const std::string& text, Rgba& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    try {
        const unsigned long v = std::stoul(text.substr(1), nullptr, 16);
        out = {float((v >> 16) & 255) / 255, float((v >> 8) & 255) / 255, float(v & 255) / 255, 1};
        return true;
    } catch (...) {
        return false;
    }
}

// Scales the colour but not the alpha. A factor above 1 can push a channel past 1, which WritePng
// clamps when the picture is saved.
Rgba Shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A side view facing right; higher tiers get bigger wheels, a fairing and a screen.
Image Bike(Rgba paint, int tier) {
    Image img(kCellW, kCellH);
    // The wheel radius grows with the tier while the ground stays put: tier 1 has radius 36 and
    // its axle at y 150, tier 5 has radius 44 and its axle at y 142, and both wheels touch y 186.
    // The other parts are placed relative to wy, so they rise with the axle.
    const float wr = 34.0f + 2.0f * float(tier);
    const float rx = 78, fx = 244, wy = kCellH - 14 - wr;
    auto circle = [](float cx, float cy, float r) { return [=](float x, float y) { return Cover(std::hypot(x - cx, y - cy) - r); }; };
    auto capsule = [](float ax, float ay, float bx, float by, float r) {
        return [=](float x, float y) { return Cover(Capsule(x, y, ax, ay, bx, by, r)); };
    };
    auto box = [](float cx, float cy, float hw, float hh, float r) {
        return [=](float x, float y) { return Cover(RoundedBox(x, y, cx, cy, hw, hh, r)); };
    };
    // Exhaust and swing arm behind everything.
    img.Paint(capsule(rx - 10, wy - 6, 150, wy - 18, 7), kChrome);
    img.Paint(capsule(rx, wy, 150, wy - 30, 6), kDark);
    // Each wheel is four discs painted from large to small, so only rings of the earlier ones stay
    // visible: 9 px of tyre, then 5 px of rim. Painting them in another order would hide the
    // smaller ones.
    for (float cx : {rx, fx}) {
        img.Paint(circle(cx, wy, wr), kTyre);
        img.Paint(circle(cx, wy, wr - 9), kRim);
        img.Paint(circle(cx, wy, wr - 14), kDark);
        img.Paint(circle(cx, wy, 6), kChrome);
    }
    // Fork and handlebar.
    img.Paint(capsule(fx, wy, 222, wy - 92, 5), kChrome);
    img.Paint(capsule(214, wy - 96, 232, wy - 104, 4), kDark);
    // Engine block, body and tank in the bike's colour.
    img.Paint(box(150, wy - 22, 34, 20, 8), kDark);
    img.Paint(capsule(104, wy - 52, 214, wy - 64, 16), paint);
    img.Paint(box(168, wy - 74, 34, 16, 14), Shade(paint, 1.08f));
    img.Paint(capsule(96, wy - 68, 138, wy - 72, 8), kDark);
    // Tiers add up: tier 3 gains the fairing, while tiers 4 and 5 have both fairing and screen.
    // The screen's colour is translucent, so it has to come after the parts that show through it.
    if (tier >= 3) img.Paint(capsule(196, wy - 46, 236, wy - 84, 18), Shade(paint, 0.9f));
    if (tier >= 4) img.Paint(capsule(220, wy - 100, 236, wy - 116, 6), kGlass);
    img.Paint(circle(240, wy - 80, 8), kLamp);
    // A stripe so two bikes of near colours still read apart.
    img.Paint(capsule(116, wy - 56, 200, wy - 64, 3), Rgba{1, 1, 1, 0.85f});
    return img;
}

// White patterns, tinted by the bike's paint where they are laid on.
Image Decal(const std::string& pattern) {
    constexpr int s = 128;
    Image img(s, s);
    constexpr Rgba w{1, 1, 1, 1};
    // Three vertical bars centred on x 32, 64 and 96, each 14 px wide. Only x matters, so they run
    // the full height.
    if (pattern == "stripes") {
        for (int i = 0; i < 3; ++i) img.Paint([=](float x, float) { return Cover(std::fabs(x - 32 - 32.0f * i) - 7); }, w);
    } else if (pattern == "stars" || pattern == "dots") {
        for (int i = 0; i < 9; ++i) {
            // A 3 by 3 grid with centres at 22, 64 and 106. For i = 5 the column is 2 and the row
            // is 1, which puts the shape at (106, 64).
            const float cx = 22 + 42.0f * (i % 3), cy = 22 + 42.0f * (i / 3), r = pattern == "dots" ? 10 : 14;
            img.Paint([=](float x, float y) {
                // A dot keeps a constant radius. A star varies it with the angle: the cosine
                // repeats five times per turn and moves k between 0.2 and 1, so the outline swings
                // between 2.8 and 14 px and forms five points.
                const float a = std::atan2(y - cy, x - cx), k = pattern == "dots" ? 1.0f : 0.6f + 0.4f * std::cos(5 * a);
                return Cover(std::hypot(x - cx, y - cy) - r * k);
            }, w);
        }
    } else if (pattern == "checker") {
        // Squares of 32 px with hard edges, which need no smoothing because they fall on pixel
        // borders. Pixel (40, 10) lies in column 1, row 0, an odd sum, so it is painted; the
        // top-left square stays clear.
        img.Paint([](float x, float y) { return ((int(x) / 32 + int(y) / 32) % 2) ? 1.0f : 0.0f; }, w);
    } else if (pattern == "lightning") {
        // Taking the largest of the three coverages joins the strokes into one shape, so the soft
        // edges where they meet are composited once instead of building up.
        img.Paint([](float x, float y) {
            return std::max({Cover(Capsule(x, y, 80, 8, 44, 64, 7)), Cover(Capsule(x, y, 44, 64, 84, 64, 7)),
                             Cover(Capsule(x, y, 84, 64, 48, 120, 7))});
        }, w);
    } else if (pattern == "flames") {
        for (int i = 0; i < 4; ++i)
            img.Paint([=](float x, float y) {
                // Four wavy tongues, alternately 90 and 76 px long, starting at the left edge.
                const float cy = 24 + 26.0f * i, len = 90 - 14.0f * (i % 2);
                // t runs from 0 at the root to 1 at the tip and narrows the half-thickness from 11
                // px to 0. The final x < len factor is still needed: past the tip t stays at 1,
                // and a shape of zero thickness would leave a faint line reaching the right edge.
                const float t = std::clamp(x / len, 0.0f, 1.0f);
                return Cover(std::fabs(y - cy - 6 * std::sin(t * 6)) - 11 * (1 - t)) * (x < len ? 1.0f : 0.0f);
            }, w);
    } else if (pattern == "tribal") {
        img.Paint([](float x, float y) {
            // A ring from radius 34 to 46, cut into arcs by angle: 0.8 of each 1.2 radians is
            // kept. Adding 7 makes the angle positive, because fmod of a negative angle is
            // negative and would always pass the < 0.8 test.
            const float d = std::fabs(std::hypot(x - 64, y - 64) - 40) - 6;
            return Cover(d) * (std::fmod(std::atan2(y - 64, x - 64) + 7, 1.2f) < 0.8f ? 1.0f : 0.0f);
        }, w);
    } else {
        // A pattern name not matched above ends up here as a plain ring from radius 36 to 50, so
        // an unknown name is not an error.
        img.Paint([](float x, float y) { return Cover(std::hypot(x - 64, y - 64) - 50); }, w);
        img.Erase([](float x, float y) { return Cover(std::hypot(x - 64, y - 64) - 36); });
    }
    return img;
}

// The repaint view's colour wheel: hue counter-clockwise from +x, saturation from white at the
// centre to full at the rim, full value, transparent outside. The game reads its pixels back, so
// a pick's colour is what the player sees under the marker.
Image ColourWheel(int size) {
    Image img(size, size);
    // The radius stops one pixel short of the picture's edge to leave room for the smoothed rim.
    // Size must be above 2, since the saturation divides by the radius.
    const float c = float(size) * 0.5f, radius = c - 1.0f;
    img.Shade([=](float px, float py) {
        const float x = px - c, y = c - py;  // y up
        const float d = std::hypot(x, y);
        float hue = std::atan2(y, x) * 180.0f / 3.14159265f;
        if (hue < 0) hue += 360;
        const float sat = std::clamp(d / radius, 0.0f, 1.0f);
        // h6 counts sixths of the wheel and f is the position within one. Straight left of the
        // centre the hue is 180, so h6 is 3, f is 0 and case 3 gives cyan (0, 1, 1); halfway out,
        // saturation 0.5 lightens it to (0.5, 1, 1).
        const float h6 = hue / 60.0f, f = h6 - std::floor(h6);
        float r = 1, g = 0, b = 1 - f;
        // The remainder folds a hue that rounds up to 360 back onto red. The last sixth, magenta
        // to red, uses the values set just above and so falls to default.
        switch (int(h6) % 6) {
            case 0: r = 1, g = f, b = 0; break;
            case 1: r = 1 - f, g = 1, b = 0; break;
            case 2: r = 0, g = 1, b = f; break;
            case 3: r = 0, g = 1 - f, b = 1; break;
            case 4: r = f, g = 0, b = 1; break;
            default: break;
        }
        return Rgba{1 - sat + sat * r, 1 - sat + sat * g, 1 - sat + sat * b, Cover(d - radius)};
    });
    return img;
}

// The pick marker: a white ring with a dark edge, readable on any hue.
Image WheelMarker(int size) {
    Image img(size, size);
    const float c = float(size) * 0.5f;
    img.Paint([=](float x, float y) { return Cover(std::hypot(x - c, y - c) - (c - 2)); }, Rgba{0.11f, 0.13f, 0.19f, 1});
    img.Paint([=](float x, float y) { return Cover(std::hypot(x - c, y - c) - (c - 6)); }, Rgba{1, 1, 1, 1});
    // The hole has to be cut before the inner dark ring is painted, or it would remove part of
    // that ring. At size 64 the bands are: clear to 13.5, dark to 16.5, white to 26, dark to 30.
    // These offsets are fixed pixels, so the centre stays open only for sizes above 37.
    img.Erase([=](float x, float y) { return Cover(std::hypot(x - c, y - c) - (c - 16)); });
    img.Paint([=](float x, float y) { return Cover(std::fabs(std::hypot(x - c, y - c) - (c - 17)) - 1.5f); }, Rgba{0.11f, 0.13f, 0.19f, 1});
    return img;
}

// The swatch of the picked colour: a white disc, tinted by the game.
Image Swatch(int size) {
    Image img(size, size);
    const float c = float(size) * 0.5f;
    img.Paint([=](float x, float y) { return Cover(std::hypot(x - c, y - c) - (c - 1)); }, Rgba{1, 1, 1, 1});
    return img;
}

// Writes the picture and its sprite JSON at outRoot plus address, where the address may contain
// folders, as in "ui/color_wheel". A folder that can't be created doesn't throw; it shows up as
// the failed PNG write and is reported there. The zero border means the sprite is not sliced.
bool WritePicture(const std::filesystem::path& outRoot, const std::string& address, const Image& img) {
    const std::filesystem::path png = outRoot / (address + ".png");
    std::error_code ec;
    std::filesystem::create_directories(png.parent_path(), ec);
    if (!img.WritePng(png)) {
        fmt::print(stderr, "uikit: cannot write {}\n", png.string());
        return false;
    }
    nlohmann::ordered_json meta;
    meta["width"] = img.Width();
    meta["height"] = img.Height();
    meta["border"] = {0, 0, 0, 0};
    meta["pivot"] = {0.5, 0.5};
    std::ofstream(outRoot / (address + ".json")) << meta.dump(2) << "\n";
    return true;
}

}  // namespace

namespace {

// One checked row of the motorbike table, holding only what drawing needs.
struct BikeSpec {
    std::string name;
    Rgba paint;
    int tier = 1;
};

// Parsing runs with exceptions off, so broken JSON comes back as a discarded value and is reported
// like a wrong top-level type. An empty array passes here; DrawGarage decides whether that is
// acceptable.
bool ReadTable(const std::filesystem::path& file, nlohmann::json& rows) {
    std::ifstream in(file);
    if (!in) {
        fmt::print(stderr, "uikit: cannot read the table {}\n", file.string());
        return false;
    }
    rows = nlohmann::json::parse(in, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        fmt::print(stderr, "uikit: {} is not a JSON array of rows\n", file.string());
        return false;
    }
    return true;
}

// Returns false so that a caller can report and leave in one statement. Row is the position in the
// array, counted from 0.
bool Fail(const std::filesystem::path& file, size_t row, const char* key, const char* expected) {
    fmt::print(stderr, "uikit: {}: [{}].{}: expected {}\n", file.string(), row, key, expected);
    return false;
}

// A missing key yields a shared null value, so the caller's type check rejects missing and
// mistyped cells with the same message. The reference points into row otherwise, and is valid only
// while row lives.
const nlohmann::json& Cell(const nlohmann::json& row, const char* key) {
    static const nlohmann::json none;
    auto it = row.find(key);
    return it == row.end() ? none : *it;
}

// Addresses stay inside the generated assets.
bool SafeAddress(const std::string& a) {
    // Refuses an empty address, a leading slash, a backslash and two dots in a row wherever they
    // stand, so "a..b" is refused as well as "../a". Folders written with forward slashes pass.
    return !a.empty() && a.front() != '/' && a.find("..") == std::string::npos && a.find('\\') == std::string::npos;
}

}  // namespace

// The two tables are checked completely before the output folder is touched. Writing then goes
// atlas, decals, colour images, and stops at the first PNG that fails.
bool DrawGarage(const std::filesystem::path& motosFile, const std::filesystem::path& decalsFile,
                const std::filesystem::path& outRoot) {
    nlohmann::json motos, decals;
    if (!ReadTable(motosFile, motos) || !ReadTable(decalsFile, decals)) return false;
    // Everything is checked before anything is drawn.
    std::vector<BikeSpec> bikes;
    for (size_t i = 0; i < motos.size(); ++i) {
        const nlohmann::json& row = motos[i];
        if (!row.is_object()) return Fail(motosFile, i, "row", "an object");
        BikeSpec bike;
        const nlohmann::json& name = Cell(row, "template_2");
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) return Fail(motosFile, i, "template_2", "text");
        bike.name = name.get<std::string>();
        const nlohmann::json& colour = Cell(row, "defaultColor");
        if (!colour.is_string() || !ParseHex(colour.get<std::string>(), bike.paint))
            return Fail(motosFile, i, "defaultColor", "a colour \"#RRGGBB\"");
        const nlohmann::json& tier = Cell(row, "tier");
        // The range is tested on the 64-bit value before it is narrowed to int, so 4294967297 is
        // refused instead of turning into tier 1.
        if (!tier.is_number_integer() || tier.get<int64_t>() < 1 || tier.get<int64_t>() > 5)
            return Fail(motosFile, i, "tier", "a whole number 1 to 5");
        bike.tier = int(tier.get<int64_t>());
        bikes.push_back(std::move(bike));
    }
    // Without bikes the atlas would have no rows and no height. An empty decal table is accepted
    // and simply writes no decals.
    if (bikes.empty()) {
        fmt::print(stderr, "uikit: {}: no motorbike rows\n", motosFile.string());
        return false;
    }
    std::vector<std::string> decalImages;
    for (size_t i = 0; i < decals.size(); ++i) {
        // A row that is not an object becomes a null value and fails the same check as a missing
        // "img". Both arms of the choice produce a value, and binding it to the const reference
        // keeps that temporary alive for the rest of the loop body.
        const nlohmann::json& img = decals[i].is_object() ? Cell(decals[i], "img") : nlohmann::json();
        if (!img.is_string() || !SafeAddress(img.get<std::string>()))
            return Fail(decalsFile, i, "img", "an asset address inside the assets");
        decalImages.push_back(img.get<std::string>());
    }

    // Rounds up to whole rows: 9 bikes give (9 + 3) / 4 = 3 rows, hence an atlas of 1280 by 600
    // with three empty cells.
    const int rows = int((bikes.size() + kColumns - 1) / kColumns);
    Image atlas(kColumns * kCellW, rows * kCellH);
    nlohmann::ordered_json meta;
    meta["texture"] = "MotoAtlas.png";
    meta["sprites"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < bikes.size(); ++i) {
        // Cells fill left to right, then downwards: bike 5 goes to column 1, row 1, at (320, 200).
        // The rect below repeats these numbers, measured from the atlas's top-left corner.
        const int x = int(i % kColumns) * kCellW, y = int(i / kColumns) * kCellH;
        atlas.Blit(Bike(bikes[i].paint, bikes[i].tier), x, y);
        meta["sprites"].push_back({{"name", bikes[i].name}, {"rect", {x, y, kCellW, kCellH}}, {"pivot", {0.5, 0.5}}});
    }
    std::error_code ec;
    std::filesystem::create_directories(outRoot / "atlas", ec);
    if (!atlas.WritePng(outRoot / "atlas" / "MotoAtlas.png")) {
        fmt::print(stderr, "uikit: cannot write the motorbike atlas under {}\n", outRoot.string());
        return false;
    }
    std::ofstream(outRoot / "atlas" / "MotoAtlas.json") << meta.dump(2) << "\n";
    for (const std::string& address : decalImages) {
        const std::filesystem::path png = outRoot / (address + ".png");
        std::filesystem::create_directories(png.parent_path(), ec);
        const std::string stem = png.stem().string();
        // "decal_stars" draws the pattern "stars"; a file name without the prefix is taken whole.
        // Folders and extension play no part, because only the stem is used.
        const std::string pattern = stem.rfind("decal_", 0) == 0 ? stem.substr(6) : stem;
        if (!Decal(pattern).WritePng(png)) {
            fmt::print(stderr, "uikit: cannot write {}\n", png.string());
            return false;
        }
    }
    if (!WritePicture(outRoot, "ui/color_wheel", ColourWheel(512)) || !WritePicture(outRoot, "ui/wheel_marker", WheelMarker(64)) ||
        !WritePicture(outRoot, "ui/color_swatch", Swatch(128)))
        return false;
    fmt::print("uikit: {} motorbike pictures, {} decals, the colour wheel\n", bikes.size(), decalImages.size());
    return true;
}

}  // namespace uikit
