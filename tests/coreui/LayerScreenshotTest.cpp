// Opens a small screen on each canvas layer through UIManager, draws them offscreen at two screen
// sizes and checks where they overlap that the layers draw TOP, MIDDLE, BOTTOM, SYSTEM from back
// to front. The frames are written to PNG files (their paths are printed) for a person to look at.
//
// The screens, between them, use every kind of widget: a menu with a masked scroll list, a
// canvas group and a raw image (Top); the top bar and a guide tip (Mid); a settings popup with a
// slider, toggles, a toggle group and an input field (Bot); a network-error dialog with a radial
// fill that fades in (System).

#include "CoreUiFixture.h"

#include "core/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "support/OffscreenSurface.h"

#include <cstdlib>
#include <filesystem>

class U_SampleMenu : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SampleMenu";
};
class U_SampleTopBar : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SampleTopBar";
};
class U_SampleSettings : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SampleSettings";
};
class U_SampleNetError : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_SampleNetError";
};

namespace {

UIManager& ui() { return UIManager::Instance(); }

// Colours of the style sheet the sample screens use.
constexpr eng::Color kChosen{241 / 255.0f, 43 / 255.0f, 48 / 255.0f, 1};
constexpr eng::Color kPanel{1, 1, 1, 1};
constexpr eng::Color kPanelDark{28 / 255.0f, 34 / 255.0f, 48 / 255.0f, 230 / 255.0f};

eng::Color Over(eng::Color front, eng::Color back) {
    const float a = front.a;
    return {front.r * a + back.r * (1 - a), front.g * a + back.g * (1 - a), front.b * a + back.b * (1 - a), 1};
}

bool Near(test::Pixel p, eng::Color c, int tolerance = 8) {
    auto close = [&](uint8_t v, float f) { return std::abs(int(v) - int(f * 255 + 0.5f)) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

std::string Describe(test::Pixel p) { return fmt::format("({}, {}, {})", p.r, p.g, p.b); }

eng::RectTransform* RectAt(const std::string& path) {
    eng::GameObject* g = eng::GameObject::Find(path);
    return g ? dynamic_cast<eng::RectTransform*>(&g->transform()) : nullptr;
}

class LayerScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LayerScreenshotTest, LayersDrawTopMiddleBottomSystemBackToFront) {
    const auto [w, h] = GetParam();
    std::string error;
    auto surface = test::OffscreenSurface::Create(w, h, error);
    if (!surface) GTEST_SKIP() << "no offscreen GL context: " << error;
    test::TestEngine::Options options = CoreUiOptions();
    options.headless = false;
    test::TestEngine te(options);
    eng::ComponentRegistry& registry = te.engine().Registry();
    RegisterScreen<U_SampleMenu>(registry);
    RegisterScreen<U_SampleTopBar>(registry);
    RegisterScreen<U_SampleSettings>(registry);
    RegisterScreen<U_SampleNetError>(registry);

    // Opened front to back: the drawing order must come from the layers, not from the openings.
    ui().Open<U_SampleNetError>(nullptr, UILayer::System);
    ui().Open<U_SampleSettings>(nullptr, UILayer::Bot);
    ui().Open<U_SampleTopBar>(nullptr, UILayer::Mid);
    ui().Open<U_SampleMenu>(nullptr, UILayer::Top);
    te.StepTime(1);  // built, and every in-animation over
    const std::pair<BaseUI*, UILayer> opened[] = {{ui().Get<U_SampleMenu>(), UILayer::Top},
                                                  {ui().Get<U_SampleTopBar>(), UILayer::Mid},
                                                  {ui().Get<U_SampleSettings>(), UILayer::Bot},
                                                  {ui().Get<U_SampleNetError>(), UILayer::System}};
    for (auto [screen, layer] : opened) {
        ASSERT_NE(screen, nullptr) << int(layer);
        EXPECT_EQ(screen->transform().parent(), ui().GetLayer(layer)) << screen->objName;
    }
    // The countdown is filled by a number in the template.
    EXPECT_EQ(RectAt("TeskCanvas/SYSTEM/U_SampleNetError/root/countdown")->gameObject().GetComponent<eng::Image>()->type(),
              eng::ImageType::Filled);

    surface->Clear();
    te.Step();
    surface->Read();
    const float scale = float(surface->height()) / 1080.0f;
    auto screenPoint = [&](eng::Vec2 canvas) { return eng::Vec2{surface->width() / 2 + canvas.x * scale, surface->height() / 2 + canvas.y * scale}; };
    auto pixel = [&](eng::Vec2 canvas) {
        eng::Vec2 p = screenPoint(canvas);
        return surface->At(int(p.x), int(p.y));
    };

    // Points, in canvas units from the centre, where a panel of one layer lies over one of the
    // layer behind (both rectangles hold the point), or where a panel shows on its own.
    const std::string top = "TeskCanvas/TOP/U_SampleMenu/root/", mid = "TeskCanvas/MIDDLE/U_SampleTopBar/root/",
                      bot = "TeskCanvas/BOTTOM/U_SampleSettings/", sys = "TeskCanvas/SYSTEM/U_SampleNetError/";
    struct Probe {
        const char* what;
        eng::Vec2 at;
        std::string front, behind;
        eng::Color expected;
    } probes[] = {
        {"the play button (Top) alone", {840, -470}, top + "playBtn", "", kChosen},
        {"the guide tip (Mid) over the play button (Top)", {460, -405}, mid + "tip", top + "playBtn", Over(kPanelDark, kChosen)},
        {"the settings popup (Bot) over the guide tip (Mid)", {300, -290}, bot + "root", mid + "tip", kPanel},
        {"the network-error dialog (System) over the settings popup (Bot)", {350, 130}, sys + "root", bot + "root", Over(kPanelDark, kPanel)},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        for (const std::string& path : {p.front, p.behind}) {
            if (path.empty()) continue;
            eng::RectTransform* rect = RectAt(path);
            ASSERT_NE(rect, nullptr) << path;
            EXPECT_TRUE(eng::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint(p.at))) << path;
        }
        test::Pixel got = pixel(p.at);
        EXPECT_TRUE(Near(got, p.expected)) << "pixel " << Describe(got);
    }

    for (const eng::LogRecord& r : te.logs().Records())
        EXPECT_LT(r.level, eng::LogLevel::Warning) << r.tag << ": " << r.text;

    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    std::filesystem::path out = std::filesystem::temp_directory_path() / ("lanesplit_layers_" + size + ".png");
    ASSERT_TRUE(surface->WritePng(out.string()));
    std::printf("Layer screenshot: %s (%d draw calls)\n", out.string().c_str(), eng::UiSystem::Get().Stats().drawCalls);

    // A toast over it all: a rounded panel, so its corners show what lies behind.
    ui().Toast("Settings saved");
    te.StepTime(0.25f);
    ASSERT_NE(ui().MessageToastPools(), nullptr);
    eng::GameObject& toast = ui().MessageToastPools()->transform().GetChild(0)->gameObject();
    surface->Clear();
    te.Step();
    surface->Read();
    out = std::filesystem::temp_directory_path() / ("lanesplit_layers_" + size + "_toast.png");
    ASSERT_TRUE(surface->WritePng(out.string()));
    std::printf("Toast screenshot: %s\n", out.string().c_str());
    eng::Vec3 corners[4];  // screen pixels, bottom-left first, then clockwise
    dynamic_cast<eng::RectTransform&>(toast.transform()).GetWorldCorners(corners);
    const int inset = 3;
    const int left = int(corners[0].x) + inset, bottom = int(corners[0].y) + inset;
    const int middle = int((corners[0].y + corners[1].y) / 2);
    const test::Pixel corner = surface->At(left, bottom), edge = surface->At(left, middle);
    toast.SetActive(false);
    surface->Clear();
    te.Step();
    surface->Read();
    EXPECT_TRUE(Near(surface->At(left, bottom), {corner.r / 255.0f, corner.g / 255.0f, corner.b / 255.0f, 1}, 2))
        << "the rounded corner leaves what is behind it";
    EXPECT_FALSE(Near(surface->At(left, middle), {edge.r / 255.0f, edge.g / 255.0f, edge.b / 255.0f, 1}, 2))
        << "the straight edge covers it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayerScreenshotTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)));

}  // namespace
