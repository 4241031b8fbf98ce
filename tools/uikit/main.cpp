// uikit: draws the UI kit's images (white, for tinting) into the generated assets (a build step).
//   uikit --style UiStyle.json --out DIR
// Each image gets a JSON beside it with its 9-slice border (left, bottom, right, top, in pixels)
// and pivot. Corner radii and icons come from the style asset, so the two never disagree.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/uikit/Garage.h"
#include "tools/uikit/Help.h"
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

// The member order matches the order Save writes to the JSON, and callers fill it by position, so
// reordering the members would swap sides without an error.
struct Border {
    int left = 0, bottom = 0, right = 0, top = 0;
};

// Collects the outcome of the whole run. A failure clears ok and drawing goes on, so one run can
// report several problems; main turns ok into the exit code at the end.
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
        // The name is recorded with the "ui/" prefix that the style's addresses use, although the
        // file itself lies directly in dir. Only a picture whose PNG was written gets here, so
        // main's check of the images section can rely on the set.
        written.insert("ui/" + name);
    }
};

// A soft shadow: the shape's distance field blurred by a smooth ramp, dropped downwards.
void PaintShadow(Image& img, float cx, float cy, float hw, float hh, float radius, float blur) {
    const float drop = blur * 0.5f;
    img.Paint(
        [=](float x, float y) {
            const float d = RoundedBox(x, y, cx, cy + drop, hw, hh, radius);
            // The shadow is full up to half a blur inside the shape and gone one blur outside it,
            // with a smooth curve between. With blur 6 it fades from 3 px inside to 6 px outside,
            // around a shape moved down by 3 px.
            const float u = std::clamp((d + blur * 0.5f) / (blur * 1.5f), 0.0f, 1.0f);
            return 1 - u * u * (3 - 2 * u);
        },
        kShadow);
}

void Panels(Kit& kit, int radius) {
    // Radius 24 gives a 64 px square with borders of 26, which leaves 12 px in the middle to
    // stretch. That middle is 12 px for every radius, because size and inset both grow with it.
    const int size = 2 * radius + 16;
    const int inset = radius + static_cast<int>(kEdge);
    {
        Image img(size, size);
        const float half = size * 0.5f;
        img.Paint([&](float x, float y) { return Cover(RoundedBox(x, y, half, half, half, half, static_cast<float>(radius))); }, kWhite);
        kit.Save(fmt::format("panel_r{}", radius), img, {inset, inset, inset, inset});
    }
    // Room around the panel for the shadow, at least 8 px: radius 24 gets 16, so the picture is 96
    // px wide and the border grows to 42. The border must include the pad, or the curve and the
    // shadow would be stretched.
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
    // The picture is taller than wide by the lip: radius 24 gives 64 by 70. The lip goes into the
    // bottom border, here 32 against 26 on the other sides, so it keeps its height when the button
    // stretches.
    const int size = 2 * radius + 16, lip = 6;
    const int inset = radius + static_cast<int>(kEdge);
    auto draw = [&](Image& img, float left, float top) {
        const float half = size * 0.5f;
        const float cx = left + half, cy = top + half;
        // The lip is the same shape as the face moved down 6 px. The face is painted over it and
        // leaves only the band at the bottom visible.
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
    // The shadow belongs to face and lip together, so its box is half a lip lower and half a lip
    // taller in each direction than the face alone.
    PaintShadow(img, pad + half, pad + half + lip * 0.5f, half, half + lip * 0.5f, static_cast<float>(radius), static_cast<float>(pad) * 0.8f);
    draw(img, static_cast<float>(pad), static_cast<float>(pad));
    kit.Save(fmt::format("button_r{}_shadow", radius), img, {inset + pad, inset + lip + pad, inset + pad, inset + pad});
}

// A bar with fully round ends; the border keeps the ends whole when it stretches.
void Pill(Kit& kit, const std::string& name, int width, int height, Rgba top, Rgba bottom) {
    Image img(width, height);
    const float r = height * 0.5f;
    // Corner radius and half-height are equal, which makes the ends full half circles.
    auto shape = [&](float x, float y) { return Cover(RoundedBox(x, y, width * 0.5f, r, width * 0.5f, r, r)); };
    img.Paint(shape, bottom);
    // The colours passed in are greys, so comparing red is enough to tell them apart. With two
    // equal colours the second layer would change nothing inside the shape. The sheen is full at
    // the top edge, 0.2 at the middle and gone a little below it.
    if (top.r != bottom.r) {
        // Upper half lighter: a soft sheen for the progress fill.
        img.Paint([&](float x, float y) { return shape(x, y) * std::clamp((r - y) / r + 0.2f, 0.0f, 1.0f); }, top);
    }
    // Top and bottom borders are one pixel less than the radius: a height of 24 gives 12 at the
    // sides and 11 above and below, so two rows remain between them.
    const int end = static_cast<int>(r);
    kit.Save(name, img, {end, end - 1, end, end - 1});
}

// These pictures have fixed names and sizes and take nothing from the style file. Renaming one
// breaks each style entry that refers to its address.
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
        // Opaque white at the top fading evenly to nearly clear at the bottom. The width of 4 px
        // carries no detail.
        img.Paint([](float, float y) { return 1.0f - y / 256.0f; }, kWhite);
        kit.Save("gradient_v", img, {});
    }
    Pill(kit, "pill", 80, 64, kWhite, kWhite);
    {
        // The track: a pill with a darker inner rim along its top, so it reads as a groove.
        Image img(256, 32);
        auto shape = [](float x, float y) { return Cover(RoundedBox(x, y, 128, 16, 128, 16, 16)); };
        img.Paint(shape, kWhite);
        // Darkens what is in the pill but outside a smaller pill set 2 px lower. That leaves a rim
        // of 4 px at the top, 2 px at the sides and none at the bottom.
        img.Paint([&](float x, float y) { return shape(x, y) * (1 - Cover(RoundedBox(x, y, 128, 18, 126, 14, 14))); },
                  Rgba{0.7f, 0.7f, 0.7f, 1});
        kit.Save("progress_track", img, {16, 15, 16, 15});
    }
    Pill(kit, "progress_fill", 256, 24, kWhite, Rgba{0.86f, 0.86f, 0.86f, 1});
    Pill(kit, "toggle_track", 112, 56, kWhite, kWhite);
    {
        Image img(80, 80);
        // The knob has radius 28 in an 80 px picture, leaving 12 px all round. The shadow ends at
        // y 77, so it fits.
        PaintShadow(img, 40, 40, 28, 28, 28, 6);
        img.Paint([](float x, float y) { return Cover(std::hypot(x - 40, y - 40) - 28); }, kWhite);
        kit.Save("toggle_knob", img, {});
    }
}

// Draws one icon: the glyph is rendered to fit a box, centred, then either cut out of a disc or
// painted white, and finally decorated for "slash" or "waves". A style that matches none of the
// three names gives the bare glyph.
void Icon(Kit& kit, uikit::IconFont& font, const std::string& name, unsigned glyph, const std::string& style, int size) {
    Image img(size, size);
    const float s = static_cast<float>(size), c = s * 0.5f;
    const bool disc = style == "disc";
    // The glyph gets less room when something surrounds it. At size 128 the box is 64 px for a
    // disc, 79 for waves and 102 otherwise.
    const int box = static_cast<int>(s * (disc ? 0.5f : style == "waves" ? 0.62f : 0.8f));
    const uikit::GlyphMask mask = font.Render(glyph, box);
    // Marks the run as failed but returns normally, so the remaining icons are still drawn and
    // checked.
    if (mask.alpha.empty()) {
        fmt::print(stderr, "uikit: the icon font has no glyph {:x} for \"{}\"\n", glyph, name);
        kit.ok = false;
        return;
    }
    const int left = (size - mask.width) / 2, top = (size - mask.height) / 2;
    if (disc) {
        // A coin: a disc with a rim and the glyph cut out of it.
        img.Paint([&](float x, float y) { return Cover(std::hypot(x - c, y - c) - s * 0.46f); }, kWhite);
        // The factor 0.6 limits the erasing, so this ring stays at 40 percent alpha and reads as a
        // line engraved in the disc, not as a slit through it.
        img.Erase([&](float x, float y) {
            const float d = std::hypot(x - c, y - c);
            return Cover(std::fabs(d - s * 0.38f) - s * 0.012f) * 0.6f;
        });
        // Maps the picture's coordinates back into the mask. Outside the mask nothing is erased;
        // inside, the mask's value decides how much, which keeps the glyph's smoothed edges.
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
        // The gap is 2.2 times as wide as the bar and must be cut first. It separates the bar from
        // the glyph on both sides; cutting afterwards would erase the bar itself.
        img.Erase([&](float x, float y) { return Cover(uikit::Capsule(x, y, a, a, b, b, w * 2.2f)); });
        img.Paint([&](float x, float y) { return Cover(uikit::Capsule(x, y, a, a, b, b, w)); }, kWhite);
    } else if (style == "waves") {
        const float w = s * 0.03f;
        for (float side : {-1.0f, 1.0f})
            for (float k : {0.34f, 0.43f}) {
                // Two upright strokes on each side, the outer one shorter. At size 128 the inner
                // pair stands 43.5 px from the centre with a half-length of 20.5, the outer pair
                // 55 px away with 12.8.
                const float x0 = c + side * s * k, h = s * (k < 0.4f ? 0.16f : 0.1f);
                img.Paint([&](float x, float y) { return Cover(uikit::Capsule(x, y, x0, c - h, x0, c + h, w)); }, kWhite);
            }
    }
    kit.Save(name, img, {});
}

// What the kit is drawn from, read and checked whole before anything is drawn.
struct Style {
    std::vector<int> panelRadii, buttonRadii;
    // Used when the style has no kit.iconSize.
    int iconSize = 128;
    struct IconSpec {
        std::string name, image, style;
        unsigned glyph = 0;
    };
    std::vector<IconSpec> icons;
    std::vector<std::pair<std::string, std::string>> images;  // key, address
};

// Bounds that keep every image a sane size: a radius of 100000 would ask for gigabytes.
constexpr int kMaxRadius = 256, kMaxRadii = 32, kMinIconSize = 16, kMaxIconSize = 1024;
constexpr unsigned kMaxGlyph = 0x10FFFF;

// The first bad value stops the tool with one line naming the file and the key.
class StyleReader {
public:
    explicit StyleReader(std::string file) : file(std::move(file)) {}

    // Returns a complete Style or nothing, so main never works with a half-read one. The helpers
    // print the message themselves; the callers only pass the failure on.
    std::optional<Style> Read(const nlohmann::json& j) {
        if (!j.is_object()) return Fail("(top)", "expected an object with kit, images and icons");
        // All three sections are looked up before the test below, so each absent one gets its own
        // message. They may be empty objects.
        const nlohmann::json* kit = Object(j, "kit");
        const nlohmann::json* icons = Object(j, "icons");
        const nlohmann::json* images = Object(j, "images");
        if (!kit || !icons || !images) return std::nullopt;
        Style style;
        if (!Radii(*kit, "panelRadii", style.panelRadii) || !Radii(*kit, "buttonRadii", style.buttonRadii)) return std::nullopt;
        if (auto it = kit->find("iconSize"); it != kit->end() && !Whole(*it, "kit.iconSize", kMinIconSize, kMaxIconSize, style.iconSize))
            return std::nullopt;
        for (const auto& [name, icon] : icons->items()) {
            const std::string key = "icons." + name;
            if (!icon.is_object()) return Fail(key, "expected an object");
            // The defaults for an icon that leaves keys out: Text changes a field only when its
            // key is present, so a missing style means "plain".
            Style::IconSpec spec{name, "", "plain", 0};
            std::string glyph = "0";
            if (!Text(icon, key + ".image", "image", spec.image) || !Text(icon, key + ".style", "style", spec.style) ||
                !Text(icon, key + ".glyph", "glyph", glyph))
                return std::nullopt;
            // With hex digits only and at most six of them, stoul below can neither throw nor
            // overflow. "f015" becomes 61461. "110000" passes this test and is refused by the code
            // point limit after it.
            if (glyph.empty() || glyph.size() > 6 || glyph.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                return Fail(key + ".glyph", fmt::format("\"{}\" is not a hex code point", glyph));
            spec.glyph = static_cast<unsigned>(std::stoul(glyph, nullptr, 16));
            if (spec.glyph > kMaxGlyph) return Fail(key + ".glyph", fmt::format("{} is past the last code point", glyph));
            style.icons.push_back(std::move(spec));
        }
        for (const auto& [key, address] : images->items()) {
            if (!address.is_string()) return Fail("images." + key, "expected text");
            style.images.emplace_back(key, address.get<std::string>());
        }
        return style;
    }

private:
    // The returned nullopt converts to Read's result, so Read can report and leave in one
    // statement. The bool and pointer helpers call it just for the message.
    std::nullopt_t Fail(const std::string& key, const std::string& why) const {
        fmt::print(stderr, "uikit: {}: {}: {}\n", file, key, why);
        return std::nullopt;
    }

    // The pointer refers into j, so it is valid only as long as the parsed document is.
    const nlohmann::json* Object(const nlohmann::json& j, const char* key) const {
        auto it = j.find(key);
        if (it == j.end() || !it->is_object()) {
            Fail(key, "expected an object");
            return nullptr;
        }
        return &*it;
    }

    bool Whole(const nlohmann::json& v, const std::string& key, int low, int high, int& out) const {
        if (!v.is_number_integer()) {
            Fail(key, "expected a whole number");
            return false;
        }
        // An unsigned number too large for int64_t is held at the maximum, since converting it
        // directly could wrap to a negative value. The message prints the number as it was written
        // in the file.
        const int64_t n = v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : v.get<int64_t>();
        if (n < low || n > high) {
            Fail(key, fmt::format("{} is out of range ({} to {})", v.dump(), low, high));
            return false;
        }
        out = static_cast<int>(n);
        return true;
    }

    bool Radii(const nlohmann::json& kit, const char* name, std::vector<int>& out) const {
        const std::string key = std::string("kit.") + name;
        auto it = kit.find(name);
        // A missing list is not an error; out stays empty and no panels or buttons of that kind
        // are drawn.
        if (it == kit.end()) return true;
        if (!it->is_array()) {
            Fail(key, "expected a list of whole numbers");
            return false;
        }
        if (it->size() > size_t(kMaxRadii)) {
            Fail(key, fmt::format("{} radii, at most {}", it->size(), kMaxRadii));
            return false;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            int r = 0;
            // The index becomes part of the key, as in kit.panelRadii[2], so the message points at
            // the exact entry. The low bound of 1 rules out zero and negative radii.
            if (!Whole((*it)[i], fmt::format("{}[{}]", key, i), 1, kMaxRadius, r)) return false;
            out.push_back(r);
        }
        return true;
    }

    // A missing key keeps out as it is.
    bool Text(const nlohmann::json& j, const std::string& key, const char* name, std::string& out) const {
        auto it = j.find(name);
        if (it == j.end()) return true;
        if (!it->is_string()) {
            Fail(key, "expected text");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }

    std::string file;
};

}  // namespace

// Exit code 2 means missing arguments, 1 a failure that has been reported, and 0 success. The
// style is read and checked in full before the output folder is created.
int main(int argc, char** argv) {
    std::string stylePath, motosPath, decalsPath;
    std::filesystem::path outDir, garageDir;
    // Arguments are taken in pairs. An unknown key is passed over together with its value, and a
    // last key without a value is ignored.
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
    if (!styleFile) {
        fmt::print(stderr, "uikit: cannot read the style {}\n", stylePath);
        return 1;
    }
    // Parsing errors and numbers too large for a double alike: not valid JSON, never a throw.
    const nlohmann::json json = nlohmann::json::parse(styleFile, nullptr, false);
    if (json.is_discarded()) {
        fmt::print(stderr, "uikit: {} is not valid JSON\n", stylePath);
        return 1;
    }
    const std::optional<Style> style = StyleReader(stylePath).Read(json);
    if (!style) return 1;
    // An error here is not reported by itself; if the folder is missing, the first Save fails and
    // names the file.
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    Kit kit{outDir, {}, true};

    for (int r : style->panelRadii) Panels(kit, r);
    for (int r : style->buttonRadii) Buttons(kit, r);
    Shapes(kit);

    uikit::IconFont font(ICON_FONT_PATH);
    // Ends the run at once, since without a font each icon would fail with a message of its own.
    // The panels, buttons and shapes are already on disk by then.
    if (!font.Loaded()) {
        fmt::print(stderr, "uikit: cannot open the icon font {}\n", ICON_FONT_PATH);
        return 1;
    }
    for (const Style::IconSpec& icon : style->icons) {
        // Save will write "icon_" plus the name, so the address in the style has to match it. A
        // mismatch is reported and the icon skipped, while the others go on.
        if (icon.image != "ui/icon_" + icon.name) {
            fmt::print(stderr, "uikit: icon \"{}\" should name the image \"ui/icon_{}\", not \"{}\"\n", icon.name, icon.name, icon.image);
            kit.ok = false;
            continue;
        }
        Icon(kit, font, "icon_" + icon.name, icon.glyph, icon.style, style->iconSize);
    }
    // Runs after all the kit's drawing, because written fills up as pictures are saved. An entry
    // naming "ui/panel_r24" passes only if 24 is among the panel radii.
    for (const auto& [key, address] : style->images) {
        if (!kit.written.count(address)) {
            fmt::print(stderr, "uikit: images.{} names \"{}\", which the kit does not make\n", key, address);
            kit.ok = false;
        }
    }
    // The help and garage pictures are drawn only after a kit without errors.
    if (!kit.ok) return 1;
    fmt::print("uikit: {} images\n", kit.written.size());
    // These files go into the same folder but not into kit.written, so they are not in the printed
    // count, and the images section can't refer to them.
    if (!uikit::DrawHelp(outDir)) return 1;
    // The garage is drawn only when --garage-out is given, and it goes to that separate folder.
    if (!garageDir.empty() && !uikit::DrawGarage(motosPath, decalsPath, garageDir)) return 1;
    return 0;
}
