/*
 * Keeps one toast's text, clock and rectangles and draws them in the GUI frame. ShowToast stores
 * the text, lays it out and restarts the clock; Tick ends it, and OnGUI draws it while it plays.
 * The layout can be made before the GUI is ready, using an estimate, so OnGUI repeats it when a
 * real font or another window size turns up.
 */
#include "platform/ToastGUI.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <imgui.h>

#include <cfloat>
#include <mutex>

namespace Vorlix {

namespace {

std::mutex creationLock;

eng::Ref<ToastGUI>& Stored() {
    static eng::Ref<ToastGUI> instance;
    return instance;
}

ToastLayout::Measure& CustomMeasure() {
    static ToastLayout::Measure measure;
    return measure;
}

// The label's padding (2 pixels on each side).
constexpr float kPadding = 4;

// Rich-text tags (<b>, <color=...>, <size=...>) are not drawn by this GUI: they are left out.
std::string PlainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            // A '<' with no '>' after it gives an empty tag and is kept as text, as are unknown
            // tags: "a < b" stays whole, while "x<b>y</b>" becomes "xy".
            size_t close = text.find('>', i);
            std::string_view tag = close == std::string::npos ? std::string_view() : std::string_view(text).substr(i + 1, close - i - 1);
            if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
            if (tag == "b" || tag == "i" || tag.starts_with("color") || tag.starts_with("size")) {
                // Moves to the '>', and the loop's own ++i then steps past it.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The context is tested first because GetIO needs one; the font atlas must be built before text
// can be measured or drawn.
bool GuiReady() { return ImGui::GetCurrentContext() && ImGui::GetIO().Fonts && ImGui::GetIO().Fonts->IsBuilt(); }

eng::Vec2 GuiMeasure(std::string_view text, int fontSize) {
    ImVec2 size = ImGui::GetFont()->CalcTextSizeA(float(fontSize), FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    return {size.x + kPadding, size.y + kPadding};
}

// Outside a GUI frame: about half an em per character.
eng::Vec2 EstimateMeasure(std::string_view text, int fontSize) {
    size_t characters = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a multi-byte character counts once.
    // Ten characters at size 24 give 0.55 * 24 * 10 + 4 = 136 pixels of width.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return {0.55f * float(fontSize) * float(characters) + kPadding, 1.2f * float(fontSize) + kPadding};
}

}  // namespace

ToastGUI& ToastGUI::Instance() {
    if (ToastGUI* toast = Stored().Get()) return *toast;
    std::lock_guard lock(creationLock);
    if (ToastGUI* toast = Stored().Get()) return *toast;
    eng::GameObject* object = eng::GameObject::Create("VORLIX_TOAST_GUI");
    auto* toast = object->AddComponent<ToastGUI>();
    eng::Engine::Current().Scenes().DontDestroyOnLoad(object);
    Stored() = toast;
    return *toast;
}

ToastGUI* ToastGUI::Existing() { return Stored().Get(); }

void ToastGUI::SetMeasure(ToastLayout::Measure measure) { CustomMeasure() = std::move(measure); }

void ToastGUI::Layout(float screenWidth, float screenHeight) {
    std::string text = PlainText(TxtContent);
    // Remembered so that OnGUI can tell a layout made with the real font from one that was not.
    measuredWithGui = !CustomMeasure() && GuiReady();
    // The conditional yields a temporary, which the const reference keeps alive until Layout
    // returns.
    const ToastLayout::Measure& measure = CustomMeasure() ? CustomMeasure() : (measuredWithGui ? ToastLayout::Measure(GuiMeasure)
                                                                                                 : ToastLayout::Measure(EstimateMeasure));
    layout = ToastLayout::Compute(text, screenWidth, screenHeight, measure);
    layoutScreen = {screenWidth, screenHeight};
    RectBg = layout.background;
    RectLabel = layout.label;
}

int ToastGUI::ShowToast(const std::string& content, float duration) {
    TxtContent = content;
    eng::Vec2 screen = SdkDevice::ScreenSize();
    Layout(screen.x, screen.y);
    IsPlaying = true;
    PlayingTime = 0;
    Duration = duration;
    skipNextTick = true;
    // The first toast gets 1. A later toast raises PopUpID, so a caller can compare its number to
    // see whether its toast was replaced.
    return ++PopUpID;
}

void ToastGUI::Update() { Tick(eng::Time::UnscaledDeltaTime()); }

void ToastGUI::Tick(float unscaledDeltaTime) {
    if (!IsPlaying) return;
    if (skipNextTick) {
        skipNextTick = false;
        return;
    }
    PlayingTime += unscaledDeltaTime;
    // Reaching Duration exactly is not yet the end: with a duration of 2 and steps of 0.5, the
    // toast still plays at 2.0 and stops at 2.5.
    if (PlayingTime > Duration) IsPlaying = false;
}

void ToastGUI::OnGUI() {
    if (!IsPlaying || !GuiReady()) return;
    ImVec2 display = ImGui::GetIO().DisplaySize;
    // Laid out again once the real font and window size are known.
    if (display.x > 0 && display.y > 0 && (!measuredWithGui || display.x != layoutScreen.x || display.y != layoutScreen.y))
        Layout(display.x, display.y);
    // The foreground list draws above every window, as a toast must.
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const ScreenRect& bg = RectBg;
    draw->AddRectFilled(ImVec2(bg.x, bg.y), ImVec2(bg.x + bg.width, bg.y + bg.height), IM_COL32(20, 20, 20, 200),
                        bg.height * 0.25f);
    // TxtContent keeps its tags, so they are removed here again to draw the same text that Layout
    // measured.
    std::string text = PlainText(TxtContent);
    // The measured size includes the padding on both sides, so the text starts half of kPadding
    // inside the label.
    draw->AddText(ImGui::GetFont(), float(layout.fontSize), ImVec2(RectLabel.x + kPadding / 2, RectLabel.y + kPadding / 2),
                  IM_COL32(255, 255, 255, 255), text.data(), text.data() + text.size());
}

}  // namespace Vorlix
