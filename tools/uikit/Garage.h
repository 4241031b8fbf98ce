#pragma once
// The garage's pictures: one side view per motorbike of the motorbike table, packed into the
// motorbike atlas under each bike's picture name (template_2) in its default colour, and one
// white decal texture per row of the decal table; and the repaint view's colour wheel, its
// marker and the swatch.

#include <filesystem>

namespace uikit {

// outRoot is the generated-assets folder: writes atlas/MotoAtlas.png and .json, the decals'
// "img" addresses as PNGs, and ui/color_wheel, ui/wheel_marker and ui/color_swatch. A table that is unusable stops it before anything is drawn, with one
// line naming the file, the row and the column.
bool DrawGarage(const std::filesystem::path& motosFile, const std::filesystem::path& decalsFile,
                const std::filesystem::path& outRoot);

}  // namespace uikit
