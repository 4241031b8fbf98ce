// The garage drawn offscreen at 16:9 and 20:9: the main-menu showcase, the store's bike list and
// its repaint view. The bike must sit inside the free part of the screen in each view, the
// store's panels on screen with their texts fitting in every language; the frames go to
// $LANESPLIT_SCREEN_SHOTS (when set) for a person to look at.

#include "GarageFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/showcase/MainMouseOrbit.h"
#include "screens/U_TopBar.h"
#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "support/OffscreenSurface.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Starts inside out, so the first point taken in replaces all four edges. A box that took no point
// has a height of -2e9 and fails the size check in expectFree, though its edge checks pass.
struct ScreenBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

// The shown bike's box on screen, in pixels from the bottom left.
ScreenBox BikeOnScreen(SceneMainCtrol& s) {
    ScreenBox box;
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !s.ShownModel()) return box;
    // The bike is made of several meshes, so the box grows over the world bounds of each. Bounds
    // are at least as large as the mesh they hold, so the result errs towards too big.
    for (eng::MeshRenderer* r : s.ShownModel()->GetComponentsInChildren<eng::MeshRenderer>()) {
        const eng::Bounds b = r->worldBounds();
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the sign on each axis: i = 5 gives +x, -y, +z. All
            // eight corners are projected because the camera's angle decides which of them lies
            // outermost.
            const eng::Vec3 corner = b.center + eng::Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1) * b.extents;
            const eng::Vec3 p = cam->WorldToScreenPoint(corner);
            box.x0 = std::min(box.x0, p.x), box.x1 = std::max(box.x1, p.x);
            box.y0 = std::min(box.y0, p.y), box.y1 = std::max(box.y1, p.y);
        }
    }
    return box;
}

// The screen rectangle of a store child.
ScreenBox Panel(const std::string& child) {
    ScreenBox box;
    eng::GameObject* g = eng::GameObject::Find(GarageTest::StorePath(child));
    auto* rect = g ? dynamic_cast<eng::RectTransform*>(&g->transform()) : nullptr;
    if (!rect) return box;
    eng::Vec3 c[4];
    rect->GetWorldCorners(c);
    // Corner 0 is the bottom left and corner 2 the top right; both are taken as pixels, like the
    // bike's box, so the two can be compared.
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Walks the active tree under root with a stack of its own. Each rectangle must lie on the screen,
// and each text that isn't empty must fit its own rectangle.
void ExpectTextsFit(eng::Transform& root, int w, int h, const std::string& what) {
    std::vector<eng::Transform*> stack{&root};
    while (!stack.empty()) {
        eng::Transform* t = stack.back();
        stack.pop_back();
        // Children are pushed only after this check, so an inactive object takes its whole subtree
        // out of the walk.
        if (!t->gameObject().activeInHierarchy()) continue;
        // The tiles scroll under the list's mask, past its ends; the list itself is checked.
        if (t->gameObject().name() != "content")
            for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
        auto* rect = dynamic_cast<eng::RectTransform*>(t);
        // The root and dragArea are excused from the checks themselves, but their children are
        // already on the stack and still get checked.
        if (!rect || t == &root || t->gameObject().name() == "dragArea" || t->gameObject().name() == "content") continue;
        eng::Vec3 c[4];
        rect->GetWorldCorners(c);
        const std::string name = what + ": " + t->gameObject().name();
        // Half a pixel of slack absorbs rounding in the layout.
        EXPECT_GE(c[0].x, -0.5f) << name;
        EXPECT_GE(c[0].y, -0.5f) << name;
        EXPECT_LE(c[2].x, w + 0.5f) << name;
        EXPECT_LE(c[2].y, h + 0.5f) << name;
        auto* text = t->gameObject().GetComponent<eng::Text>();
        if (!text || text->text().empty()) continue;
        const std::string quoted = name + " \"" + text->text() + "\"";
        EXPECT_LE(text->renderedWidth(), rect->rect().width + 1) << quoted;
        EXPECT_LE(text->renderedHeight(), rect->rect().height + 1) << quoted;
        if (text->resizeTextForBestFit()) {
            // Best fit shrinks the font down to its minimum size. A text that ends at the minimum
            // has no room left, so it must stay above it.
            EXPECT_GT(text->fittedFontSize(), float(text->resizeTextMinSize())) << quoted;
        }
    }
}

// The parameter is the screen's width and height in pixels.
class GarageShotsTest : public ::testing::TestWithParam<std::pair<int, int>> {};

// Lets a parameterised test hold the garage fixture as a plain object. TestBody is pure virtual in
// the base and needs a body here, and the using lines make the protected helpers public.
class ShotsFixture : public GarageTest {
public:
    ShotsFixture() : GarageTest(false) {}
    void TestBody() override {}
    using GarageTest::Boot;
    using GarageTest::OpenStore;
    using GarageTest::Tap;
    using GarageTest::te;
};

TEST_P(GarageShotsTest, TheBikeIsFramedInEveryViewAndTheStoreFitsInEveryLanguage) {
    const auto [w, h] = GetParam();
    std::string error;
    // Declared before the fixture and the renderer, so it is destroyed after them; the renderer
    // holds a raw pointer to it.
    std::unique_ptr<eng::Window> window;
    test::OutsideLeakChecks([&] {
        eng::WindowConfig wc;
        wc.offscreen = true;
        wc.width = w;
        wc.height = h;
        window = eng::Window::Create(wc, error);
    });
    // A machine that can't create the window skips the test instead of failing it.
    if (!window) GTEST_SKIP() << "no offscreen GL: " << error;
    eng::Screen::SetSize(w, h);
    ShotsFixture f;
    std::unique_ptr<eng::RenderSystem> render;
    test::OutsideLeakChecks([&] { render = std::make_unique<eng::RenderSystem>(f.te->engine(), window.get()); });
    ASSERT_FALSE(render->IsNull());
    ASSERT_TRUE(f.Boot([](D_Player& p) {
        // The top bar must later show this amount as "123,456".
        p.coin = 123456;
        p.currentMoto = 0;
    }));
    const char* dir = std::getenv("LANESPLIT_SCREEN_SHOTS");
    if (dir) std::filesystem::create_directories(dir);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SceneMainCtrol& showcase = SceneMainCtrol::Instance();
    MainMouseOrbit* orbit = showcase.mo.Get();
    ASSERT_NE(orbit, nullptr);
    // Puts the camera in a view and holds it at one yaw. Everything that could turn the orbit is
    // switched off or zeroed, and 0.3 s is far below the 3 s idle delay after which it turns by
    // itself. The yaw is set again in case those frames changed it.
    auto pose = [&](int view, float yaw) {
        showcase.MoveCamera(view);
        orbit->autoRotate = false;
        orbit->canDrag = false;
        orbit->settling = false;
        orbit->idleTimer = 0;
        orbit->inertiaVelocity = 0;
        orbit->yaw = yaw;
        f.te->StepTime(0.3f);
        orbit->yaw = yaw;
    };
    // Steps one frame and reads it back, so state set just before the call is in the picture. The
    // size is checked even when no folder is given. A failed ASSERT in here leaves only the
    // lambda, not the test.
    auto shoot = [&](const std::string& name) {
        eng::FramePixels px;
        test::OutsideLeakChecks([&] {
            f.te->Step();
            render->renderer().ReadPixels(px);
        });
        EXPECT_EQ(px.width, w);
        if (!dir) return;
        const std::filesystem::path out = std::filesystem::path(dir) / (name + "_" + size + ".png");
        std::string writeError;
        ASSERT_TRUE(eng::Screenshot::WritePng(px, out.string(), writeError)) << writeError;
        std::printf("Screen shot: %s\n", out.string().c_str());
    };
    // 14.4 pixels at a height of 720, 21.6 at 1080.
    const float margin = 0.02f * float(h);
    // right and bottom are the pixel edges of the free area. Three yaws are tried because the
    // bike's outline changes as the camera goes round it. At a height of 720 the bike must end 72
    // pixels below the top and be over 216 tall.
    auto expectFree = [&](const char* what, float right, float bottom) {
        for (float yaw : {0.0f, 90.0f, 200.0f}) {
            SCOPED_TRACE(std::string(what) + " at yaw " + std::to_string(int(yaw)));
            orbit->yaw = yaw;
            // The camera follows the new yaw only when a frame runs, so the box is measured after
            // it.
            f.te->Step();
            const ScreenBox b = BikeOnScreen(showcase);
            EXPECT_GE(b.x0, margin);
            EXPECT_LE(b.x1, right - margin);
            EXPECT_GE(b.y0, bottom + margin);
            EXPECT_LE(b.y1, float(h) - 0.1f * float(h)) << "under the top bar";
            EXPECT_GT(b.y1 - b.y0, 0.3f * float(h)) << "big enough to see";
        }
    };

    // Main menu: the bike right of the menu's buttons.
    UIManager::Instance().Open("U_Main", int(UILayer::Top), {}, {});
    f.te->StepTime(0.5f);
    pose(SceneMainCtrol::kMainView, 20);
    shoot("garage_main");
    expectFree("main", float(w), 0);
    {
        // Measured at yaw 200, the last one expectFree left. At a width of 1280 the middle must
        // lie beyond 704.
        const ScreenBox b = BikeOnScreen(showcase);
        EXPECT_GT((b.x0 + b.x1) * 0.5f, 0.55f * float(w)) << "right of centre";
    }

    UIManager::Instance().Close("U_Main", true);
    f.te->StepTime(0.5f);
    U_Store* store = f.OpenStore();
    ASSERT_NE(store, nullptr);
    // The top bar over the store, as the menus open it.
    UIManager::Instance().Open<U_TopBar>([](U_TopBar* bar) { bar->SetView(TopBarView::StoreView); }, int(UILayer::Mid));
    // Opening doesn't hand the bar back here, so frames run until the manager has it.
    ASSERT_TRUE(f.te->StepUntil([] { return UIManager::Instance().Get<U_TopBar>() != nullptr; }, 60));
    f.te->StepTime(0.5f);
    pose(SceneMainCtrol::kStoreView, 20);
    for (std::string_view code : {std::string_view("US"), std::string_view("ES")}) {
        LanguageManager::Instance().Init(std::string(code));
        // Init changes the language, the event tells the open screens, and the frame after it lets
        // the layout settle before anything is measured.
        EventBus::Instance().Broadcast(Events::RestMultilingual);
        f.te->Step();
        ExpectTextsFit(store->transform(), w, h, "store " + std::string(code));
    }
    // The pictures show the top bar's state; these say so without looking.
    auto expectTopBar = [&](const char* what) {
        SCOPED_TRACE(what);
        U_TopBar* bar = UIManager::Instance().Get<U_TopBar>();
        ASSERT_NE(bar, nullptr);
        eng::Transform* coin = bar->transform().Find("top/coin/txt1_1");
        eng::Text* coinText = coin ? coin->gameObject().GetComponent<eng::Text>() : nullptr;
        ASSERT_NE(coinText, nullptr);
        EXPECT_EQ(std::string(coinText->text()), "123,456");
        ASSERT_TRUE(bar->backMainBtn.Get() && bar->motoLvBar.Get());
        EXPECT_NEAR(bar->backMainBtn->anchoredPosition().x, 0, 0.5f) << "the back button shows";
        // Further left than its own width, so no part of it is in view.
        EXPECT_LT(bar->motoLvBar->anchoredPosition().x, -bar->motoLvBar->rect().width) << "the level bar is away";
    };
    // The loop above ended on ES, so this picture is in Spanish.
    shoot("garage_store");
    expectTopBar("store");
    // The free area ends at the left edge of the data panel and starts above the top edge of the
    // bike list.
    expectFree("store", Panel("root/dataView").x0, Panel("root/motoScroll").y1);

    ASSERT_TRUE(f.Tap("root/dataViewBtnBars/gaizhuangBtn"));
    pose(SceneMainCtrol::kModifyView, 0);
    // Calls the handler directly with a wheel point and a colour, so the pictures show a repainted
    // bike without a pointer pick.
    store->OnPaletteColorChanged(0.3f, 0.7f, {0.2f, 0.8f, 0.4f, 1});
    for (std::string_view code : LanguageManager::kCodes) {
        LanguageManager::Instance().Init(std::string(code));
        EventBus::Instance().Broadcast(Events::RestMultilingual);
        f.te->Step();
        ExpectTextsFit(store->transform(), w, h, "repaint " + std::string(code));
    }
    // Taken in the last language of kCodes; the next picture is back in US.
    shoot("garage_repaint_in");
    LanguageManager::Instance().Init("US");
    EventBus::Instance().Broadcast(Events::RestMultilingual);
    shoot("garage_repaint");
    expectTopBar("repaint");
    // The colour picker bounds the right side; the bottom is the screen's own edge.
    expectFree("repaint", Panel("root/paletteColorPicker").x0, 0);
    // Released while the engine and the window still exist, and outside the leak checks just as it
    // was created.
    test::OutsideLeakChecks([&] { render.reset(); });
}

// 16:9 and 20:9; the whole test runs once for each.
INSTANTIATE_TEST_SUITE_P(Sizes, GarageShotsTest, ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
