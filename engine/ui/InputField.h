#pragma once
// A one-line text entry: a click focuses it (and starts the platform's text input), typed text
// goes in at the caret up to characterLimit code points, Backspace/Delete/arrows/Home/End edit,
// Return or a press elsewhere ends the edit. The caret is a thin image laid over the text.

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace eng {


enum class UiKey : uint8_t { Backspace, Delete, Left, Right, Home, End, Return, Escape };

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    float caretBlinkRate = 0.85f;
    float caretWidth = 3;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(std::string_view v);
    void SetTextWithoutNotify(std::string_view v);
    bool isFocused() const { return focused; }
    // Caret as a code-point index.
    int caretPosition() const { return caret; }
    void SetCaretPosition(int index);

    void ActivateInputField();
    void DeactivateInputField();
    // Input from the event system while focused.
    void ProcessText(std::string_view utf8);
    void ProcessKey(UiKey key);

    uint32_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEventData&) override { ActivateInputField(); }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend void RegisterUi(ComponentRegistry&);

    void Assign(std::string v, bool notify);
    int CodepointCount() const;
    size_t ByteOffset(int codepointIndex) const;
    void RefreshLabel();
    void PlaceCaret();

    std::string value;
    int caret = 0;
    bool focused = false;
    float blink = 0;
    Ref<Image> caretImage;
};

}  // namespace eng
