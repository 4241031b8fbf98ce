/*
 * Turns the hand table into square PNG pictures in two steps. ReadGloveRows checks the table and
 * returns its distinct addresses, then WriteGlove picks a pattern from words in an address and
 * draws it. Each pattern paints layers over one another on the same image, so background calls
 * come first and stitches or knuckles later. Bad input or a failed write prints one line to stderr
 * and ends the process with status 1.
 */
#include "tools/models/BikeGloves.h"

#include "tools/models/Model.h"
#include "tools/uikit/Image.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace models::bike {

namespace {

// The patterns use literal coordinates for this size (32 is the middle, 64 the far edge), so
// changing it alone would not rescale them.
constexpr int kSize = 64;

// The printed row is the zero-based array index. Because this never returns, ReadGloveRows can use
// its iterator right after the check.
[[noreturn]] void Fail(const std::filesystem::path& file, size_t row, const char* what) {
    std::fprintf(stderr, "models: %s: row %zu, tex_name: %s\n", file.string().c_str(), row, what);
    std::exit(1);
}

// Folders and a file name of letters, digits, _ and -: never leaves the generated assets.
bool SafeAddress(const std::string& s) {
    if (s.empty() || s.size() > 128 || s.front() == '/' || s.back() == '/') return false;
    size_t start = 0;
    // Runs once per part between slashes. For "a/b" start goes 0, 2, 4, and 4 is past the size of
    // 3, which ends the loop; a doubled slash shows up as an empty part.
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string::npos) end = s.size();
        std::string part = s.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // The cast matters because isalnum is undefined for negative char values. A dot fails here
        // too, so an address has no extension and WriteGlove adds it.
        if (!std::all_of(part.begin(), part.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }))
            return false;
        start = end + 1;
    }
    return true;
}

// Takes 0xRRGGBB and scales each byte to 0..1: 0x7A4B2A has red 122 / 255, about 0.48.
uikit::Rgba Hex(unsigned rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

uikit::Rgba Blend(uikit::Rgba a, uikit::Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Fill(uikit::Image& img, uikit::Rgba c) {
    img.Paint([](float, float) { return 1.0f; }, c);
}

// Rows from top to bottom blending between two colours.
void Gradient(uikit::Image& img, uikit::Rgba top, uikit::Rgba bottom) {
    for (int y = 0; y < kSize; ++y) {
        const float row = static_cast<float>(y);
        // Selects the one pixel row whose y lies between row and row + 1. Dividing by kSize - 1
        // makes the last row, 63, exactly the bottom colour.
        img.Paint([row](float, float py) { return std::fabs(py - row - 0.5f) < 0.5f ? 1.0f : 0.0f; },
                  Blend(top, bottom, row / (kSize - 1)));
    }
}

void Rect(uikit::Image& img, float cx, float cy, float hw, float hh, float r, uikit::Rgba c) {
    img.Paint([=](float x, float y) { return uikit::Cover(uikit::RoundedBox(x, y, cx, cy, hw, hh, r)); }, c);
}

void Line(uikit::Image& img, float ax, float ay, float bx, float by, float width, uikit::Rgba c) {
    img.Paint([=](float x, float y) { return uikit::Cover(uikit::Capsule(x, y, ax, ay, bx, by, width * 0.5f)); }, c);
}

// Dashed stitching round the edge of the panel.
void Stitches(uikit::Image& img, float inset, uikit::Rgba c) {
    const float lo = inset, hi = kSize - inset;
    // Dashes of 3 with gaps of 3, drawn on all four sides at once. With inset 5 the edges are 5
    // and 59, and the starts run 5, 11 ... 53, nine dashes a side.
    for (float t = lo; t + 3 < hi; t += 6) {
        Line(img, t, lo, t + 3, lo, 1.2f, c);
        Line(img, t, hi, t + 3, hi, 1.2f, c);
        Line(img, lo, t, lo, t + 3, 1.2f, c);
        Line(img, hi, t, hi, t + 3, 1.2f, c);
    }
}

// The larger box in the edge colour goes first, so the plate on top leaves a border of 2 at the
// sides and 1.5 above and below.
void Knuckles(uikit::Image& img, uikit::Rgba plate, uikit::Rgba edge) {
    Rect(img, 32, 30, 18, 9, 6, edge);
    Rect(img, 32, 30, 16, 7.5f, 5, plate);
    for (float x : {22.0f, 32.0f, 42.0f}) Line(img, x, 24, x, 36, 1.4f, edge);
}

void Classic(uikit::Image& img) {
    Gradient(img, Hex(0x7A4B2A), Hex(0x5A3419));
    Rect(img, 32, 46, 26, 10, 4, Hex(0x4A2A14));
    Stitches(img, 5, Hex(0xE8D2A6));
    Rect(img, 32, 28, 15, 8, 6, Hex(0x8E5B35));
    Line(img, 8, 40, 56, 40, 1.5f, Hex(0x3A200E));
}

void Sport(uikit::Image& img) {
    Fill(img, Hex(0x17181B));
    // The stripes run from y 70 to y -6, beyond the picture, so their ends are cut off by its
    // border.
    for (float k : {-18.0f, 6.0f}) Line(img, k, 70, k + 50, -6, 9, Hex(0xE0262B));
    for (float k : {-12.0f, 12.0f}) Line(img, k, 70, k + 50, -6, 1.5f, Hex(0xF2F2F2));
    Knuckles(img, Hex(0x5A5D63), Hex(0x0E0F11));
    Stitches(img, 4, Hex(0x6B6E75));
}

void Chrome(uikit::Image& img) {
    for (int band = 0; band < 4; ++band) {
        const float y0 = 16.0f * static_cast<float>(band);
        // The band is half open, so a boundary row belongs to one band only. The blend is 0.1 for
        // even bands and 0.9 for odd ones.
        img.Paint([y0](float, float y) { return y >= y0 && y < y0 + 16 ? 1.0f : 0.0f; },
                  Blend(Hex(0xE9EDF2), Hex(0x7D838C), static_cast<float>(band % 2) * 0.8f + 0.1f));
    }
    Line(img, 0, 20, 64, 12, 4, Hex(0xFFFFFF, 0.85f));
    Line(img, 0, 44, 64, 36, 2, Hex(0xFFFFFF, 0.6f));
    Knuckles(img, Hex(0xC9CED6), Hex(0x4A4F57));
}

void Carbon(uikit::Image& img) {
    Fill(img, Hex(0x1C1D20));
    // A two-by-two twill: alternating short bars of a lighter grey.
    for (int y = 0; y < kSize; y += 8)
        for (int x = 0; x < kSize; x += 8) {
            // Neighbouring cells alternate: x 0, y 0 gives 0 and a wide bar, x 8, y 0 gives 1 and
            // an upright one.
            const bool across = ((x + y) / 8) % 2 == 0;
            const float cx = static_cast<float>(x) + 4, cy = static_cast<float>(y) + 4;
            if (across)
                Rect(img, cx, cy, 3.6f, 1.6f, 1, Hex(0x3A3C42));
            else
                Rect(img, cx, cy, 1.6f, 3.6f, 1, Hex(0x2C2E33));
        }
    Line(img, 4, 12, 60, 8, 2, Hex(0xFFFFFF, 0.18f));
    Knuckles(img, Hex(0x2A2C31), Hex(0x0C0D0F));
}

void Gold(uikit::Image& img) {
    Gradient(img, Hex(0xFFE58A), Hex(0xB8871E));
    Rect(img, 32, 50, 28, 8, 3, Hex(0x1B1C1F));
    Knuckles(img, Hex(0xF2C94C), Hex(0x6B4E12));
    Stitches(img, 4, Hex(0x1B1C1F));
}

// A colour picked from the name, so every other style still has its own glove.
void Plain(uikit::Image& img, const std::string& name) {
    // An FNV-1a hash with unsigned wraparound, so a name gets the same colour on every run.
    unsigned h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The mask keeps each channel at 0x7F or less; adding 0x40 gives 0x40 to 0xBF, so no channel
    // carries into the next and the shades avoid both extremes.
    const uikit::Rgba base = Hex(0x404040 + (h & 0x7F7F7F));
    Fill(img, base);
    Knuckles(img, Blend(base, Hex(0xFFFFFF), 0.3f), Blend(base, Hex(0x000000), 0.5f));
    Stitches(img, 4, Blend(base, Hex(0xFFFFFF), 0.6f));
}

}  // namespace

std::vector<GloveRow> ReadGloveRows(const std::filesystem::path& file) {
    Json table = ReadJson(file);
    if (!table.is_array()) {
        std::fprintf(stderr, "models: %s: expected an array of rows\n", file.string().c_str());
        std::exit(1);
    }
    std::vector<GloveRow> rows;
    for (size_t i = 0; i < table.size(); ++i) {
        const Json& row = table[i];
        auto it = row.is_object() ? row.find("tex_name") : row.end();
        // The order of the tests matters: the iterator is read only once the row is known to be an
        // object that has the key.
        if (!row.is_object() || it == row.end() || !it->is_string()) Fail(file, i, "expected text");
        std::string address = it->get<std::string>();
        if (!SafeAddress(address)) Fail(file, i, "expected an address of letters, digits, _ and - inside the assets");
        // Rows sharing an address would write the same file, so only the first is kept, in table
        // order.
        if (std::none_of(rows.begin(), rows.end(), [&](const GloveRow& r) { return r.address == address; })) rows.push_back({address});
    }
    return rows;
}

void WriteGlove(const GloveRow& row, const std::filesystem::path& out) {
    uikit::Image img(kSize, kSize);
    const std::string& a = row.address;
    auto has = [&](const char* word) { return a.find(word) != std::string::npos; };
    // Matches anywhere in the address, folders included, and is case sensitive. The first hit
    // wins: "gold/sport_1" is drawn as Sport, while "Gold" falls through to Plain.
    if (has("classic")) Classic(img);
    else if (has("sport")) Sport(img);
    else if (has("chrome")) Chrome(img);
    else if (has("carbon")) Carbon(img);
    else if (has("gold")) Gold(img);
    else Plain(img, a);
    const std::filesystem::path file = out / (a + ".png");
    // The address may contain folders, which must exist before the picture is written.
    std::filesystem::create_directories(file.parent_path());
    if (!img.WritePng(file)) {
        std::fprintf(stderr, "models: cannot write %s\n", file.string().c_str());
        std::exit(1);
    }
}

}  // namespace models::bike
