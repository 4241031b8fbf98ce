#pragma once
// Localises a fixed element of a screen template: a text by key, a picture by sprite name, or a
// set of objects of which only the one named like the current language code shows. Refreshed
// when it starts and on "REST_MULTILINGUAL".

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Image;
}  // namespace eng

enum class FixedMultType : int { None = 0, Txt = 1, Pic = 2, Obj = 3 };

struct PicRatioSize {
    bool isNativeSize = false;
    bool isRatioSize = false;
    std::string h_w = "H";
    float fixedValue = 100;
};

class FixedMult : public eng::Component {
public:
    FixedMultType multiType = FixedMultType::None;
    // The text key (Txt) or sprite name (Pic).
    std::string multiName;
    std::vector<eng::Ref<eng::GameObject>> objs;
    PicRatioSize picRatioSize;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Refresh();

private:
    void ApplyRatioSize(eng::Image& image);

    eng::Ref<eng::Image> picture;
};
