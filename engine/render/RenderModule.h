#pragma once
// Start-up registration of the render module: its components and their template fields, and the
// asset loaders for textures (.png), materials (.mat), shaders (.shader) and meshes (.mesh) on
// the current engine's AssetStore.

namespace eng {

class ComponentRegistry;
class AssetStore;

void RegisterRender(ComponentRegistry& registry);
void RegisterRenderAssets(AssetStore& assets);

}  // namespace eng
