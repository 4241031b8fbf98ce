#pragma once
// The glove textures of the hand table: one small picture per row, patterned by its style.

#include <filesystem>
#include <string>
#include <vector>

namespace models::bike {

struct GloveRow {
    std::string address;  // tex_name: where the picture goes under the generated assets
};

// Reads the hand table; a bad row stops the build with a line naming file, row and key.
std::vector<GloveRow> ReadGloveRows(const std::filesystem::path& file);
// Draws the glove picture of a row into out/<address>.png.
void WriteGlove(const GloveRow& row, const std::filesystem::path& out);

}  // namespace models::bike
