#pragma once
// Repaints the parts of a motorbike whose materials are marked changeable ("change" or
// "change_..."), through per-slot overrides so the shared materials stay untouched.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>
#include <vector>

class MotoColor : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> objs;

    void SetColor(const eng::Color& colour);

    // A material name's part before the first "_" is "change".
    static bool IsChangeable(std::string_view materialName);
};
