#pragma once
// The rating popup: five stars; 4 or 5 stars reward the player and send them to the app's store
// page. It marks itself shown when it opens, so it appears at most once per installation.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <array>

namespace eng {
class Transform;
}

class U_Popup3 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup3";

    // The five star buttons; child 0 of each is its lit look.
    std::array<eng::Ref<eng::Transform>, 5> stars;

    void Awake() override;
    void Open(const UIArgs& args) override;

    // Lights stars 0..index, grants and reports by the rating (0-based), then closes.
    void Rate(int index);

protected:
    void OnButtonClick(const std::string& name) override;

private:
    void LightStars(int lastLit);
};
