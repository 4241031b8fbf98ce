// Draws a sample screen with every kind of widget offscreen at two screen sizes and writes the
// frames to PNG files (their paths are printed) for a person to look at.

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

#include "support/OffscreenSurface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace eng;

// The meaning of size depends on the anchors. Where they coincide it is the size itself, and where
// they are apart it is added to the parent's span, so {0, 0} to {1, 1} with size {-20, 0} is 20
// narrower than the parent and equally high.
RectTransform* Node(const std::string& name, Transform& parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, &parent);
    rt->SetAnchors(aMin, aMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}
// The position is the offset between the two centres, which lets the pixel checks in SampleScreen
// find a spot by adding up the offsets of its parents.
RectTransform* Centered(const std::string& name, Transform& parent, Vec2 pos, Vec2 size) {
    return Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}
// Sliced is the default here because most callers stretch a sprite with borders. Callers that show
// a circle or a ring switch the type to Simple afterwards.
Image* Panel(const std::string& name, Transform& parent, Vec2 pos, Vec2 size, const char* sprite, Color c) {
    Image* img = Centered(name, parent, pos, size)->gameObject().AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetType(ImageType::Sliced);
    img->SetColor(c);
    return img;
}
// Has no size of its own: it fills the parent with a margin of 10 units left and right. A label
// that needs its own box gets a row node as its parent.
Text* Label(const std::string& name, Transform& parent, const std::string& s, float size, Color c, TextAnchor a = TextAnchor::MiddleCenter) {
    Text* t = Node(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0})->gameObject().AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(a);
    return t;
}

// The same red as #F12B30 in the markup strings, so tagged text and tinted images match.
const Color kRed{241 / 255.0f, 43 / 255.0f, 48 / 255.0f, 1};
const Color kInk{0.13f, 0.14f, 0.17f, 1};

// Every widget kind on one screen, laid out for 1920 x 1080 reference units.
void BuildSampleScreen() {
    // Made without a parent, so it becomes a root object. SampleScreen creates the scene just
    // before it calls this.
    Canvas* canvas = RectTransform::Create("Canvas")->gameObject().AddComponent<Canvas>();
    Transform& root = canvas->transform();
    Image* bg = Node("Background", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject().AddComponent<Image>();
    bg->SetColor({0.93f, 0.94f, 0.96f, 1});

    // Top bar with a title, icons and a coin amount with an inline sprite.
    Image* bar = Node("TopBar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120})->gameObject().AddComponent<Image>();
    // Anchors and pivot on the top edge make the bar hang 120 units down from it at any canvas
    // width.
    bar->SetColor(kInk);
    // A hex escape takes in every hex digit that follows it. A space or another non-hex character
    // has to come after such bytes, or the string must be split there.
    Label("Title", bar->transform(), "\xEF\x80\x95  <b>LANESPLIT</b> <color=#F12B30>Garage</color>", 56, Color::White(), TextAnchor::MiddleLeft);
    Text* coins = Label("Coins", bar->transform(), "<sprite name=circle> 12,345  <color=yellow>\xEF\x80\x85</color> 87", 44, Color::White(),
                        TextAnchor::MiddleRight);
    // The inline sprite tag in the text gives just a name, and this says which atlas to find it
    // in.
    coins->SetSpriteAtlas("builtin");

    // Left card: buttons, toggles, a slider and an input field.
    Image* card = Panel("Card", root, {-480, -40}, {820, 800}, "rounded", Color::White());
    // Siblings draw in order, so a shadow made after the card has to move to the front of the list
    // to lie behind it. It is 20 units larger on each side and 12 lower than the card.
    Panel("Shadow", root, {-480, -52}, {860, 840}, "shadow", {0, 0, 0, 1})->transform().SetAsFirstSibling();
    // The shadow has just gone before the background and would be covered by it. This second move
    // gives the order background, shadow, bar, card.
    bg->transform().SetAsFirstSibling();
    Transform& c = card->transform();
    // The row starts 20 units below the card's top and is 20 units in at both sides. The label
    // adds its own 10, so the heading starts 30 units from the card's edge.
    Label("Heading", *Node("HeadingRow", c, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 80}), "Settings", 48, kInk, TextAnchor::MiddleLeft);

    Image* play = Panel("PlayBtn", c, {-190, 230}, {340, 110}, "pill", kRed);
    play->gameObject().AddComponent<Button>();
    Label("Label", play->transform(), "\xEF\x81\x8B  PLAY", 44, Color::White())->SetBold(true);
    Image* shop = Panel("ShopBtn", c, {190, 230}, {340, 110}, "pill", {0.2f, 0.55f, 0.95f, 1});
    auto* shopButton = shop->gameObject().AddComponent<Button>();
    // Switching this off starts a colour fade, one reason why the test runs frames before it looks
    // at pixels.
    shopButton->SetInteractable(false);
    Label("Label", shop->transform(), "\xEF\x81\xBA  SHOP", 44, Color::White());

    auto* group = c.gameObject().AddComponent<ToggleGroup>();
    const char* modes[3] = {"Tilt", "Buttons", "Wheel"};
    for (int i = 0; i < 3; ++i) {
        // Centres at -260, 0 and 260 with a width of 230 leave gaps of 30.
        Image* box = Panel(std::string("Toggle") + modes[i], c, {-260.0f + 260 * i, 90}, {230, 80}, "roundedSmall", {0.9f, 0.91f, 0.94f, 1});
        Image* check = Panel("Check", box->transform(), {-80, 0}, {44, 44}, "circle", kRed);
        check->SetType(ImageType::Simple);
        auto* t = box->gameObject().AddComponent<Toggle>();
        t->graphic = check;
        // Set without notifying and before the toggle joins the group, so the group receives one
        // toggle that is on, the middle one, and two that are off.
        t->SetIsOnWithoutNotify(i == 1);
        t->SetGroup(group);
        Text* l = Label("Label", box->transform(), modes[i], 34, kInk);
        // The checkmark covers 13 to 57 units from the box's left edge: 115 - 80 = 35, plus or
        // minus 22. Starting the text at 70 clears it, and the right margin stays at 10.
        l->rectTransform().SetOffsetMin({70, 0});
    }

    Label("VolumeLabel", *Centered("VolumeRow", c, {0, -20}, {740, 50}), "Volume", 34, kInk, TextAnchor::MiddleLeft);
    Image* track = Panel("Slider", c, {60, -20}, {540, 24}, "pill", {0.85f, 0.86f, 0.9f, 1});
    // The slider's fill and handle each get an area as wide as the track to move in.
    RectTransform* area = Node("Fill Area", track->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* fill = Node("Fill", *area, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject().AddComponent<Image>();
    fill->SetSprite("pill");
    fill->SetType(ImageType::Sliced);
    fill->SetColor(kRed);
    RectTransform* handleArea = Node("Handle Area", track->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* handle = Panel("Handle", *handleArea, {0, 0}, {56, 56}, "circle", Color::White());
    handle->SetType(ImageType::Simple);
    // A child of the handle, so it travels with it.
    Panel("HandleRing", handle->transform(), {0, 0}, {56, 56}, "ring", kRed)->SetType(ImageType::Simple);
    auto* slider = track->gameObject().AddComponent<Slider>();
    // Fill and handle are assigned first, so that both are there by the time the value is set.
    slider->fillRect = &fill->rectTransform();
    slider->handleRect = &handle->rectTransform();
    slider->SetValue(0.65f);

    Image* inputBox = Panel("NameInput", c, {0, -140}, {740, 90}, "outline", {0.6f, 0.62f, 0.68f, 1});
    // Left empty, because the input field below is given the text to show.
    Text* typed = Label("Text", inputBox->transform(), "", 36, kInk, TextAnchor::MiddleLeft);
    Text* hint = Label("Placeholder", inputBox->transform(), "Rider name", 36, {0.6f, 0.6f, 0.65f, 1}, TextAnchor::MiddleLeft);
    auto* field = inputBox->gameObject().AddComponent<InputField>();
    field->textComponent = typed;
    field->placeholder = hint;
    field->SetText("Valentina R\xC3\xB6ssi");

    Text* para = Label("Wrapped", *Centered("Para", c, {0, -290}, {740, 150}),
                       "Long texts wrap inside their rectangle at spaces; a best-fit text shrinks until it fits, and a "
                       "gradient runs over each glyph.",
                       30, {0.35f, 0.36f, 0.4f, 1}, TextAnchor::UpperLeft);
    // Removes the side margins that Label adds, so the paragraph wraps at the full 740 units of
    // its row.
    para->rectTransform().SetSizeDelta({0, 0});

    // Right column: a scroll list with a mask, fills, a raw image, a faded group, a gradient text.
    Image* listBg = Panel("List", root, {420, 90}, {560, 540}, "rounded", Color::White());
    // 15 units in from the list on each side, which makes it 530 x 510. The mask cuts the rows at
    // this rectangle.
    RectTransform* view = Node("Viewport", listBg->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -30});
    view->gameObject().AddComponent<RectMask2D>();
    // Anchored to the viewport's top edge and growing downwards. The 1200 units are more than
    // twice the viewport's height, so there is something to clip and scroll.
    RectTransform* content = Node("Content", *view, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {0, 1200});
    for (int i = 0; i < 12; ++i) {
        // Rows are 90 high and start every 100 units, so the twelfth ends at 1190, just inside the
        // content.
        Image* row = Node("Row" + std::to_string(i), *content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100.0f * i}, {0, 90})->gameObject().AddComponent<Image>();
        row->SetSprite("roundedSmall");
        row->SetType(ImageType::Sliced);
        row->SetColor(i % 2 ? Color{0.95f, 0.95f, 0.97f, 1} : Color{1, 0.93f, 0.93f, 1});
        Label("Label", row->transform(), "Bike " + std::to_string(i + 1) + "   <color=#F12B30>\xEF\x88\x86</color> " + std::to_string(120 + 7 * i) + " km/h", 34,
              kInk, TextAnchor::MiddleLeft);
    }
    auto* scroll = listBg->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    // The content is as wide as the viewport, so there is nothing to scroll sideways.
    scroll->horizontal = false;

    const float fills[3] = {0.25f, 0.6f, 0.9f};
    const FillMethod methods[3] = {FillMethod::Radial360, FillMethod::Radial360, FillMethod::Horizontal};
    for (int i = 0; i < 3; ++i) {
        // A ring at the same place under each fill, so that the part left unfilled still has an
        // outline.
        Panel("RingBg" + std::to_string(i), root, {240.0f + 180 * i, -300}, {140, 140}, "ring", {0.85f, 0.86f, 0.9f, 1})->SetType(ImageType::Simple);
        Image* f = Panel("Fill" + std::to_string(i), root, {240.0f + 180 * i, -300}, {140, 140}, i == 2 ? "rounded" : "circle", kRed);
        f->SetType(ImageType::Filled);
        f->SetFillMethod(methods[i]);
        f->SetFillOrigin(2);
        f->SetFillAmount(fills[i]);
    }

    auto tex = std::make_shared<Texture>(64, 64, "Gradient");
    // Red rises with x and blue with y. Dividing by 63, the last index, makes the final column and
    // row reach 1.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, {x / 63.0f, 0.3f, y / 63.0f, 1});
    // Comes after the pixel writes, so that the texture handed to the image holds the finished
    // gradient.
    tex->Apply();
    RawImage* raw = Centered("Raw", root, {780, -300}, {140, 140})->gameObject().AddComponent<RawImage>();
    raw->SetTexture(tex);

    Image* faded = Panel("Faded", root, {420, -440}, {560, 90}, "pill", kInk);
    // The group's alpha also covers its children, so the white label fades along with the panel.
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.45f);
    Label("Label", faded->transform(), "Canvas group at 45%", 34, Color::White());

    Text* big = Label("Gradient", *Node("GradientRow", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-80, 110}), "SPEED 287", 96, Color::White(),
                      TextAnchor::LowerRight);
    big->SetBold(true);
    // The first two colours belong to the top of a glyph and the last two to the bottom, so each
    // letter runs from red down to yellow.
    big->SetGradient({kRed, kRed, {1, 0.8f, 0.1f, 1}, {1, 0.8f, 0.1f, 1}});
    big->SetBestFit(true, 20, 96);
}

// The parameter is the surface's width and height in pixels.
class ScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenshotTest, SampleScreen) {
    const auto [w, h] = GetParam();
    std::string error;
    // Made before the engine, which needs a GL context once headless is off. Being declared first
    // it is also destroyed last, so the context outlives what the engine holds. A machine that
    // cannot provide one skips the test.
    auto surface = test::OffscreenSurface::Create(w, h, error);
    if (!surface) GTEST_SKIP() << "no offscreen GL context: " << error;
    EngineConfig config;
    config.headless = false;
    Engine engine(std::move(config));
    // Comes before the screen is built, so that the widget components are known to the engine when
    // they are added.
    RegisterUi(engine.Registry());
    engine.Scenes().CreateScene("Shot");
    BuildSampleScreen();
    for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.0f);  // fades of toggles and disabled buttons settle
    // The frames so far have drawn to the same surface. Clearing it and drawing once more leaves a
    // picture of a single settled frame to read back.
    surface->Clear();
    engine.Frame(1 / 60.0f);
    surface->Read();
    auto at = [&](float cx, float cy) {
        // A canvas point (origin at the centre, reference units) to a pixel.
        float s = float(surface->height()) / 1080.0f;
        // The canvas scales by height, so one factor serves both axes. At 1280 x 720 it is 2/3,
        // and the canvas point (-790, 190) becomes pixel (113, 486).
        return surface->At(int(surface->width() / 2 + cx * s), int(surface->height() / 2 + cy * s));
    };
    // Card centre plus button centre, then 120 to the left: 50 units inside the button's left end,
    // away from its centred label.
    test::Pixel play = at(-480 - 190 - 120, -40 + 230);
    EXPECT_GT(play.r, 200) << "the play button is red";
    EXPECT_LT(play.g, 80);
    // 30 units in from the card's right edge and 40 down from its top, where no child is drawn.
    test::Pixel panel = at(-480 + 380, -40 + 360);
    EXPECT_GT(panel.r, 240) << "the card is white";
    EXPECT_GT(panel.b, 240);
    // The spot where the checkmark's centre would be. The bare box has a red of about 230 and the
    // checkmark 241, so the limit of 240 lies between them.
    test::Pixel off = at(-480 - 260 - 80, -40 + 90);
    EXPECT_LT(off.r, 240) << "an unselected toggle shows no checkmark";
    test::Pixel on = at(-480 - 80, -40 + 90);
    EXPECT_GT(on.r, 200) << "the selected one does";
    EXPECT_LT(on.g, 80);
    // The list ends at y = 90 - 270 = -180, and this point is 30 units lower. The page background
    // has a red of about 237 there.
    test::Pixel clipped = at(420, 90 - 300);
    EXPECT_LT(clipped.r, 250) << "below the list's viewport the rows are clipped: the page background shows";
    EXPECT_GT(engine.Scenes().ActiveScene()->ObjectCount(), 50u);
    EXPECT_LE(UiSystem::Get().Stats().drawCalls, 8) << "few draw calls for the whole screen";

    // The size is part of the name, so the two runs do not overwrite each other's picture.
    std::filesystem::path out = std::filesystem::temp_directory_path() / ("lanesplit_ui_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    ASSERT_TRUE(surface->WritePng(out.string()));
    std::printf("UI screenshot: %s (%d draw calls, %zu vertices)\n", out.string().c_str(), UiSystem::Get().Stats().drawCalls,
                UiSystem::Get().Stats().vertices);
}

// Hindi labels from the multilingual table, large on a white page, for a person to read.
TEST(HindiScreenshotTest, LabelsFromTheTable) {
    std::string error;
    auto surface = test::OffscreenSurface::Create(1280, 720, error);
    if (!surface) GTEST_SKIP() << "no offscreen GL context: " << error;
    EngineConfig config;
    config.headless = false;
    Engine engine(std::move(config));
    RegisterUi(engine.Registry());
    engine.Scenes().CreateScene("Hindi");
    Canvas* canvas = RectTransform::Create("Canvas")->gameObject().AddComponent<Canvas>();
    Transform& root = canvas->transform();
    // Its colour is not set, and the dark pixel count below relies on the image then being white.
    Node("Page", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject().AddComponent<Image>();
    const char* lines[] = {
        "\xE0\xA4\xAA\xE0\xA5\x81\xE0\xA4\xB2\xE0\xA4\xBF\xE0\xA4\xB8 \xE0\xA4\xB9\xE0\xA5\x87\xE0\xA4\xB2\xE0\xA5\x80"
        "\xE0\xA4\x95\xE0\xA5\x89\xE0\xA4\xAA\xE0\xA5\x8D\xE0\xA4\x9F\xE0\xA4\xB0 \xE0\xA4\x86 \xE0\xA4\xB0\xE0\xA4\xB9\xE0\xA4\xBE "
        "\xE0\xA4\xB9\xE0\xA5\x88!",  // t2510_5
        "<color=#F12B30>\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\xB5\xE0\xA4\xB2</color> 12 \xE0\xA4\xAA\xE0\xA4\xB0 "
        "\xE0\xA4\x85\xE0\xA4\xA8\xE0\xA4\xB2\xE0\xA5\x89\xE0\xA4\x95 \xE0\xA4\xB9\xE0\xA5\x8B\xE0\xA4\x97\xE0\xA4\xBE",  // unlock
        "\xE0\xA4\xAE\xE0\xA5\x8B\xE0\xA4\xA1\xE0\xA4\xBC\xE0\xA4\xA8\xE0\xA5\x87 \xE0\xA4\x95\xE0\xA5\x87 "
        "\xE0\xA4\xB2\xE0\xA4\xBF\xE0\xA4\x8F \xE0\xA4\xAB\xE0\xA4\xBC\xE0\xA5\x8B\xE0\xA4\xA8 "
        "\xE0\xA4\x9D\xE0\xA5\x81\xE0\xA4\x95\xE0\xA4\xBE\xE0\xA4\x93\xE0\xA5\xA4",  // control_gravity
    };
    for (int i = 0; i < 3; ++i) {
        // Rows at 250, 0 and -250 with a height of 220 stay 30 units apart.
        RectTransform* row = Centered("Row", root, {0, 250.0f - 250.0f * float(i)}, {1800, 220});
        Label("Label", *row, lines[i], 96, kInk);
    }
    engine.Frame(1 / 60.0f);
    // Drawn once before and once after the clear, so the picture read back holds the second frame
    // alone.
    surface->Clear();
    engine.Frame(1 / 60.0f);
    surface->Read();
    int inked = 0;
    // Walks one line of pixels through the middle of the first label, row 360 + 166 = 526. Ink has
    // a red of about 33 and the page 255, so 128 separates them.
    for (int x = 0; x < surface->width(); ++x)
        if (surface->At(x, surface->height() / 2 + int(250 * surface->height() / 1080.0f)).r < 128) ++inked;
    EXPECT_GT(inked, 20) << "the first label draws glyphs, not nothing";

    std::filesystem::path out = std::filesystem::temp_directory_path() / "lanesplit_ui_hindi.png";
    ASSERT_TRUE(surface->WritePng(out.string()));
    std::printf("UI screenshot: %s\n", out.string().c_str());
}

// Scale factors of 2/3 and 1. The second size is also wider than the 16:9 reference, so widgets
// anchored to the sides move outwards.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(2400, 1080)));

}  // namespace
