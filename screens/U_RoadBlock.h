#pragma once
// Two-page help the obstacle director opens before the first roadblock (kind 0) and the first
// scanning plane (any other kind). It pauses the run at opening; only "okBtn" resumes it, after
// the resume countdown.

#include "core/BaseUI.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class Text;
}  // namespace eng

class U_RoadBlock : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_RoadBlock";

    // Sprite names of the two pages' pictures: roadblock help, plane help.
    std::vector<std::string> imgs_1;
    std::vector<std::string> imgs_2;
    // 0 roadblock, any other value plane.
    int helpKind = 0;
    eng::Ref<eng::Image> picture;

    void Awake() override;
    // args[0] (int) is the help kind; missing or of another type reads as 0, logged.
    void Open(const UIArgs& args) override;

    // The page shown: 0 or 1.
    int Page() const { return page; }

protected:
    void OnButtonClick(const std::string& name) override;

private:
    void ShowPage(int index);
    // Page 2 shows "previousBtn" and "okBtn", page 1 "nextBtn".
    void ShowButtons(bool lastPage);

    eng::Ref<eng::Text> des;
    int page = 0;
    bool closed = false;
};
