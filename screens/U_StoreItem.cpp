/*
 * Paints one garage tile from the motor table and the player's save, and turns a tap into a
 * broadcast of the tile's bike id. Setup comes first, because it stores the id that both the click
 * and the later ownership checks use. The lock cover and the dark picture tint are one state,
 * switched together by ShowOwned. A tap does not select the tile by itself; the frame and the name
 * colour change through SetSelected.
 */
#include "screens/U_StoreItem.h"

#include "core/AudioManager.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "Store";
constexpr const char* kMotoAtlas = "atlas/MotoAtlas";
constexpr eng::Color Rgb(int r, int g, int b) { return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f}; }
constexpr eng::Color kLockedTint = Rgb(0x52, 0x52, 0x52);
constexpr eng::Color kNameColour = Rgb(0x30, 0x30, 0x30);
constexpr eng::Color kSelectedName = Rgb(0xFE, 0x66, 0x00);

// Without a loaded save, or for an unknown kind, nothing counts as owned and the tile stays
// locked.
bool Owns(int kind, int id) {
    const auto& store = PlayerDataStore::Instance();
    if (!store.DPlayer) return false;
    const D_Player& p = *store.DPlayer;
    switch (kind) {
        case 0: return std::any_of(p.motos.begin(), p.motos.end(), [id](const MotosData& m) { return m.motoID == id; });
        case 1: return std::find(p.motoHands.begin(), p.motoHands.end(), id) != p.motoHands.end();
        case 2: return std::find(p.motoDecals.begin(), p.motoDecals.end(), id) != p.motoDecals.end();
        default: return false;
    }
}

}  // namespace

void U_StoreItem::Awake() {
    eng::Button* button = GetComponent<eng::Button>();
    if (!button) button = gameObject().GetComponentInChildren<eng::Button>();
    if (!button) {
        eng::Log::Error(kTag, "{}: the tile has no button, it cannot be picked", gameObject().name());
        return;
    }
    // The Ref is resolved at each click, so a click whose tile no longer resolves does nothing.
    eng::Ref<U_StoreItem> self(this);
    button->onClick.AddListener([self] {
        if (U_StoreItem* item = self.Get()) item->OnClickBtn();
    });
}

void U_StoreItem::Setup(int id) {
    state = 0;
    itemID = id;
    ShowOwned(Owns(0, id));
    const MotorDefinition def = MotorTable::GetMotor(id);
    if (eng::Image* picture = img.Get()) {
        if (picture->atlas().empty()) picture->SetAtlas(kMotoAtlas);
        // A missing picture keeps the template's fallback sprite (logged by the image).
        picture->SetSprite(def.template_2);
    }
    if (eng::Text* name = namer.Get()) {
        name->SetText(def.namer);
        name->gameObject().SetActive(true);
        name->SetColor(kNameColour);
    }
}

void U_StoreItem::ShowUnlocked() { ShowOwned(true); }

void U_StoreItem::ScaleTo(float s) {
    // A new scale replaces the running one; otherwise two tweens would write the same transform.
    eng::Tween::Kill(&transform());
    eng::Tween::Scale(transform(), s, kScaleTime);
}

void U_StoreItem::SetSelected(int kind, bool on) {
    selected = on;
    if (eng::GameObject* frame = select.Get()) frame->SetActive(on);
    if (eng::Text* name = namer.Get()) name->SetColor(on ? kSelectedName : kNameColour);
    // Reads the save again, so this also replaces whatever ShowUnlocked had set.
    ShowOwned(Owns(kind, itemID));
}

void U_StoreItem::OnClickBtn() {
    AudioManager::Instance().PlayEffect("click");
    EventBus::Instance().Broadcast(Events::StoreItemClick, itemID);
}

void U_StoreItem::ShowOwned(bool owned) {
    if (eng::GameObject* cover = kk_1.Get()) cover->SetActive(!owned);
    if (eng::Image* picture = img.Get()) picture->SetColor(owned ? eng::Color::White() : kLockedTint);
}
