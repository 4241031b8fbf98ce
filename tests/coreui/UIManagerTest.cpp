/*
 * Drives UIManager through the life of a screen: open, load, show, animate out, hide or destroy,
 * and open again, then does the same for pooled toasts and for opening by name. A first Open only
 * starts a load; the screen is registered and its callback runs during a later te.Step, while a
 * registered screen is shown again inside Open itself. Close starts an out-animation, so tests
 * step time before they check the result. The manager is a singleton and the time scale is global,
 * so tests that change the scale set it back to 1.
 */
#include "CoreUiFixture.h"

#include "core/ObjectsPool.h"
#include "core/Toast.h"
#include "core/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using UIManagerTest = CoreUiTest;

UIManager& ui() { return UIManager::Instance(); }

// Keeps sibling order, which is also draw order, so a comparison checks both the names and the
// layering.
std::vector<std::string> ChildNames(const eng::Transform& t) {
    std::vector<std::string> names;
    for (const eng::Transform* child : t.Children()) names.push_back(child->gameObject().name());
    return names;
}

// The texts of the toasts showing now.
std::vector<std::string> ShownToasts() {
    std::vector<std::string> shown;
    // The pool does not exist until the toast template has loaded, so no pool counts as no toasts.
    ObjectsPool* pool = ui().MessageToastPools();
    if (!pool) return shown;
    for (const eng::Transform* child : pool->transform().Children()) {
        // Finished toasts stay under the pool as inactive children, ready for reuse, and must not
        // be counted as showing.
        if (!child->gameObject().activeSelf()) continue;
        if (const eng::Transform* txt = child->Find("txt")) shown.push_back(txt->gameObject().GetComponent<eng::Text>()->text());
    }
    return shown;
}

TEST_F(UIManagerTest, BuildsThePersistentCanvasWithItsLayersInDrawOrder) {
    UIManager& manager = ui();
    ASSERT_NE(manager.ui_canvas(), nullptr);
    eng::GameObject& canvas = manager.ui_canvas()->gameObject();
    EXPECT_EQ(canvas.name(), "TeskCanvas");
    EXPECT_TRUE(canvas.scene()->isPersistent());
    // Children draw in order, so TOP is furthest back and SYSTEM in front.
    EXPECT_EQ(ChildNames(canvas.transform()), (std::vector<std::string>{"TOP", "MIDDLE", "BOTTOM", "SYSTEM", "UICamera"}));
    // Layer numbers start at 1. Any other number tried here, 0 and -1 included, falls back to the
    // canvas itself instead of a null layer.
    const std::pair<int, const char*> layers[] = {{1, "TOP"}, {2, "MIDDLE"}, {3, "BOTTOM"}, {4, "SYSTEM"}};
    for (auto [layer, name] : layers) EXPECT_EQ(manager.GetLayer(layer)->gameObject().name(), name) << layer;
    for (int other : {0, 5, -1}) EXPECT_EQ(manager.GetLayer(other), &canvas.transform()) << other;
    EXPECT_NE(manager.UICamera(), nullptr);
    // Both products are 1382400, so the expected value is 1.
    EXPECT_FLOAT_EQ(manager.canvasMacth, (1080.0f * 1280.0f) / (1920.0f * 720.0f));
}

TEST_F(UIManagerTest, OpensOnceTheTemplateIsBuiltAndDropsASecondOpenOfTheSameFrame) {
    std::vector<std::string> opened;
    ui().Open<U_TestPop>([&](U_TestPop*) { opened.push_back("first"); }, UILayer::Mid, {std::any(42)});
    // The first request is still loading, so this one is dropped whole: its callback, its layer
    // and its argument 7 must leave no trace.
    ui().Open<U_TestPop>([&](U_TestPop*) { opened.push_back("second"); }, UILayer::Top, {std::any(7)});
    EXPECT_TRUE(ui().IsLoading("U_TestPop"));
    EXPECT_EQ(ui().Get<U_TestPop>(), nullptr);

    te.Step();
    U_TestPop* pop = ui().Get<U_TestPop>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"first"});
    EXPECT_FALSE(ui().IsLoading("U_TestPop"));
    EXPECT_EQ(pop->objName, "U_TestPop");
    EXPECT_EQ(pop->gameObject().name(), "U_TestPop");
    EXPECT_EQ(pop->transform().parent(), ui().Mid());
    ASSERT_EQ(pop->opens.size(), 1u);
    ASSERT_EQ(pop->opens[0].size(), 1u);
    EXPECT_EQ(std::any_cast<int>(pop->opens[0][0]), 42);

    // Extra steps give a second instance time to turn up if the dropped request had been queued
    // after all.
    te.Step(4);
    EXPECT_EQ(ui().Mid()->childCount(), 1) << "one instance only";
    EXPECT_EQ(ui().Top()->childCount(), 0);
}

TEST_F(UIManagerTest, OpeningAVisibleScreenDoesNothing) {
    ui().Open<U_TestPop>();
    te.Step();
    U_TestPop* pop = ui().Get<U_TestPop>();
    ASSERT_NE(pop, nullptr);
    int called = 0;
    // Layer, argument and callback all differ from the first call, so any of them taking effect
    // would show below. The screen stays in Top, the layer used when none is given.
    ui().Open<U_TestPop>([&](U_TestPop*) { ++called; }, UILayer::Bot, {std::any(1)});
    te.Step();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(pop->opens.size(), 1u);
    EXPECT_EQ(pop->transform().parent(), ui().Top());
}

TEST_F(UIManagerTest, AHiddenScreenIsShownAgainWithNoArgumentsOnTopOfItsNewLayer) {
    ui().Open<U_TestPop>(nullptr, UILayer::Top, {std::any(1)});
    te.Step();
    U_TestPop* pop = ui().Get<U_TestPop>();
    ASSERT_NE(pop, nullptr);
    // Puts a neighbour in Mid. Without it the screen would be both first and last child there, and
    // the check for the topmost place would prove nothing.
    ui().Open<U_TestPlain>(nullptr, UILayer::Mid);
    te.Step(3);

    pop->Close(false);
    te.StepTime(0.25f);
    EXPECT_FALSE(pop->gameObject().activeSelf()) << "hidden after the out-animation";
    EXPECT_EQ(ui().Get<U_TestPop>(), pop) << "a hidden screen stays registered";

    U_TestPop* shown = nullptr;
    // The screen is still registered, so no template load is needed and the callback runs before
    // Open returns. The argument 2 is discarded.
    ui().Open<U_TestPop>([&](U_TestPop* p) { shown = p; }, UILayer::Mid, {std::any(2)});
    EXPECT_EQ(shown, pop) << "shown again at once, the same instance";
    EXPECT_TRUE(pop->gameObject().activeSelf());
    ASSERT_EQ(pop->opens.size(), 2u);
    EXPECT_TRUE(pop->opens[1].empty()) << "re-showing passes no arguments";
    EXPECT_EQ(pop->transform().parent(), ui().Mid());
    EXPECT_EQ(pop->transform().GetSiblingIndex(), ui().Mid()->childCount() - 1);
    EXPECT_EQ(pop->animPanel->localScale().x, 0) << "the pose is reset for the in-animation";
    te.StepTime(0.25f);
    EXPECT_FLOAT_EQ(pop->animPanel->localScale().x, 1);
}

TEST_F(UIManagerTest, AScreenClosedWithDestroyIsGoneAndOpensAsANewInstance) {
    ui().Open<U_TestPop>();
    te.Step();
    U_TestPop* first = ui().Get<U_TestPop>();
    ASSERT_NE(first, nullptr);
    // The Ref turns false once the screen is released. The raw pointer gives no such sign and must
    // not be used after the close has finished.
    eng::Ref<U_TestPop> firstRef(first);
    ui().Close<U_TestPop>(true);
    EXPECT_NE(ui().Get<U_TestPop>(), nullptr) << "still there while it animates out";
    te.StepTime(0.25f);
    EXPECT_EQ(ui().Get<U_TestPop>(), nullptr);
    EXPECT_FALSE(firstRef) << "released";

    ui().Open<U_TestPop>();
    te.Step();
    U_TestPop* second = ui().Get<U_TestPop>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->opens.size(), 1u);
    EXPECT_EQ(ui().Top()->childCount(), 1);

    // A hidden screen closed with destroy goes at once: it has nothing left to animate.
    second->Close(false);
    te.StepTime(0.25f);
    ASSERT_FALSE(second->gameObject().activeSelf());
    ui().Close<U_TestPop>(true);
    EXPECT_EQ(ui().Get<U_TestPop>(), nullptr);
    // The registration goes at once, but the child count is checked only after a step has let the
    // destroyed object leave the layer.
    te.Step();
    EXPECT_EQ(ui().Top()->childCount(), 0);
}

// An Open while the out-animation runs takes the screen back: the close step never runs, the
// in-animation plays and onOpened is called. Slides stand still at time scale 0, pops do not.
template <class T>
void ReopenDuringTheOutAnimation(test::TestEngine& te, bool destroy, float timeScale, bool atRest(const T&)) {
    ui().Open<T>();
    // Lets the in-animation finish at normal speed. The scale is changed only afterwards, because
    // a slide at time scale 0 would never reach its resting place.
    te.StepTime(0.5f);
    T* screen = ui().Get<T>();
    ASSERT_NE(screen, nullptr);
    eng::Ref<T> ref(screen);
    eng::Time::SetTimeScale(timeScale);

    ui().Close<T>(destroy);
    // One step puts the screen part way through its out-animation, which is the state that Open
    // has to reverse.
    te.Step();
    ASSERT_TRUE(screen->IsClosing());
    T* opened = nullptr;
    ui().Open<T>([&](T* s) { opened = s; });
    EXPECT_EQ(opened, screen);
    EXPECT_FALSE(screen->IsClosing());
    ASSERT_EQ(screen->opens.size(), 2u);

    // Runs well past the end of the out-animation, so a close step that was still pending would
    // hide or release the screen here. A slide at time scale 0 does not move in this second, so
    // the scale is then restored and half a second more lets it arrive.
    te.StepTime(1);
    eng::Time::SetTimeScale(1);
    te.StepTime(0.5f);
    ASSERT_TRUE(ref) << "not released";
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(ui().Get<T>(), screen);
    EXPECT_TRUE(atRest(*screen)) << "the in-animation ran to its end";
    // Removes the screen so that the next call builds a new instance. A leftover one would already
    // hold two entries in opens and break the count above.
    ui().Close<T>(true);
    te.StepTime(0.5f);
}

TEST_F(UIManagerTest, AnOpenDuringTheOutAnimationShowsTheScreenAgain) {
    for (float timeScale : {1.0f, 0.0f}) {
        for (bool destroy : {false, true}) {
            SCOPED_TRACE(testing::Message() << "time scale " << timeScale << (destroy ? ", destroy" : ", hide"));
            // T is spelled out because it cannot be deduced from a lambda. The lambda must capture
            // nothing, since only then does it convert to the function pointer that atRest is.
            ReopenDuringTheOutAnimation<U_TestPop>(te, destroy, timeScale, [](const U_TestPop& s) {
                return s.animPanel->localScale().x == 1.0f;
            });
            ReopenDuringTheOutAnimation<U_TestSlide>(te, destroy, timeScale, [](const U_TestSlide& s) {
                return s.animPanel->anchoredPosition().x == 0.0f;
            });
        }
    }
}

TEST_F(UIManagerTest, AScreenWhoseTemplateFailsIsLoggedAndCanBeOpenedAgain) {
    // Checks the loading flag on both sides of the failure: set right after Open, cleared two
    // steps later with nothing registered.
    auto attempt = [&](auto open, const char* name) {
        open();
        EXPECT_TRUE(ui().IsLoading(name)) << name;
        te.Step(2);
        EXPECT_FALSE(ui().IsLoading(name)) << name << ": not left loading for ever";
        EXPECT_FALSE(ui().IsRegistered(name)) << name;
    };
    // The second round shows that a failed load leaves no state that blocks another try. The log
    // is emptied each time, so the messages found belong to the current round.
    for (int round = 0; round < 2; ++round) {
        te.logs().Clear();
        attempt([] { ui().Open<U_Broken>(); }, "U_Broken");
        attempt([] { ui().Open<U_Missing>(); }, "U_Missing");
        EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "screen U_Broken not opened")) << round;
        EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "screen U_Missing not opened")) << round;
    }
    EXPECT_EQ(ui().Top()->childCount(), 0) << "nothing half-built is left behind";
}

// A class written after an address comment that held the folder: the manager adds "view2d/" itself.
class U_Foldered : public RecordingScreen {
public:
    // The part after the slash names a template that does load, so the refusal must come from the
    // folder in the address and not from a missing template.
    static constexpr const char* UIAddress = "view2d/U_TestPop";
};

TEST_F(UIManagerTest, AnAddressHoldingAFolderIsRefused) {
    bool opened = false;
    ui().Open<U_Foldered>([&](U_Foldered*) { opened = true; });
    // Checked before any step: the address is turned down inside Open, so no load ever starts.
    EXPECT_FALSE(ui().IsLoading("view2d/U_TestPop"));
    te.Step(2);
    EXPECT_FALSE(opened);
    EXPECT_EQ(ui().Top()->childCount(), 0);
    EXPECT_TRUE(te.logs().Contains(eng::LogLevel::Error, "screen address 'view2d/U_TestPop' must be a bare class name"));
}

TEST_F(UIManagerTest, RegisterExistingAdoptsScreensPlacedUnderTheCanvas) {
    eng::RectTransform* placed = eng::RectTransform::Create("SomethingElse", ui().Bot());
    U_TestPlain* screen = placed->gameObject().AddComponent<U_TestPlain>();
    eng::RectTransform* hidden = eng::RectTransform::Create("Hidden", ui().Mid());
    // Inactive before the screen is added, so RegisterExisting finds it only if its search covers
    // inactive objects.
    hidden->gameObject().SetActive(false);
    U_TestSlide* inactive = hidden->gameObject().AddComponent<U_TestSlide>();

    ui().RegisterExisting();
    // Adoption goes by the component's class, not by the object's name: SomethingElse is renamed
    // to the screen's address, which is the key later lookups use.
    EXPECT_EQ(placed->gameObject().name(), "U_TestPlain");
    EXPECT_EQ(screen->objName, "U_TestPlain");
    EXPECT_EQ(ui().Get<U_TestPlain>(), screen);
    EXPECT_EQ(ui().Get<U_TestSlide>(), inactive) << "inactive ones too";
    EXPECT_EQ(ui().Get<U_TestPop>(), nullptr);

    ui().Open<U_TestSlide>();
    EXPECT_TRUE(inactive->gameObject().activeSelf()) << "a registered screen is shown, not built again";
    EXPECT_FALSE(ui().IsLoading("U_TestSlide"));
}

TEST_F(UIManagerTest, TheFirstToastShowsOnceItsTemplateHasLoaded) {
    ui().Toast("hello");
    EXPECT_EQ(ui().MessageToastPools(), nullptr);
    EXPECT_TRUE(ShownToasts().empty());
    te.Step();
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{"hello"});
    // A rounded panel that keeps its corners at any width.
    const eng::Transform* toast = ui().MessageToastPools()->transform().GetChild(0);
    const eng::Image* panel = toast->gameObject().GetComponent<eng::Image>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->type(), eng::ImageType::Sliced);
    ASSERT_NE(panel->sprite(), nullptr);
    EXPECT_TRUE(panel->sprite()->hasBorder());
    EXPECT_FALSE(te.logs().Contains(eng::LogLevel::Error, "sprite"));

    // It rises and goes back to the pool.
    ObjectsPool* pool = ui().MessageToastPools();
    const size_t freeBefore = pool->FreeCount();
    // One frame beyond the rise time, so the toast has passed its end and not merely reached it.
    te.StepTime(Toast::kRiseTime + kFrame);
    EXPECT_TRUE(ShownToasts().empty());
    // The toast returns as a free entry instead of being destroyed, so the free count grows by
    // one.
    EXPECT_EQ(pool->FreeCount(), freeBefore + 1);
}

// The gap runs from one Toast call to the next. The step after the first toast uses one frame of
// it, which is why the longer wait is shortened by kFrame. A gap of exactly 0.5 is enough for the
// second toast to show.
TEST_F(UIManagerTest, ToastsCloserThanHalfASecondOfGameTimeAreDropped) {
    struct Case {
        float gap;
        float timeScale;
        bool secondShows;
    } cases[] = {
        {0.25f, 1, false},
        {0.5f, 1, true},
        {2.0f, 0, false},  // game time stands still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << " at time scale " << c.timeScale);
        te.StepTime(2);  // well past any earlier toast
        eng::Time::SetTimeScale(1);
        ui().Toast("first");
        te.Step();
        // Set only after the first toast has had its step, so in the third case just that one
        // frame of game time passes, however long the wait.
        eng::Time::SetTimeScale(c.timeScale);
        te.StepTime(c.gap - kFrame);
        ui().Toast("second");
        te.Step();
        std::vector<std::string> shown = ShownToasts();
        // Counts only the second toast, as the first may still be rising.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "second"), c.secondShows ? 1 : 0);
        eng::Time::SetTimeScale(1);
        te.StepTime(2);
    }
}

}  // namespace

namespace {

// Callers that do not know a screen's class open and close it by name; a missing or broken
// template reaches the failure callback (once), a good one the open callback with its screen.
TEST_F(UIManagerTest, ByNameOpensTheNamedScreenOrCallsTheFailurePath) {
    struct Outcome {
        int opened = 0;
        int failed = 0;
        BaseUI* screen = nullptr;
    };
    // The callbacks can run after this lambda has returned. They hold a reference to the caller's
    // Outcome, so each Outcome must outlive the steps that finish the load.
    auto open = [](const std::string& name, Outcome& o) {
        ui().Open(
            name, int(UILayer::Top), {std::any(5)},
            [&o](BaseUI& s) {
                ++o.opened;
                o.screen = &s;
            },
            [&o] { ++o.failed; });
    };
    Outcome good, missing, broken, foldered;
    open("U_TestPop", good);
    open("U_Missing", missing);
    open("U_Broken", broken);
    open("view2d/U_TestPop", foldered);
    te.Step(2);
    EXPECT_EQ(good.opened, 1);
    EXPECT_EQ(good.failed, 0);
    ASSERT_NE(dynamic_cast<U_TestPop*>(good.screen), nullptr);
    EXPECT_EQ(std::any_cast<int>(static_cast<U_TestPop*>(good.screen)->opens.at(0).at(0)), 5);
    // A missing template, a broken one and a refused address all end the same way for the caller:
    // one failure call and no open call.
    for (const Outcome* o : {&missing, &broken, &foldered}) {
        EXPECT_EQ(o->opened, 0);
        EXPECT_EQ(o->failed, 1);
    }
    ui().Close("U_TestPop", true);
    te.StepTime(2);
    EXPECT_FALSE(ui().IsRegistered("U_TestPop"));
    ui().Close("U_NeverOpened", true);  // nothing to close: nothing happens
}

}  // namespace
