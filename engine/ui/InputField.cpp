/*
 * Edits value, UTF-8 text whose caret is counted in code points, while the field has the focus.
 * ActivateInputField takes the focus and starts SDL text input; ProcessText and ProcessKey then
 * build an edited copy and hand it to Assign, which stores it, refreshes the label and invokes
 * onValueChanged. Plain caret moves skip Assign and go straight to PlaceCaret.
 * DeactivateInputField gives the focus back and reports the final text, whether a key, OnDisable
 * or a field no longer interactable led to it.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace eng {

int InputField::CodepointCount() const {
    int n = 0;
    for (size_t i = 0; i < value.size();) {
        RichTextParser::DecodeUtf8(value, i);
        ++n;
    }
    return n;
}

// Walks from the start, so an index past the end gives value.size(). In "héy" index 2 is byte 3,
// as é takes two bytes.
size_t InputField::ByteOffset(int index) const {
    size_t i = 0;
    for (int n = 0; n < index && i < value.size(); ++n) RichTextParser::DecodeUtf8(value, i);
    return i;
}

void InputField::SetText(std::string_view v) { Assign(std::string(v), true); }
void InputField::SetTextWithoutNotify(std::string_view v) { Assign(std::string(v), false); }

// Cuts to characterLimit on a code point boundary: with a limit of 3, "héllo" becomes "hél", 4
// bytes. If the result equals the current value, nothing is refreshed or invoked.
void InputField::Assign(std::string v, bool notify) {
    if (characterLimit > 0) {
        size_t i = 0;
        for (int n = 0; n < characterLimit && i < v.size(); ++n) RichTextParser::DecodeUtf8(v, i);
        v.resize(i);
    }
    if (v == value) return;
    value = std::move(v);
    // Shorter text can leave the caret past its end, so it is clamped before RefreshLabel places
    // it.
    caret = std::min(caret, CodepointCount());
    RefreshLabel();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::SetCaretPosition(int index) {
    caret = std::clamp(index, 0, CodepointCount());
    blink = 0;
    PlaceCaret();
}

void InputField::RefreshLabel() {
    if (Text* t = textComponent.Get()) {
        // Typed tags must show as plain characters, not turn into styling.
        t->SetRichText(false);
        t->SetText(value);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(value.empty() && !focused);
    PlaceCaret();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused) return;
    focused = true;
    caret = CodepointCount();
    blink = 0;
    UiSystem::Get().Events().SetFocusedInput(this);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    RefreshLabel();
}

void InputField::DeactivateInputField() {
    // A repeated call stops here, so onEndEdit is invoked once per activation.
    if (!focused) return;
    focused = false;
    if (UiSystem* ui = UiSystem::Find()) ui->Events().SetFocusedInput(nullptr);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    RefreshLabel();
    onEndEdit.Invoke(value);
}

void InputField::ProcessText(std::string_view utf8) {
    if (!focused) return;
    std::string next = value;
    size_t at = ByteOffset(caret);
    int count = CodepointCount(), added = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        uint32_t cp = RichTextParser::DecodeUtf8(utf8, i);
        if (cp < 0x20 || cp == 0x7F) continue;  // one line: no control characters
        if (characterLimit > 0 && count >= characterLimit) break;
        next.insert(at, utf8.substr(start, i - start));
        // Steps over the inserted bytes, so several characters from one call keep their order.
        at += i - start;
        ++count;
        ++added;
    }
    if (added == 0) return;
    // Moved before Assign, so that the label refresh and onValueChanged handlers already see the
    // final caret.
    caret += added;
    Assign(std::move(next), true);
    blink = 0;
    PlaceCaret();
}

void InputField::ProcessKey(UiKey key) {
    if (!focused) return;
    const int count = CodepointCount();
    switch (key) {
        case UiKey::Backspace:
            if (caret > 0) {
                std::string next = value;
                size_t from = ByteOffset(caret - 1), to = ByteOffset(caret);
                next.erase(from, to - from);
                --caret;
                Assign(std::move(next), true);
            }
            break;
        case UiKey::Delete:
            if (caret < count) {
                std::string next = value;
                size_t from = ByteOffset(caret), to = ByteOffset(caret + 1);
                next.erase(from, to - from);
                Assign(std::move(next), true);
            }
            break;
        case UiKey::Left: caret = std::max(0, caret - 1); break;
        case UiKey::Right: caret = std::min(count, caret + 1); break;
        case UiKey::Home: caret = 0; break;
        case UiKey::End: caret = count; break;
        case UiKey::Return:
        case UiKey::Escape: DeactivateInputField(); return;
    }
    blink = 0;
    PlaceCaret();
}

void InputField::Start() { RefreshLabel(); }

void InputField::PlaceCaret() {
    Text* t = textComponent.Get();
    if (!t) return;
    Image* img = caretImage.Get();
    if (!img) {
        // The caret object is made at the first focus, then kept and only shown or hidden.
        if (!focused) return;
        RectTransform* rt = RectTransform::Create("Caret", &t->transform());
        if (!rt) return;
        img = rt->gameObject().AddComponent<Image>();
        img->raycastTarget = false;
        caretImage = img;
    }
    img->gameObject().SetActive(focused);
    if (!focused) return;
    img->SetColor(t->color());
    Vec2 at = t->CaretPosition(caret);
    float h = t->fontSize() * 1.1f;
    RectTransform& rt = img->rectTransform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // A quarter of the height hangs below the caret point: at font size 20 that is 5.5 of 22
    // units.
    rt.SetPivot({0.5f, 0.25f});
    rt.SetSizeDelta({caretWidth, h});
    // Caret positions are in the text's local space (origin at its pivot); the anchors sit at its centre.
    Rect r = t->rectTransform().rect();
    // For a text rectangle from x 0 to 200, a caret at x 30 lands at 30 - 100 = -70 from the
    // centre.
    rt.SetAnchoredPosition(at - r.center());
}

void InputField::LateUpdate() {
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    blink += Time::UnscaledDeltaTime();
    if (Image* img = caretImage.Get()) {
        // At a rate of 0.85 the period is about 1.18 s, lit for the first half; zero or less keeps
        // the caret lit. Edits and moves reset blink, so the caret restarts lit.
        float period = caretBlinkRate > 0 ? 1.0f / caretBlinkRate : 0;
        bool visible = period <= 0 || std::fmod(blink, period) < period * 0.5f;
        img->CrossFadeAlpha(visible ? 1.0f : 0.0f, 0, true);
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace eng
