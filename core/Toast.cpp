/*
 * Plays one pooled toast: Show resets the object, sets its text and tweens its height, and the end
 * of the tween hands it back to UIManager.
 */
#include "core/Toast.h"

#include "core/UIManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Toast::Awake() {
    rect = dynamic_cast<eng::RectTransform*>(&transform());
    if (eng::Transform* child = transform().Find("txt")) txt = child->gameObject().GetComponent<eng::Text>();
    if (!txt) eng::Log::Warning("Toast", "'{}' has no text on a child \"txt\"; its toasts show nothing", gameObject().name());
}

void Toast::Show(std::string_view text) {
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
    if (eng::Text* t = txt.Get()) t->SetText(text);
    eng::Ref<Toast> self(this);
    // Looks up the toast and UIManager when it runs, since either may be gone by the end of the
    // tween.
    auto release = [self] {
        if (Toast* toast = self.Get(); toast && UIManager::HasInstance()) UIManager::Instance().ReleaseToast(toast->gameObject());
    };
    eng::RectTransform* r = rect.Get();
    // Without a rect nothing can rise, so the object goes back to the pool at once.
    if (!r) {
        release();
        return;
    }
    // Ends a rise left from an earlier use, so two tweens don't move one rect.
    eng::Tween::Kill(r);
    eng::Ref<eng::RectTransform> target(r);
    eng::Tween::To<float>(r, [target] { return target->anchoredPosition().y; },
                          [target](float y) { target->SetAnchoredPosition({target->anchoredPosition().x, y}); }, kRise,
                          kRiseTime)
        .OnComplete(release);
}
