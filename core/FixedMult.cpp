/*
 * Applies the current language to one screen element, in the way multiType picks. Start and the
 * event registered in OnEnable both lead to Refresh, which looks up the language or text anew on
 * each run, so repeated calls are fine. OnDisable drops the registration.
 */
#include "core/FixedMult.h"

#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/TextTable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void FixedMult::OnEnable() { EventBus::Instance().AddListener(Events::RestMultilingual, this, &FixedMult::Refresh); }

void FixedMult::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void FixedMult::Start() { Refresh(); }

void FixedMult::Refresh() {
    switch (multiType) {
        case FixedMultType::Obj: {
            const std::string& code = TextTable::GetLanguage();
            // Names are compared exactly, case included: with code "BR" an object named "br" is
            // hidden. Refs that no longer resolve are skipped, and if no name matches, the whole
            // set is hidden.
            for (const eng::Ref<eng::GameObject>& ref : objs)
                if (eng::GameObject* object = ref.Get()) object->SetActive(object->name() == code);
            break;
        }
        case FixedMultType::Pic: {
            if (multiName.empty()) break;
            eng::Image* image = GetComponent<eng::Image>();
            if (!image) break;
            picture = image;
            // No language atlas exists yet (nothing assigns one), so the picture keeps the sprite
            // its template gave it and only its sizing applies.
            if (picRatioSize.isRatioSize)
                ApplyRatioSize(*image);
            else if (picRatioSize.isNativeSize)
                image->SetNativeSize();
            break;
        }
        case FixedMultType::Txt: {
            if (multiName.empty()) break;
            if (eng::Text* text = GetComponent<eng::Text>()) text->SetText(LanguageManager::Instance().GetText(multiName));
            break;
        }
        case FixedMultType::None: break;
    }
}

void FixedMult::ApplyRatioSize(eng::Image& image) {
    // The native size comes first because the fit starts from sizeDelta; otherwise a second
    // Refresh would fit the already fitted size.
    image.SetNativeSize();
    eng::RectTransform& rect = image.rectTransform();
    rect.SetSizeDelta(CommonUtils::FitRectAspect(rect.sizeDelta(), picRatioSize.h_w, picRatioSize.fixedValue));
}
