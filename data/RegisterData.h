#pragma once
// How the asset store reads the game's configuration assets and tables.

namespace eng {
class AssetStore;
}

void RegisterData(eng::AssetStore& assets);
