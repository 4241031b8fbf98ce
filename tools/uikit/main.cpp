// uikit: draws the UI kit's images (white, for tinting) into the generated assets (a build step).
//   uikit --style UiStyle.json --out DIR
// Each image gets a JSON beside it with its 9-slice border (left, bottom, right, top, in pixels)
// and pivot. Corner radii and icons come from the style asset, so the two never disagree.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/uikit/Garage.h"
#include "tools/uikit/IconFont.h"
#include "tools/uikit/Image.h"

namespace {

using uikit::Cover;
using uikit::Image;
using uikit::Rgba;
using uikit::RoundedBox;

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kShadow{0, 0, 0, 0.35f};
constexpr Rgba kLip{0.78f, 0.78f, 0.78f, 1};
constexpr float kEdge = 2;  // pixels of straight edge kept inside each border beyond the curve

struct Border {
    int left = 0, bottom = 0, right = 0, top = 0;
};

struct Kit {
    std::filesystem::path dir;
    std::set<std::string> written;
    bool ok = true;

    void Save(const std::string& name, const Image& image, Border border) {
        const std::filesystem::path png = dir / (name + ".png");
        if (!image.WritePng(png)) {
            fmt::print(stderr, "uikit: cannot write {}\n", png.string());
            ok = false;
            return;
        }
        nlohmann::ordered_json meta;
        meta["width"] = image.Width();
        meta["height"] = image.Height();
        meta["border"] = {border.left, border.bottom, border.right, border.top};
        meta["pivot"] = {0.5, 0.5};
        std::ofstream(dir / (name + ".json")) << meta.dump(2) << "\n";
        written.insert("ui/" + name);
    }
};

// A soft shadow: the shape's distance field blurred by a smooth ramp, dropped downwards.
void PaintShadow(Image& img, float cx, float cy, float hw, float hh, float radius, float blur) {
    const float drop = blur * 0.5f;
    img.Paint(
        [=](float x, float y) {
            const float d = RoundedBox(x, y, cx, cy + drop, hw, hh, radius);
            const float u = std::clamp((d + blur * 0.5f) / (blur * 1.5f), 0.0f, 1.0f);
            return 1 - u * u * (3 - 2 * u);
        },
        kShadow);
}

void Panels(Kit& kit, int radius) {
    const int size = 2 * radius + 16;
    const int inset = radius + static_cast<int>(kEdge);
    {
        Image img(size, size);
        const float half = size * 0.5f;
        img.Paint([&](float x, float y) { return Cover(RoundedBox(x, y, half, half, half, half, static_cast<float>(radius))); }, kWhite);
        kit.Save(fmt::format("panel_r{}", radius), img, {inset, inset, inset, inset});
    }
    const int pad = std::max(8, radius / 2 + 4);
    Image img(size + 2 * pad, size + 2 * pad);
    const float c = (size + 2 * pad) * 0.5f, half = size * 0.5f;
    PaintShadow(img, c, c, half, half, static_cast<float>(radius), static_cast<float>(pad) * 0.8f);
    img.Paint([&](float x, float y) { return Cover(RoundedBox(x, y, c, c, half, half, static_cast<float>(radius))); }, kWhite);
    const int b = inset + pad;
    kit.Save(fmt::format("panel_r{}_shadow", radius), img, {b, b, b, b});
}

// Buttons stand on a lip: a grey band under the face, so a tinted button reads as pressable.
void Buttons(Kit& kit, int radius) {
    const int size = 2 * radius + 16, lip = 6;
    const int inset = radius + static_cast<int>(kEdge);
    auto draw = [&](Image& img, float left, float top) {
        const float half = size * 0.5f;
        const float cx = left + half, cy = top + half;
        img.Paint([&](float x, float y) { return Cover(RoundedBox(x, y, cx, cy + lip, half, half, static_cast<float>(radius))); }, kLip);
        img.Paint([&](float x, float y) { return Cover(RoundedBox(x, y, cx, cy, half, half, static_cast<float>(radius))); }, kWhite);
    };
    {
        Image img(size, size + lip);
        draw(img, 0, 0);
        kit.Save(fmt::format("button_r{}", radius), img, {inset, inset + lip, inset, inset});
    }
    const int pad = std::max(8, radius / 2 + 4);
    Image img(size + 2 * pad, size + lip + 2 * pad);
    const float half = size * 0.5f;
    PaintShadow(img, pad + half, pad + half + lip * 0.5f, half, half + lip * 0.5f, static_cast<float>(radius), static_cast<float>(pad) * 0.8f);
    draw(img, static_cast<float>(pad), static_cast<float>(pad));
    kit.Save(fmt::format("button_r{}_shadow", radius), img, {inset + pad, inset + lip + pad, inset + pad, inset + pad});
}

// A bar with fully round ends; the border keeps the ends whole when it stretches.
void Pill(Kit& kit, const std::string& name, int width, int height, Rgba top, Rgba bottom) {
    Image img(width, height);
    const float r = height * 0.5f;
    auto shape = [&](float x, float y) { return Cover(RoundedBox(x, y, width * 0.5f, r, width * 0.5f, r, r)); };
    img.Paint(shape, bottom);
    if (top.r != bottom.r) {
        // Upper half lighter: a soft sheen for the progress fill.
        img.Paint([&](float x, float y) { return shape(x, y) * std::clamp((r - y) / r + 0.2f, 0.0f, 1.0f); }, top);
    }
    const int end = static_cast<int>(r);
    kit.Save(name, img, {end, end - 1, end, end - 1});
}

void Shapes(Kit& kit) {
    {
        Image img(1, 1);
        img.Paint([](float, float) { return 1.0f; }, kWhite);
        kit.Save("white", img, {});
    }
    {
        Image img(128, 128);
        img.Paint([](float x, float y) { return Cover(std::hypot(x - 64, y - 64) - 63.5f); }, kWhite);
        kit.Save("circle", img, {});
    }
    {
        Image img(4, 256);
        img.Paint([](float, float y) { return 1.0f - y / 256.0f; }, kWhite);
        kit.Save("gradient_v", img, {});
    }
    Pill(kit, "pill", 80, 64, kWhite, kWhite);
    {
        // The track: a pill with a darker inner rim along its top, so it reads as a groove.
        Image img(256, 32);
        auto shape = [](float x, float y) { return Cover(RoundedBox(x, y, 128, 16, 128, 16, 16)); };
        img.Paint(shape, kWhite);
        img.Paint([&](float x, float y) { return shape(x, y) * (1 - Cover(RoundedBox(x, y, 128, 18, 126, 14, 14))); },
                  Rgba{0.7f, 0.7f, 0.7f, 1});
        kit.Save("progress_track", img, {16, 15, 16, 15});
    }
    Pill(kit, "progress_fill", 256, 24, kWhite, Rgba{0.86f, 0.86f, 0.86f, 1});
    Pill(kit, "toggle_track", 112, 56, kWhite, kWhite);
    {
        Image img(80, 80);
        PaintShadow(img, 40, 40, 28, 28, 28, 6);
        img.Paint([](float x, float y) { return Cover(std::hypot(x - 40, y - 40) - 28); }, kWhite);
        kit.Save("toggle_knob", img, {});
    }
}

void Icon(Kit& kit, uikit::IconFont& font, const std::string& name, unsigned glyph, const std::string& style, int size) {
    Image img(size, size);
    const float s = static_cast<float>(size), c = s * 0.5f;
    const bool disc = style == "disc";
    const int box = static_cast<int>(s * (disc ? 0.5f : style == "waves" ? 0.62f : 0.8f));
    const uikit::GlyphMask mask = font.Render(glyph, box);
    if (mask.alpha.empty()) {
        fmt::print(stderr, "uikit: the icon font has no glyph {:x} for \"{}\"\n", glyph, name);
        kit.ok = false;
        return;
    }
    const int left = (size - mask.width) / 2, top = (size - mask.height) / 2;
    if (disc) {
        // A coin: a disc with a rim and the glyph cut out of it.
        img.Paint([&](float x, float y) { return Cover(std::hypot(x - c, y - c) - s * 0.46f); }, kWhite);
        img.Erase([&](float x, float y) {
            const float d = std::hypot(x - c, y - c);
            return Cover(std::fabs(d - s * 0.38f) - s * 0.012f) * 0.6f;
        });
        img.Erase([&](float x, float y) {
            const int px = static_cast<int>(x) - left, py = static_cast<int>(y) - top;
            if (px < 0 || py < 0 || px >= mask.width || py >= mask.height) return 0.0f;
            return mask.alpha[static_cast<size_t>(py) * static_cast<size_t>(mask.width) + static_cast<size_t>(px)] / 255.0f;
        });
    } else {
        img.PaintMask(mask.alpha, mask.width, mask.height, left, top, kWhite);
    }
    if (style == "slash") {
        // Cut a gap, then draw the bar in it, as a struck-through icon usually looks.
        const float a = s * 0.14f, b = s * 0.86f, w = s * 0.045f;
        img.Erase([&](float x, float y) { return Cover(uikit::Capsule(x, y, a, a, b, b, w * 2.2f)); });
        img.Paint([&](float x, float y) { return Cover(uikit::Capsule(x, y, a, a, b, b, w)); }, kWhite);
    } else if (style == "waves") {
        const float w = s * 0.03f;
        for (float side : {-1.0f, 1.0f})
            for (float k : {0.34f, 0.43f}) {
                const float x0 = c + side * s * k, h = s * (k < 0.4f ? 0.16f : 0.1f);
                img.Paint([&](float x, float y) { return Cover(uikit::Capsule(x, y, x0, c - h, x0, c + h, w)); }, kWhite);
            }
    }
    kit.Save(name, img, {});
}

}  // namespace

int main(int argc, char** argv) {
    std::string stylePath, motosPath, decalsPath;
    std::filesystem::path outDir, garageDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--style")
            stylePath = argv[i + 1];
        else if (key == "--out")
            outDir = argv[i + 1];
        else if (key == "--motos")
            motosPath = argv[i + 1];
        else if (key == "--decals")
            decalsPath = argv[i + 1];
        else if (key == "--garage-out")
            garageDir = argv[i + 1];
    }
    if (stylePath.empty() || outDir.empty()) {
        fmt::print(stderr, "usage: uikit --style UiStyle.json --out DIR\n");
        return 2;
    }
    std::ifstream styleFile(stylePath);
    const nlohmann::json style = nlohmann::json::parse(styleFile, nullptr, false);
    if (!style.is_object() || !style.contains("kit") || !style.contains("icons") || !style.contains("images")) {
        fmt::print(stderr, "uikit: {} is missing or lacks kit, images or icons\n", stylePath);
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    Kit kit{outDir, {}, true};

    for (int r : style["kit"].value("panelRadii", std::vector<int>{})) Panels(kit, r);
    for (int r : style["kit"].value("buttonRadii", std::vector<int>{})) Buttons(kit, r);
    Shapes(kit);

    uikit::IconFont font(ICON_FONT_PATH);
    if (!font.Loaded()) {
        fmt::print(stderr, "uikit: cannot open the icon font {}\n", ICON_FONT_PATH);
        return 1;
    }
    const int iconSize = style["kit"].value("iconSize", 128);
    for (const auto& [name, icon] : style["icons"].items()) {
        const std::string image = icon.value("image", "");
        if (image != "ui/icon_" + name) {
            fmt::print(stderr, "uikit: icon \"{}\" should name the image \"ui/icon_{}\", not \"{}\"\n", name, name, image);
            kit.ok = false;
            continue;
        }
        const unsigned glyph = static_cast<unsigned>(std::stoul(icon.value("glyph", "0"), nullptr, 16));
        Icon(kit, font, "icon_" + name, glyph, icon.value("style", "plain"), iconSize);
    }
    for (const auto& [key, address] : style["images"].items()) {
        if (!kit.written.count(address.get<std::string>())) {
            fmt::print(stderr, "uikit: images.{} names \"{}\", which the kit does not make\n", key, address.get<std::string>());
            kit.ok = false;
        }
    }
    if (!kit.ok) return 1;
    fmt::print("uikit: {} images\n", kit.written.size());
    if (!garageDir.empty()) {
        std::ifstream motosFile(motosPath), decalsFile(decalsPath);
        const nlohmann::json motos = nlohmann::json::parse(motosFile, nullptr, false);
        const nlohmann::json decals = nlohmann::json::parse(decalsFile, nullptr, false);
        if (!uikit::DrawGarage(motos, decals, garageDir)) return 1;
    }
    return 0;
}
