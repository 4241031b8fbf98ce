/*
 * Fills UI components from template JSON: component names are registered with their field names,
 * bound straight to a member or to a small reader that checks, converts and stores the value. A
 * reader that cannot use the value returns false and leaves the reason in the error string.
 * Graphics and selectables share their fields through two generic lambdas, run on the builder of
 * the concrete component. The node key "rect" goes through ReadRect instead, which turns the
 * transform into a RectTransform first and then applies the values in a fixed order. Template
 * files spell these names, so renaming one changes their format.
 */
#include "engine/ui/UiRegistry.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <cctype>
#include <initializer_list>
#include <type_traits>

namespace eng {

using nlohmann::json;

namespace {

// Ignores case, so "sliced" matches "Sliced". The loop stops at the end of the shorter text, and
// both must end there: "Fill" against "Filled" stops at i = 4 with "ed" left over and fails.
bool SameName(const std::string& a, const char* b) {
    size_t i = 0;
    // The casts matter for bytes above 127, as in UTF-8 text: where char is signed they are
    // negative, and std::tolower is undefined for such values.
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && !b[i];
}

// An enum by its name or its number.
template <class E>
bool ReadEnum(const json& j, E& out, std::initializer_list<const char*> names, std::string& err) {
    // The index counts along with the names, so a list must follow its enum's values from 0
    // without gaps. With {"None", "ColorTint"}, the text "colortint" gives 1.
    int index = 0;
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        for (const char* n : names) {
            if (SameName(s, n)) {
                out = static_cast<E>(index);
                return true;
            }
            ++index;
        }
    } else if (j.is_number_integer() && JsonIndex(j) >= 0 && JsonIndex(j) < int64_t(names.size())) {
        // The bounds were checked against the length of the list: with four names 3 is accepted
        // and 4 is refused, so the cast cannot make a value that has no name.
        out = static_cast<E>(JsonIndex(j));
        return true;
    }
    // Unknown names, integers out of range and other JSON types such as true or 1.5 end here, with
    // out still unwritten. For the transition field the message reads "expected one of None
    // ColorTint".
    err = "expected one of";
    for (const char* n : names) err += std::string(" ") + n;
    return false;
}

// Gets the component type back from its builder type, which is all a generic lambda is given. The
// general template has no body, so using it on something other than a ComponentTypeBuilder fails
// to compile.
template <class B>
struct BuiltType;
template <class T>
struct BuiltType<ComponentTypeBuilder<T>> {
    using type = T;
};

bool ReadRect(GameObject& g, const json& j, FieldContext&, std::string& err) {
    if (!j.is_object()) {
        err = "expected an object";
        return false;
    }
    // This comes before the keys are looked at, so an empty object is enough to ask for a
    // RectTransform, and a refusal further down does not undo the change.
    RectTransform* rt = RectTransform::Ensure(g);
    if (!rt) {
        err = "the transform cannot become a RectTransform";
        return false;
    }
    // The list serves both as the allowed keys and as the order of application. Looping over the
    // JSON object itself would go alphabetically and set anchoredPosition before pivot and
    // sizeDelta.
    static const char* kKeys[] = {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition", "offsetMin", "offsetMax"};
    // A full pass over the keys before the first setter, so a misspelt key is refused with no
    // value applied. Case counts here, unlike in enum names: "anchormin" is unknown.
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* k : kKeys) known |= key == k;
        if (!known) {
            err = "unknown field '" + key + "'";
            return false;
        }
    }
    // Anchors, pivot and size first, so that the position and offsets land where they say.
    for (const char* k : kKeys) {
        // Absent keys are skipped, which leaves that property as the RectTransform has it.
        if (!j.contains(k)) continue;
        Vec2 v;
        // Writes two floats from the address of x on, which relies on y following x directly in
        // Vec2. A refusal here keeps the values already set by earlier keys.
        if (!ReadFloats(j[k], &v.x, 2, err)) {
            err = std::string(k) + ": " + err;
            return false;
        }
        std::string key = k;
        if (key == "anchorMin") rt->SetAnchorMin(v);
        else if (key == "anchorMax") rt->SetAnchorMax(v);
        else if (key == "pivot") rt->SetPivot(v);
        else if (key == "sizeDelta") rt->SetSizeDelta(v);
        else if (key == "anchoredPosition") rt->SetAnchoredPosition(v);
        else if (key == "offsetMin") rt->SetOffsetMin(v);
        else if (key == "offsetMax") rt->SetOffsetMax(v);
    }
    return true;
}

}  // namespace

void RegisterUi(ComponentRegistry& registry) {
    // The rect belongs to the node and not to a component, so it is registered as a node key and
    // its reader receives the GameObject.
    registry.RegisterNodeKey("rect", &ReadRect);

    // Shared by Image, RawImage and Text. The lambda is generic because the builder type differs
    // with the component, and T is needed to name the members and the reader's argument.
    auto graphicFields = [](auto& b) {
        using T = typename BuiltType<std::remove_reference_t<decltype(b)>>::type;
        // Goes through SetColor rather than a member pointer, so the setter's own work is done.
        // The colour is read into a local first, and a refused value leaves the graphic's colour
        // alone.
        b.Custom("color", [](T& g, const json& j, FieldContext& ctx, std::string& err) {
            Color c;
            if (!FieldCodec<Color>::Read(j, c, ctx, err)) return false;
            g.SetColor(c);
            return true;
        });
        // The word template is required because the type of b depends on the lambda's argument.
        // For an inherited member, &T::member has the type of the declaring class, so the value
        // type is spelled out and the pointer converts to one of T.
        b.template Field<bool>("raycastTarget", &T::raycastTarget);
    };
    // Shared by Button, Toggle, Slider and InputField.
    auto selectableFields = [](auto& b) {
        using T = typename BuiltType<std::remove_reference_t<decltype(b)>>::type;
        b.template Field<bool>("interactable", &T::interactableValue);
        b.template Field<Ref<Graphic>>("targetGraphic", &T::targetGraphic);
        b.Custom("transition", [](T& s, const json& j, FieldContext&, std::string& err) {
            return ReadEnum(j, s.transition, {"None", "ColorTint"}, err);
        });
        // The colours and the fade time sit inside the colors member, which a plain member pointer
        // cannot reach into, so they need readers of their own. These write in place, without a
        // local copy or a setter.
        b.Custom("normalColor", [](T& s, const json& j, FieldContext& c, std::string& e) { return FieldCodec<Color>::Read(j, s.colors.normalColor, c, e); });
        b.Custom("highlightedColor", [](T& s, const json& j, FieldContext& c, std::string& e) { return FieldCodec<Color>::Read(j, s.colors.highlightedColor, c, e); });
        b.Custom("pressedColor", [](T& s, const json& j, FieldContext& c, std::string& e) { return FieldCodec<Color>::Read(j, s.colors.pressedColor, c, e); });
        b.Custom("disabledColor", [](T& s, const json& j, FieldContext& c, std::string& e) { return FieldCodec<Color>::Read(j, s.colors.disabledColor, c, e); });
        b.Custom("fadeDuration", [](T& s, const json& j, FieldContext& c, std::string& e) { return FieldCodec<float>::Read(j, s.colors.fadeDuration, c, e); });
    };


    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);

    // alpha and interactable go through their setters, while the two flags below are written
    // straight to the members.
    registry.Register<CanvasGroup>("CanvasGroup")
        .Custom("alpha", [](CanvasGroup& g, const json& j, FieldContext& c, std::string& e) {
            float a = 1;
            if (!FieldCodec<float>::Read(j, a, c, e)) return false;
            g.SetAlpha(a);
            return true;
        })
        .Custom("interactable", [](CanvasGroup& g, const json& j, FieldContext& c, std::string& e) {
            bool v = true;
            if (!FieldCodec<bool>::Read(j, v, c, e)) return false;
            g.SetInteractable(v);
            return true;
        })
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // This type and EventTrigger have no fields to read, but need registering so that a template
    // can name them.
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<EventTrigger>("EventTrigger");

    {
        // The builder is kept in a variable because graphicFields takes it by non-const reference,
        // which a temporary could not bind to.
        auto b = registry.Register<Image>("Image");
        graphicFields(b);
        b.Field("atlas", &Image::atlasAddress)
            .Custom("sprite", [](Image& i, const json& j, FieldContext&, std::string& e) {
                if (!j.is_string()) {
                    e = "expected a sprite name";
                    return false;
                }
                i.pendingName = j.get<std::string>();  // looked up when first drawn, with the atlas field
                // Drops the sprite held from an earlier name, so that the new pending name decides
                // what is shown.
                i.spriteRef.reset();
                return true;
            })
            // Not "type": that key names the component in template JSON.
            .Custom("imageType", [](Image& i, const json& j, FieldContext&, std::string& e) {
                return ReadEnum(j, i.imageType, {"Simple", "Sliced", "Tiled", "Filled"}, e);
            })
            .Custom("fillMethod", [](Image& i, const json& j, FieldContext&, std::string& e) {
                return ReadEnum(j, i.method, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, e);
            })
            .Custom("fillAmount", [](Image& i, const json& j, FieldContext& c, std::string& e) {
                if (!FieldCodec<float>::Read(j, i.amount, c, e)) return false;
                // Keeps the amount within 0 to 1 whatever the template says: 1.4 becomes 1 and
                // -0.2 becomes 0.
                i.amount = math::Clamp01(i.amount);
                return true;
            })
            .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
            .Field("fillOrigin", &Image::origin)
            .Field("fillClockwise", &Image::clockwise)
            .Field("fillCenter", &Image::center)
            .Field("preserveAspect", &Image::keepAspect);
    }
    {
        auto b = registry.Register<RawImage>("RawImage");
        graphicFields(b);
        b.Custom("texture", [](RawImage& r, const json& j, FieldContext&, std::string& e) {
             if (!j.is_string()) {
                 e = "expected a texture address";
                 return false;
             }
             // Unlike an image's sprite name, the address is tried at once, so a bad one is
             // refused while the template is read and the message can name it.
             if (!r.SetTexture(j.get<std::string>())) {
                 e = "texture '" + j.get<std::string>() + "' cannot be loaded";
                 return false;
             }
             return true;
         }).Custom("uvRect", [](RawImage& r, const json& j, FieldContext&, std::string& e) {
            // Read into a local array, so a list that is refused leaves the old uv rectangle
            // whole.
            float v[4];
            if (!ReadFloats(j, v, 4, e)) return false;
            r.uv = {v[0], v[1], v[2], v[3]};
            return true;
        });
    }
    {
        auto b = registry.Register<Text>("Text");
        graphicFields(b);
        b.Field("text", &Text::content)
            .Field("fontSize", &Text::size)
            .Field("bold", &Text::boldStyle)
            .Custom("alignment", [](Text& t, const json& j, FieldContext&, std::string& e) {
                // The names run row by row from the top, three to a row, so the number is row * 3
                // + column: "MiddleCenter" is 1 * 3 + 1 = 4.
                return ReadEnum(j, t.anchor,
                                {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                                 "LowerCenter", "LowerRight"},
                                e);
            })
            .Custom("horizontalOverflow", [](Text& t, const json& j, FieldContext&, std::string& e) {
                return ReadEnum(j, t.hWrap, {"Wrap", "Overflow"}, e);
            })
            .Custom("verticalOverflow", [](Text& t, const json& j, FieldContext&, std::string& e) {
                // "Overflow" is 1 here as in horizontalOverflow, but 0 stands for Truncate here
                // and for Wrap there.
                return ReadEnum(j, t.vWrap, {"Truncate", "Overflow"}, e);
            })
            .Field("lineSpacing", &Text::spacing)
            .Field("richText", &Text::rich)
            .Field("resizeTextForBestFit", &Text::bestFit)
            .Field("resizeTextMinSize", &Text::minSize)
            .Field("resizeTextMaxSize", &Text::maxSize)
            .Field("spriteAtlas", &Text::atlasAddress)
            .Custom("gradient", [](Text& t, const json& j, FieldContext& c, std::string& e) {
                // [topLeft, topRight, bottomLeft, bottomRight]
                if (!j.is_array() || j.size() != 4) {
                    e = "expected four colours: top left, top right, bottom left, bottom right";
                    return false;
                }
                VertexGradient g;
                // Pointers in the order of the JSON array, so that one loop can fill the four
                // named corners.
                Color* corners[4] = {&g.topLeft, &g.topRight, &g.bottomLeft, &g.bottomRight};
                for (size_t i = 0; i < 4; ++i)
                    if (!FieldCodec<Color>::Read(j[i], *corners[i], c, e)) return false;
                // Stored after the four colours have been read; a bad third colour leaves the
                // text's previous gradient in place.
                t.gradientValue = g;
                // Giving a gradient also switches it on; no separate key does that.
                t.gradientOn = true;
                return true;
            });
    }
    {
        auto b = registry.Register<Button>("Button");
        selectableFields(b);
    }
    {
        auto b = registry.Register<Toggle>("Toggle");
        selectableFields(b);
        // isOn is written straight to the member, so no setter runs while the template is read.
        // graphic and group are the toggle's own, next to the shared targetGraphic.
        b.Field("isOn", &Toggle::on).Field("graphic", &Toggle::graphic).Field("group", &Toggle::groupRef);
    }
    registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    {
        auto b = registry.Register<Slider>("Slider");
        selectableFields(b);
        b.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Custom("direction", [](Slider& s, const json& j, FieldContext&, std::string& e) {
                // The order gives the numbers: 0 and 1 are the horizontal directions, 2 and 3 the
                // vertical ones.
                return ReadEnum(j, s.dir, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, e);
            })
            .Field("minValue", &Slider::minV)
            .Field("maxValue", &Slider::maxV)
            .Field("wholeNumbers", &Slider::whole)
            .Field("value", &Slider::current);
    }
    {
        // Takes neither set of shared fields: a scroll rect has no colour, raycastTarget or
        // interactable key of its own here.
        auto b = registry.Register<ScrollRect>("ScrollRect");
        b.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Custom("movementType", [](ScrollRect& s, const json& j, FieldContext&, std::string& e) {
                return ReadEnum(j, s.movementType, {"Unrestricted", "Elastic", "Clamped"}, e);
            })
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    }
    {
        auto b = registry.Register<InputField>("InputField");
        selectableFields(b);
        b.Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("text", &InputField::value);
    }
}

}  // namespace eng
