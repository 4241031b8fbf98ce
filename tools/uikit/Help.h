#pragma once
// The in-run help pictures: the roadblock help and the helicopter help (two pages each) and the
// police-chase guide's two pages, drawn top-down in colour, the rider riding to the right.

#include <filesystem>

namespace uikit {

// Writes ui/help_block_1, help_block_2, help_plane_1, help_plane_2, help_police_1 and
// help_police_2 (PNG with its sprite JSON) into dir; false with a line naming the file on failure.
bool DrawHelp(const std::filesystem::path& dir);

}  // namespace uikit
