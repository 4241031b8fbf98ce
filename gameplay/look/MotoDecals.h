#pragma once
// Shows a decal image from the motorbike-decal table on the bike's decal surface. The texture is
// held until replaced; only the latest request applies; a bad or -1 index hides the surface.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class MeshRenderer;
class Texture;
}  // namespace eng
struct MotosData;

class MotoDecals : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> mrs_1;

    void ApplyDecals(const MotosData* record);
    void PreviewDecal(bool skip, int index);

    // What the surface shows now (tests, the showcase).
    const std::shared_ptr<eng::Texture>& shownTexture() const { return held; }

    void OnDestroy() override;

private:
    void Show(int index);
    void Hide();
    void Apply(std::shared_ptr<eng::Texture> texture, const std::string& address);
    std::shared_ptr<eng::Texture> held;
    std::string heldAddress;
    uint64_t request = 0;
};
