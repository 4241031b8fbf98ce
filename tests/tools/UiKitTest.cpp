// The generated UI kit against the style asset: every image the style names exists, and its
// 9-slice border leaves a stretchable middle.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Collects the image addresses from the shipped style and checks the generated files behind each
// one, a PNG and a sprite JSON of the same name. The list joins the plain images, the icon images
// and the panel names built from the radii. The sizes in the JSON must match the PNG header, and
// the border is then measured against that size.
const std::filesystem::path kStyle = std::filesystem::path(LANESPLIT_ASSET_DIR) / "config/UiStyle.json";
const std::filesystem::path kGenerated = LANESPLIT_GENERATED_ASSET_DIR;

// Width and height from a PNG's header, or zeros when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> b(24);
    // These 24 bytes end just after the height: signature at 0, chunk length at 8, chunk type at
    // 12, width at 16, height at 20. A shorter or missing file fails the read.
    if (!f.read(reinterpret_cast<char*>(b.data()), 24)) return {0, 0};
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, b.begin()) || std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return {0, 0};
    // PNG numbers are big-endian, so the bytes 0, 0, 1, 0 give 256. The bytes are widened before
    // the shift to keep the top one out of the sign bit of an int.
    auto be = [&](size_t at) { return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3]; };
    return {be(16), be(20)};
}

TEST(UiKit, EveryImageTheStyleNamesExistsWithASoundBorder) {
    std::ifstream f(kStyle);
    // Parsing without exceptions turns a missing or broken file into a discarded value, which the
    // next check reports with its path.
    const nlohmann::json style = nlohmann::json::parse(f, nullptr, false);
    ASSERT_TRUE(style.is_object()) << kStyle;
    std::vector<std::string> addresses;
    for (const auto& [key, address] : style["images"].items()) addresses.push_back(address.get<std::string>());
    for (const auto& [name, icon] : style["icons"].items()) {
        addresses.push_back(icon.value("image", ""));
        const std::string glyph = icon.value("glyph", "");
        // Upper-case digits fail as well; an icon without a glyph passes.
        EXPECT_EQ(glyph.find_first_not_of("0123456789abcdef"), std::string::npos) << name << ": glyph must be hex";
    }
    for (int r : style["kit"]["panelRadii"]) {
        addresses.push_back("ui/panel_r" + std::to_string(r));
        addresses.push_back("ui/panel_r" + std::to_string(r) + "_shadow");
    }
    // Keeps the loop below from passing on a style that has lost most of its entries.
    ASSERT_GT(addresses.size(), 20u);

    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const auto [w, h] = PngSize(kGenerated / (address + ".png"));
        ASSERT_GT(w, 0u) << "missing or not a PNG";
        std::ifstream metaFile(kGenerated / (address + ".json"));
        const nlohmann::json meta = nlohmann::json::parse(metaFile, nullptr, false);
        ASSERT_TRUE(meta.is_object()) << "sprite JSON missing";
        EXPECT_EQ(meta.value("width", 0u), w);
        EXPECT_EQ(meta.value("height", 0u), h);
        ASSERT_TRUE(meta["border"].is_array() && meta["border"].size() == 4);
        const auto border = meta["border"].get<std::vector<uint32_t>>();  // left, bottom, right, top
        // An axis without borders is not sliced and needs no middle. With 8 left and 8 right the
        // width must be at least 17.
        if (border[0] + border[2] > 0) {
            EXPECT_LT(border[0] + border[2], w) << "no middle column";
        }
        if (border[1] + border[3] > 0) {
            EXPECT_LT(border[1] + border[3], h) << "no middle row";
        }
        ASSERT_TRUE(meta["pivot"].is_array() && meta["pivot"].size() == 2);
    }
    // Chosen options are drawn in the game's red.
    EXPECT_EQ(style["colors"].value("chosen", ""), "#F12B30");
}

}  // namespace
