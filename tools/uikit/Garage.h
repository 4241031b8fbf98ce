#pragma once
// The garage's pictures: one side view per motorbike of the motorbike table, packed into the
// motorbike atlas under each bike's picture name (template_2) in its default colour, and one
// white decal texture per row of the decal table.

#include <filesystem>

namespace uikit {

// outRoot is the generated-assets folder: writes atlas/MotoAtlas.png and .json, and the decals'
// "img" addresses as PNGs. A table that is unusable stops it before anything is drawn, with one
// line naming the file, the row and the column.
bool DrawGarage(const std::filesystem::path& motosFile, const std::filesystem::path& decalsFile,
                const std::filesystem::path& outRoot);

}  // namespace uikit
