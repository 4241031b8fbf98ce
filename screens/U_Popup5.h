#pragma once
// The new endless distance record: the distance and the current motorbike's picture. Opened with
// exactly one argument (the distance in km, float); with any other arguments both stay empty.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

class U_Popup5 : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Popup5";

    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Image> motoImage;

    void Awake() override;
    void Open(const UIArgs& args) override;

protected:
    void OnButtonClick(const std::string& name) override;
};
