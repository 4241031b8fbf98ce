/*
 * Feeds pointer, key and text input into the UI and checks which object receives it and how the
 * controls answer. PointerDown, PointerMove, PointerUp, KeyDown and TextInput are queued until
 * Frame() or a time step handles them, while Click and ClickPath have done their work when they
 * return. Tests place controls in canvas units around the centre, turn those into screen points
 * with At, and read the outcome from the controls or from lists that their listeners fill.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using eng::Button;
using eng::GameObject;
using eng::Image;
using eng::Vec2;
using uitest::Place;

// Lets pointers through inside a hole (as the guide's mask does).
class HoleFilter : public eng::Component, public eng::RaycastFilter {
public:
    // In screen coordinates, like the point it is tested against, so tests set it through At().
    eng::Rect hole;
    bool IsRaycastLocationValid(Vec2 p) const override { return !hole.Contains(p); }
};

class EventTest : public uitest::UiTest {
protected:
    // Runs after the base fixture is constructed and before the test body, so each test starts
    // with an empty canvas of its own.
    EventTest() { canvas = MakeCanvas(); }
    Button* MakeButton(const std::string& name, eng::Transform& parent, Vec2 pos, Vec2 size = {200, 100}) {
        // The image is what pointers hit; a button whose image is no raycast target is passed
        // over.
        Image* img = Add<Image>(name, parent, {.pos = pos, .size = size});
        auto* b = img->gameObject().AddComponent<Button>();
        // name is captured by value, since the parameter is a reference that may be gone by the
        // time a click arrives.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Canvas point to screen (the screen is 1920 x 1080, so canvas (0, 0) is (960, 540)).
    static Vec2 At(float x, float y) { return {960 + x, 540 + y}; }
    // Asks at once, with no Frame() needed: tests change an order or a flag and query straight
    // after.
    GameObject* Hit(float x, float y) { return events().ObjectUnder(At(x, y)); }

    eng::Canvas* canvas;
    std::vector<std::string> clicks;
};

TEST_F(EventTest, RaycastsFindTheTopMostTarget) {
    MakeButton("Back", canvas->transform(), {0, 0}, {400, 400});
    // Front covers x from -50 to 150 over a Back that covers -200 to 200. So x = 50 is on both,
    // -150 on Back alone and 300 on neither.
    Button* front = MakeButton("Front", canvas->transform(), {50, 0});
    Frame();
    EXPECT_EQ(Hit(50, 0)->name(), "Front") << "later siblings are on top";
    EXPECT_EQ(Hit(-150, 0)->name(), "Back");
    EXPECT_EQ(Hit(300, 0), nullptr);

    front->transform().SetAsFirstSibling();
    EXPECT_EQ(Hit(50, 0)->name(), "Back") << "reordering changes what is on top";
    front->transform().SetAsLastSibling();

    front->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(Hit(50, 0)->name(), "Back") << "not a raycast target";
    front->GetComponent<Image>()->raycastTarget = true;

    // A group that does not block lets pointers through; alpha 0 still blocks.
    auto* group = front->gameObject().AddComponent<eng::CanvasGroup>();
    group->SetAlpha(0);
    EXPECT_EQ(Hit(50, 0)->name(), "Front");
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit(50, 0)->name(), "Back");
    group->blocksRaycasts = true;

    // A canvas of higher sorting order is above, whatever the creation order.
    eng::Canvas* popup = MakeCanvas("Popup");
    // Covers -50 to 50, so at (0, 0) it competes with Front and the sorting order of the canvases
    // decides.
    Image* cover = Add<Image>("Cover", popup->transform(), {.size = {100, 100}});
    popup->sortingOrder = 5;
    EXPECT_EQ(Hit(0, 0), &cover->gameObject());
    popup->sortingOrder = -1;
    EXPECT_EQ(Hit(0, 0)->name(), "Front");

    // A raycast filter with a hole: pointers inside the hole reach what lies below.
    popup->sortingOrder = 5;
    auto* filter = cover->gameObject().AddComponent<HoleFilter>();
    // At(-10, -10) is (950, 530), so the hole runs from there to (970, 550). (0, 0) maps to (960,
    // 540), inside it; (30, 30) maps to (990, 570), outside it but still on the cover.
    filter->hole = {At(-10, -10).x, At(-10, -10).y, 20, 20};
    EXPECT_EQ(Hit(0, 0)->name(), "Front");
    EXPECT_EQ(Hit(30, 30), &cover->gameObject());
}

TEST_F(EventTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    Button* ok = MakeButton("Ok", canvas->transform(), {-300, 0});
    MakeButton("Cancel", canvas->transform(), {300, 0});
    auto* label = Add<eng::Text>("Label", ok->transform(), {.size = {150, 50}});
    label->SetText("OK");
    Frame();

    // The label is 150 x 50 in the middle of the button, so this point hits the label, which
    // handles no clicks itself.
    events().PointerDown(At(-300, 10));
    EXPECT_TRUE(clicks.empty()) << "queued until the frame handles it";
    // Released 10 units from the press: a small movement over the same control still counts as a
    // click.
    events().PointerUp(At(-290, 10));
    Frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"}) << "the label's press bubbles to the button";

    clicks.clear();
    events().PointerDown(At(-300, 0));
    events().PointerUp(At(300, 0));
    Frame();
    EXPECT_TRUE(clicks.empty()) << "released over another button";

    ok->SetInteractable(false);
    events().Click(At(-300, 0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(events().ClickPath("Canvas/Ok")) << "the helper says a disabled control did nothing";
    ok->SetInteractable(true);

    // A parent group that is not interactable disables the controls below it.
    auto* group = canvas->gameObject().AddComponent<eng::CanvasGroup>();
    group->SetInteractable(false);
    // The button itself is still interactable here; its state also takes in the groups above it,
    // and at once, without a frame.
    EXPECT_EQ(ok->currentSelectionState(), eng::SelectionState::Disabled);
    events().Click(At(-300, 0));
    EXPECT_TRUE(clicks.empty());
    group->SetInteractable(true);

    EXPECT_TRUE(events().ClickPath("Canvas/Ok"));
    // Aiming at the label succeeds too, as the click ends at the button. That is the second \"Ok\"
    // in the list below.
    EXPECT_TRUE(events().ClickPath("Canvas/Ok/Label"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));
    // Earlier ClickPath calls may have logged their own failures; clearing makes sure the message
    // found below comes from this one.
    te.logs().Clear();
    EXPECT_FALSE(events().ClickPath("Canvas/Missing"));
    EXPECT_TRUE(te.logs().Contains("no active object at 'Canvas/Missing'"));

    // Covered by another button: the click lands on the cover and the helper says so.
    MakeButton("Cover", canvas->transform(), {-300, 0}, {300, 200});
    clicks.clear();
    EXPECT_FALSE(events().ClickPath("Canvas/Ok"));
    EXPECT_EQ(clicks, std::vector<std::string>{"Cover"});
    EXPECT_TRUE(te.logs().Contains("reached 'Cover'"));
}

TEST_F(EventTest, PressTintsAndAListenerMayDestroyTheButton) {
    Button* b = MakeButton("B", canvas->transform(), {0, 0});
    // With no fade the tint reaches its target within one frame, so it can be compared exactly.
    b->colors.fadeDuration = 0;
    Frame();
    Image* img = b->GetComponent<Image>();
    events().PointerDown(At(0, 0), 0);
    Frame();
    EXPECT_EQ(b->currentSelectionState(), eng::SelectionState::Pressed);
    EXPECT_EQ(img->tintColor(), b->colors.pressedColor);
    events().PointerUp(At(0, 0), 0);
    Frame();
    EXPECT_EQ(img->tintColor(), b->colors.normalColor) << "a touch leaves: no highlight";

    // Added after the listener from MakeButton, it destroys the object whose event is still being
    // raised. From here b and img no longer point at live objects, so the last check goes through
    // the raycast instead.
    b->onClick.AddListener([b] { eng::DestroyImmediate(&b->gameObject()); });
    EXPECT_TRUE(events().Click(At(0, 0)));
    EXPECT_EQ(Hit(0, 0), nullptr);
}

TEST_F(EventTest, TouchesAreIndependent) {
    auto* left = Add<Image>("Left", canvas->transform(), {.pos = {-400, 0}});
    auto* right = Add<Image>("Right", canvas->transform(), {.pos = {400, 0}});
    std::vector<std::string> log;
    for (Image* img : {left, right}) {
        auto* trigger = img->gameObject().AddComponent<eng::EventTrigger>();
        // Copied into both lambdas by value because n ends with this loop pass, while log outlives
        // the frame and is taken by reference.
        std::string n = img->name();
        trigger->AddListener(eng::EventTriggerType::PointerDown, [&log, n](eng::PointerEventData& e) { log.push_back(n + " down " + std::to_string(e.pointerId)); });
        trigger->AddListener(eng::EventTriggerType::PointerUp, [&log, n](eng::PointerEventData& e) { log.push_back(n + " up " + std::to_string(e.pointerId)); });
    }
    Frame();
    events().PointerDown(At(-400, 0), 0);
    events().PointerDown(At(400, 0), 1);
    // The second pointer is released while the first is still down, so a single remembered press
    // would mix them up. The move in between has no listener and leaves no entry.
    events().PointerUp(At(400, 0), 1);
    events().PointerMove(At(-380, 0), 0);
    events().PointerUp(At(-380, 0), 0);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Left down 0", "Right down 1", "Right up 1", "Left up 0"}));
}

TEST_F(EventTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject().AddComponent<eng::ToggleGroup>();
    std::vector<eng::Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* img = Add<Image>("T" + std::to_string(i), canvas->transform(), {.pos = {-300.0f + 300 * i, 0}});
        auto* check = Add<Image>("Check", img->transform(), {.size = {40, 40}});
        auto* t = img->gameObject().AddComponent<eng::Toggle>();
        t->graphic = check;
        // Only toggle 0 is on, and it is set before joining, so the group never sees two on. The
        // listener is added last, which keeps the setup out of changes.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frame();
    // Toggle 1 sits at -300 + 300 * 1 = 0, so this clicks the middle one.
    EXPECT_TRUE(events().Click(At(0, 0)));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"})) << "the others go off before the new one reports";

    changes.clear();
    EXPECT_TRUE(events().Click(At(0, 0)));
    EXPECT_TRUE(toggles[1]->isOn()) << "the last one on stays on";
    EXPECT_TRUE(changes.empty());

    group->allowSwitchOff = true;
    EXPECT_TRUE(events().Click(At(0, 0)));
    EXPECT_FALSE(group->AnyTogglesOn());
    // The fade needs time to pass; a single check straight after the click would not have to find
    // alpha 0.
    te.StepTime(0.2f);
    EXPECT_EQ(toggles[1]->graphic->tintColor().a, 0) << "the checkmark fades out";

    group->allowSwitchOff = false;
    // Forbidding switch-off does not turn anything on by itself. With none on, this call picks the
    // first toggle, not the one that was on last.
    group->EnsureValidState();
    EXPECT_TRUE(toggles[0]->isOn());
}

TEST_F(EventTest, SliderValuesAndDrag) {
    auto* bg = Add<Image>("Slider", canvas->transform(), {.size = {400, 40}});
    // Anchors from 0 to 1 with no offsets stretch the area over the whole 400 of the slider.
    auto* area = Node("Fill Area", bg->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* fill = Add<Image>("Fill", *area, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* slider = bg->gameObject().AddComponent<eng::Slider>();
    // The slider shows its value by moving the anchors of this rect, so the fill needs a parent as
    // wide as the full range.
    slider->fillRect = &fill->rectTransform();
    slider->SetRange(0, 10);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });

    struct Case {
        bool whole;
        float set, want;
    };
    // Covers a value in range, clamping at both ends (-3 gives 0, 12 gives 10) and rounding to the
    // nearest whole number (3.4 gives 3, 3.6 gives 4).
    for (const Case& c : {Case{false, 2.5f, 2.5f}, Case{false, -3, 0}, Case{false, 12, 10}, Case{true, 3.4f, 3}, Case{true, 3.6f, 4}}) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.want) << c.set;
    }
    slider->SetWholeNumbers(false);
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    // 2.5 of 10 is a quarter, so the fill ends at anchor 0.25 and is 0.25 * 400 = 100 wide.
    EXPECT_FLOAT_EQ(fill->rectTransform().anchorMax().x, 0.25f);
    EXPECT_NEAR(fill->rectTransform().rect().width, 100, 1e-3);

    Frame();
    // The SetValue calls above reported their changes too; they must go before seen.front() can
    // stand for the press.
    seen.clear();
    events().PointerDown(At(100, 0));  // three quarters along
    events().PointerMove(At(200, 0));   // past the end
    events().PointerUp(At(200, 0));
    Frame();
    ASSERT_FALSE(seen.empty());
    // The slider spans -200 to 200, so the press at 100 gives (100 + 200) / 400 = 0.75, or 7.5.
    // The press alone sets the value, before any drag.
    EXPECT_FLOAT_EQ(seen.front(), 7.5f);
    EXPECT_FLOAT_EQ(slider->value(), 10);

    slider->SetDirection(eng::SliderDirection::RightToLeft);
    slider->SetValue(2.5f);
    // Filled from the right, so now the left anchor moves: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(fill->rectTransform().anchorMin().x, 0.75f);
}

TEST_F(EventTest, ScrollRectClampsAndClips) {
    auto* view = Add<Image>("View", canvas->transform(), {.size = {400, 300}});
    // Hangs from the top edge of the view, 1000 tall against 300 visible, which leaves 700 to
    // scroll.
    auto* content = Node("Content", view->transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
    for (int i = 0; i < 10; ++i) Add<Image>("Item" + std::to_string(i), *content, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100.0f * i}, {380, 90}});
    auto* scroll = view->gameObject().AddComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = eng::ScrollMovementType::Clamped;
    scroll->inertia = false;
    Frame();
    EXPECT_NE(view->gameObject().GetComponent<eng::RectMask2D>(), nullptr) << "the viewport clips";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3) << "starts at the top";
    // The view's own image and ten items: those scrolled out stay in the list and are told apart
    // by their clip.
    EXPECT_EQ(canvas->DrawList().size(), 11u);
    int drawn = 0;
    for (auto& item : canvas->DrawList()) drawn += item.clipped && item.graphic->CanvasBounds().Overlaps(item.clip);
    // Items start every 100 and are 90 tall, so those at 0, 100 and 200 fall within the view's 300
    // and the one at 300 only touches its edge. The view's image is not clipped and does not
    // count.
    EXPECT_EQ(drawn, 3) << "items wholly outside the view (or only touching its edge) are not drawn";

    // Drag up by 300: the content moves 300 minus the drag threshold's head start.
    events().PointerDown(At(0, 0));
    // This first move starts the drag, and the content follows from here on: 320 - 20 = 300.
    events().PointerMove(At(0, 20));
    events().PointerMove(At(0, 320));
    events().PointerUp(At(0, 320));
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 700.0f, 1e-3);

    // Far past the end: clamped at the bottom.
    events().PointerDown(At(0, 0));
    events().PointerMove(At(0, 20));
    events().PointerMove(At(0, 2000));
    events().PointerUp(At(0, 2000));
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    // Scrolled by 700, item 9 lies 200 to 290 below the view's top at y = 150, that is from -50
    // down to -140. y = 200 is above the view, where item 6 would now be.
    EXPECT_EQ(Hit(0, -130)->name(), "Item9") << "the last item shows at the bottom";
    EXPECT_EQ(Hit(0, 200), nullptr) << "items scrolled out of the view take no pointers";

    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);

    // Elastic: pulled past the top, it springs back.
    scroll->movementType = eng::ScrollMovementType::Elastic;
    events().PointerDown(At(0, 0));
    events().PointerMove(At(0, -20));
    events().PointerMove(At(0, -220));
    // The pointer is still down in this frame, so the stretched position can be read before the
    // release lets it spring back.
    Frame();
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200) << "the rubber band gives less than the pointer moved";
    events().PointerUp(At(0, -220));
    te.StepTime(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
}

TEST_F(EventTest, InputFieldTakesTextUpToItsLimit) {
    auto* box = Add<Image>("Name", canvas->transform(), {.size = {400, 60}});
    auto* label = Add<eng::Text>("Text", box->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}});
    auto* field = box->gameObject().AddComponent<eng::InputField>();
    field->textComponent = label;
    field->characterLimit = 5;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Frame();

    // Text that arrives without focus is dropped, not kept for later: it does not turn up once the
    // field is clicked.
    events().TextInput("ab");
    Frame();
    EXPECT_EQ(field->text(), "") << "not focused yet";
    EXPECT_TRUE(events().Click(At(0, 0)));
    EXPECT_TRUE(field->isFocused());
    events().TextInput("ab");
    // One character of two bytes in UTF-8. The limit of 5 counts characters, and Left steps over
    // both bytes at once.
    events().TextInput("\xC3\xA9");
    events().KeyDown(eng::UiKey::Left);
    events().TextInput("X");
    // The caret stands before the last character, so the field holds 4 characters and takes the y;
    // the z would be the sixth and is dropped.
    events().TextInput("yz");  // one more fits
    Frame();
    EXPECT_EQ(field->text(), "abXy\xC3\xA9");
    EXPECT_EQ(label->text(), field->text());
    // Removes the y, the character before the caret, and not the last one in the text.
    events().KeyDown(eng::UiKey::Backspace);
    events().KeyDown(eng::UiKey::Return);
    Frame();
    EXPECT_EQ(field->text(), "abX\xC3\xA9");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"abX\xC3\xA9"});
    EXPECT_EQ(changes.back(), "abX\xC3\xA9");

    // A press elsewhere ends an edit too.
    EXPECT_TRUE(events().Click(At(0, 0)));
    // Outside the 400 x 60 box and over no other control. The edit ends and reports a second time
    // although no text was typed in it.
    events().PointerDown(At(500, 300));
    events().PointerUp(At(500, 300));
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
