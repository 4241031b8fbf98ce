#pragma once
// The garage's pictures: one side view per motorbike of the motorbike table, packed into the
// motorbike atlas under each bike's picture name (template_2) in its default colour, and one
// white decal texture per row of the decal table.

#include <nlohmann/json.hpp>

#include <filesystem>

namespace uikit {

// outRoot is the generated-assets folder: writes atlas/MotoAtlas.png and .json, and the decals'
// "img" addresses as PNGs. False (with a message on stderr) when a table is unusable.
bool DrawGarage(const nlohmann::json& motos, const nlohmann::json& decals, const std::filesystem::path& outRoot);

}  // namespace uikit
