#pragma once
// One toast message of UIManager's pool: its text (on the child "txt") rises and the object goes
// back to the pool.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

class Toast : public eng::Component {
public:
    static constexpr float kRise = 200.0f;
    static constexpr float kRiseTime = 0.75f;

    void Awake() override;
    void Show(std::string_view text);

private:
    eng::Ref<eng::RectTransform> rect;
    eng::Ref<eng::Text> txt;
};
