/*
 * Fills the scroll list's content in Awake with kItemCount copies of one template and keeps a
 * reference to each in items; a missing list or the first failed copy ends the filling, so items
 * may hold fewer.
 */
#include "screens/U_NewSelect.h"

#include "core/AssetLoader.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void U_NewSelect::Awake() {
    BaseUI::Awake();
    eng::ScrollRect* list = scroll.Get();
    eng::RectTransform* content = list ? list->content.Get() : nullptr;
    if (!content) {
        Debugger::LogError("U_NewSelect: 'scroll' or its content missing, the list stays empty");
        return;
    }
    for (int i = 0; i < kItemCount; ++i) {
        eng::GameObject* copy = AssetLoader::Instance().Instantiate(uNewSelectItem, content);
        if (!copy) return;  // logged by the loader; one failure is enough
        items.emplace_back(copy);
    }
}
