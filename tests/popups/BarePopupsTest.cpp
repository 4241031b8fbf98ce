// Popups built without their template's children: each missing child is one error line naming
// the popup and the child, the displays it fed are skipped, and the popup still does its job.

#include "PopupsFixture.h"

#include "screens/U_PlaneOver.h"
#include "screens/U_Popup5.h"
#include "screens/U_Popup7.h"
#include "screens/U_Popup7_1.h"
#include "screens/U_Resurrection.h"
#include "screens/U_RoadBlock.h"

#include <any>
#include <functional>
#include <vector>

namespace {

class BarePopupsTest : public PopupsTest {};

TEST_F(BarePopupsTest, MissingChildrenAreNamedOnceAndThePopupStillWorks) {
    struct Case {
        const char* screen;
        std::function<BaseUI*(eng::GameObject&)> add;
        UIArgs args;
        std::vector<const char*> missing;
    };
    const std::vector<Case> cases = {
        {"U_Resurrection", [](eng::GameObject& g) { return g.AddComponent<U_Resurrection>(); }, {},
         {"root", "countdown", "leftBG", "rightBG"}},
        {"U_PlaneOver", [](eng::GameObject& g) { return g.AddComponent<U_PlaneOver>(); }, {std::any(0)}, {"root"}},
        {"U_RoadBlock", [](eng::GameObject& g) { return g.AddComponent<U_RoadBlock>(); }, {std::any(1)},
         {"img", "des", "nextBtn", "previousBtn", "okBtn"}},
        {"U_Popup5", [](eng::GameObject& g) { return g.AddComponent<U_Popup5>(); }, {std::any(3.5f)},
         {"root", "scoreText", "motoImage"}},
        {"U_Popup7", [](eng::GameObject& g) { return g.AddComponent<U_Popup7>(); }, {},
         {"continueButton", "description", "img1", "img2"}},
        {"U_Popup7_1", [](eng::GameObject& g) { return g.AddComponent<U_Popup7_1>(); }, {}, {"continueButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        te.logs().Clear();
        eng::GameObject* go = te.Create(c.screen);
        BaseUI* popup = c.add(*go);
        ASSERT_NE(popup, nullptr);
        popup->Open(c.args);
        for (const char* child : c.missing)
            EXPECT_EQ(Logged(std::string(c.screen) + ": child '" + child + "' missing"), 1) << child;
        EXPECT_EQ(Logged("missing"), int(c.missing.size()));
        te.StepTime(0.5f);
        eng::Time::SetTimeScale(1);
    }
    // The bare offer still ends with one answer, and the bare plane popup still ends the run.
    te.StepTime(11);
    EXPECT_EQ(Declined(), 1);
    EXPECT_EQ(te.events().size(), 1u);
    EXPECT_EQ(te.events().front(), "HandleGameOver_Event()");
}

}  // namespace
