#pragma once
// One bike tile of the garage list (template "view2d/uStoreItem"): picture, name, lock cover and
// selection frame. A click broadcasts "StoreItemClick_Event" with the tile's bike id.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class U_StoreItem : public eng::Component {
public:
    static constexpr const char* kAddress = "view2d/uStoreItem";
    static constexpr float kScaleTime = 0.2f;

    eng::Ref<eng::Image> img;
    eng::Ref<eng::Text> namer;
    eng::Ref<eng::GameObject> kk_1;
    eng::Ref<eng::GameObject> select;
    bool selected = false;
    int state = 0;
    int itemID = 0;

    void Awake() override;

    void Setup(int id);
    void ShowUnlocked();
    void ScaleTo(float s);
    // kind 0 bike, 1 hand, 2 decal: whose ownership the lock cover shows.
    void SetSelected(int kind, bool on);
    void OnClickBtn();

private:
    void ShowOwned(bool owned);
};
