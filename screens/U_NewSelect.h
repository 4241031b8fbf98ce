#pragma once
// A second selection screen that only fills its scroll list with 25 item copies.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class ScrollRect;
}  // namespace eng

class U_NewSelect : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_NewSelect";
    static constexpr int kItemCount = 25;

    // Address of the item template copied into the list.
    std::string uNewSelectItem = "view2d/uNewSelectItem";
    eng::Ref<eng::ScrollRect> scroll;
    std::vector<eng::Ref<eng::GameObject>> items;

    void Awake() override;
};
