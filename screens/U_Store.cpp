/*
 * Runs the garage screen: a row of bike tiles, the chosen bike's stats and prices, and the buying,
 * upgrading, repainting and starting of a run. Open calls LoadItems, whose asynchronous result
 * builds the tiles and then selects the player's current bike; tile clicks reach the same
 * SelectBike through the event bus. SelectBike sets selectedMotoId and the prices that Purchase
 * and Upgrade charge, so it has to run before them. Ownership is looked up in the player record
 * through OwnedRecord. Starting a run opens another screen, and this one closes in that screen's
 * callback.
 */
#include "screens/U_Store.h"

#include "core/AssetLoader.h"
#include "core/AudioManager.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/UIManager.h"
#include "data/CareerLevelFactory.h"
#include "data/ComConstant.h"
#include "data/D_NoviceGuide.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "core/LanguageManager.h"
#include "engine/asset/Template.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/UIEventTrigger.h"
#include "gameplay/showcase/PaletteColor.h"
#include "gameplay/showcase/SceneMainCtrol.h"
#include "platform/DicItems.h"
#include "platform/M_Sdk.h"
#include "core/Trel_GM.h"
#include "screens/IGuideSteps.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Loading.h"
#include "screens/U_Main.h"
#include "screens/U_StoreItem.h"
#include "screens/U_TopBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kTag = "Store";
constexpr float kTileGap = 36.0f;

eng::Transform* FindChild(const eng::Transform& from, const char* name) {
    eng::Transform* found = from.FindDeep(name);
    if (!found) eng::Log::Error(kTag, "U_Store: child '{}' missing, that control is skipped", name);
    return found;
}

// A missing child and a missing component are logged separately and both give null, so Awake
// leaves that field empty and later null tests skip the control.
template <class T>
T* FindOn(const eng::Transform& from, const char* name) {
    eng::Transform* t = FindChild(from, name);
    if (!t) return nullptr;
    T* c = t->gameObject().GetComponent<T>();
    if (!c) eng::Log::Error(kTag, "U_Store: child '{}' lacks its control, it is skipped", name);
    return c;
}

void Show(eng::Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}
void Show(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Null means not owned, or no player record loaded. The pointer goes into the motos vector, so it
// must not be kept across anything that can add or remove bikes.
MotosData* OwnedRecord(int id) {
    auto& store = PlayerDataStore::Instance();
    if (!store.DPlayer) return nullptr;
    for (MotosData& m : store.DPlayer->motos)
        if (m.motoID == id) return &m;
    return nullptr;
}

int Coins() {
    const auto& store = PlayerDataStore::Instance();
    return store.DPlayer ? store.DPlayer->coin : 0;
}

// Before the constants are loaded, the default value in ComConstant is used, so the stat bars
// still have a ratio.
float UpgradeRatio() { return M_Excel::comConstant ? M_Excel::comConstant->upMoto_ratio : ComConstant{}.upMoto_ratio; }

// A button and its dark cover "hei": available or not.
void SetAvailable(eng::GameObject* button, bool on) {
    if (!button) return;
    if (eng::Button* b = button->GetComponent<eng::Button>()) b->SetInteractable(on);
    if (eng::Transform* cover = button->transform().Find("hei")) cover->gameObject().SetActive(!on);
}

// The guide while its garage steps are still to do (their GUIDE flag not yet saved), else null.
IGuideSteps* GarageGuide() {
    const D_NoviceGuide* saved = PlayerDataStore::Instance().DNoviceGuide.get();
    if (saved && saved->step2) return nullptr;
    return IGuideSteps::Get();
}

// Each channel is held to 0..1, scaled and rounded: (1, 0.5, 0) gives 255, 128, 0 and the text
// #FF8000.
std::string HexOf(const eng::Color& c) {
    auto q = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Exactly the hash sign, six digits and the ending null; the clamp keeps every channel to two
    // digits, so nothing is cut off.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", q(c.r), q(c.g), q(c.b));
    return text;
}

}  // namespace

void U_Store::Awake() {
    BaseUI::Awake();
    const eng::Transform& root = transform();
    if (eng::Transform* t = root.Find("root")) animPanel = dynamic_cast<eng::RectTransform*>(t);
    if (eng::Transform* t = FindChild(root, "Slider_1")) {
        powerBar = t->gameObject().GetComponent<eng::Slider>();
        if (eng::Transform* txt = t->Find("text1_1")) powerText = txt->gameObject().GetComponent<eng::Text>();
    }
    if (eng::Transform* t = FindChild(root, "Slider_2")) {
        handlingBar = t->gameObject().GetComponent<eng::Slider>();
        if (eng::Transform* txt = t->Find("text1_1")) handlingText = txt->gameObject().GetComponent<eng::Text>();
    }
    motoName = FindOn<eng::Text>(root, "motoName");
    buy_price = FindOn<eng::Text>(root, "buy_price");
    // The result is not kept: the call serves only to log an error when the template lacks this
    // child.
    FindChild(root, "buy_txt");
    up_txt = FindOn<eng::Text>(root, "up_txt");
    gaizao_txt = FindOn<eng::Text>(root, "gaizao_txt");
    if (eng::Transform* t = FindChild(root, "gz_colorBtn")) gz_colorBtn = &t->gameObject();
    if (eng::Transform* t = FindChild(root, "upBtn")) upBtn = &t->gameObject();
    if (eng::Transform* t = FindChild(root, "gaizhuangBtn")) gaizhuangBtn = &t->gameObject();
    if (eng::Transform* t = FindChild(root, "gaizaoBtn_1"))
        if (eng::Transform* price = t->Find("gaizao_price")) gaizao_price = price->gameObject().GetComponent<eng::Text>();
    // The drag area behind the panels turns the showcase.
    if (eng::Transform* t = root.Find("dragArea")) {
        eng::GameObject& area = t->gameObject();
        // Components already on the area are reused, so a template that brings its own does not
        // end up with two.
        auto* relay = area.GetComponent<UIEventTrigger>();
        if (!relay) relay = area.AddComponent<UIEventTrigger>();
        auto* trigger = area.GetComponent<eng::EventTrigger>();
        if (!trigger) trigger = area.AddComponent<eng::EventTrigger>();
        // The listeners hold a Ref and ask it on each event, so a relay that has been destroyed is
        // skipped and not called through a dangling pointer.
        eng::Ref<UIEventTrigger> r(relay);
        trigger->AddListener(eng::EventTriggerType::PointerDown, [r](eng::PointerEventData&) {
            if (UIEventTrigger* u = r.Get()) u->OnDrargUITrigger(true);
        });
        trigger->AddListener(eng::EventTriggerType::PointerUp, [r](eng::PointerEventData&) {
            if (UIEventTrigger* u = r.Get()) u->OnDrargUITrigger(false);
        });
    }
    // This subscription lasts from Awake to OnDestroy, unlike the tile click listener, which comes
    // and goes with OnEnable and OnDisable.
    if (PaletteColor* wheel = paletteColorPicker.Get())
        wheel->OnColorChanged.Add(this, &U_Store::OnPaletteColorChanged);
    else
        eng::Log::Error(kTag, "U_Store: no paletteColorPicker, repainting is off");
    ShowBikeList();
}

void U_Store::OnEnable() {
    BaseUI::OnEnable();
    if (PaletteColor* wheel = paletteColorPicker.Get()) wheel->gameObject().SetActive(false);
    EventBus::Instance().AddListener(Events::StoreItemClick, this, &U_Store::SelectBike);
}

void U_Store::OnDisable() { EventBus::Instance().RemoveListeners(this); }

void U_Store::OnDestroy() {
    if (PaletteColor* wheel = paletteColorPicker.Get()) wheel->OnColorChanged.RemoveOwner(this);
    if (loadingItems) AssetLoader::Instance().Release<eng::Template>(U_StoreItem::kAddress);
    BaseUI::OnDestroy();
}

void U_Store::Open(const UIArgs& args) {
    BaseUI::Open(args);
    // Hidden until SelectBike knows whether the bike is owned and for sale; the tiles load
    // asynchronously, so the button could otherwise show with no bike chosen.
    Show(buyBtn.Get(), false);
    TrackGarage(nullptr, {});
    LoadItems();
}

void U_Store::TrackGarage(const char* key, const std::string& value) {
    DicItems items;
    items.Set("page", page);
    if (key) items.Set(key, value);
    M_Sdk::Track("garage", items);
}

void U_Store::ShowBikeList() {
    Show(dataView.Get(), true);
    if (eng::ScrollRect* s = motoScroll.Get()) s->gameObject().SetActive(true);
    Show(dataViewBtnBars.Get(), true);
    if (PaletteColor* wheel = paletteColorPicker.Get()) wheel->gameObject().SetActive(false);
    Show(gz_colorBtn.Get(), false);
    if (eng::Text* t = gaizao_txt.Get()) t->gameObject().SetActive(false);
    // Only a return from the repaint view is tracked as a page change; other calls just reset the
    // panels.
    if (repaintMode == 0) {
        page = "moto";
        TrackGarage(nullptr, {});
    }
    // -1 stands for no mode chosen. It makes the next EnterRepaintView pass 0 to SetRepaintMode
    // and get past its test for an unchanged mode.
    repaintMode = -1;
}

void U_Store::LoadItems() {
    for (const auto& ref : storeItems)
        if (U_StoreItem* item = ref.Get()) eng::Destroy(&item->gameObject());
    storeItems.clear();
    itemsReady = false;
    // The new tiles show no selection yet, so the current bike is selected again once they are in.
    selectedMotoId = -1;
    const RemoteConfigData& rc = RemoteConfigManager::Instance().configs;
    // The remote price replaces the current one only when remote operation is on and the value is
    // above 0; otherwise repaintPrice and its label stay as they are.
    if (RemoteConfigManager::isOperation && rc.modifi > 0) {
        repaintPrice = rc.modifi;
        if (eng::Text* t = gaizao_price.Get()) t->SetText(std::to_string(repaintPrice));
    }
    // One request at a time: if the screen is opened again while a load is under way, that load's
    // callback fills the list just emptied here. A second request would add every tile twice.
    if (loadingItems) return;
    loadingItems = true;
    // The load can finish after this screen is destroyed, so the callbacks hold a Ref, not this.
    // In that case the success callback only gives the template back.
    eng::Ref<U_Store> self(this);
    AssetLoader::Instance().LoadAsync<eng::Template>(
        U_StoreItem::kAddress,
        [self](const eng::AssetHandle<eng::Template>& handle) {
            U_Store* store = self.Get();
            if (!store) {
                AssetLoader::Instance().Release<eng::Template>(U_StoreItem::kAddress);
                return;
            }
            store->loadingItems = false;
            store->BuildTiles(*handle.Get());
            // Released only after BuildTiles, which still reads the template to make its copies.
            AssetLoader::Instance().Release<eng::Template>(U_StoreItem::kAddress);
            store->OnItemsLoaded();
        },
        [self] {
            if (U_Store* store = self.Get()) {
                store->loadingItems = false;
                eng::Log::Error(kTag, "U_Store: the tile template '{}' did not load; the list stays empty", U_StoreItem::kAddress);
                // A failed load also goes on to selection, so the name, prices and buttons are
                // filled in even though the row of tiles is empty.
                store->OnItemsLoaded();
            }
        });
}

void U_Store::BuildTiles(const eng::Template& tile) {
    eng::ScrollRect* scroll = motoScroll.Get();
    eng::Transform* content = scroll && scroll->content ? static_cast<eng::Transform*>(scroll->content.Get()) : nullptr;
    if (!content) {
        eng::Log::Error(kTag, "U_Store: motoScroll has no content, the tiles are not shown");
        return;
    }
    const int count = MotorTable::GetMotorCount();
    storeItems.reserve(size_t(std::max(count, 0)));
    // The loop index is the bike id, so ids run from 0 to count - 1 without gaps. A skipped tile
    // leaves the others' ids unchanged, but positions in storeItems then no longer match ids;
    // compare itemID instead.
    for (int id = 0; id < count; ++id) {
        eng::GameObject* made = eng::Instantiate(tile, content);
        U_StoreItem* item = made ? made->GetComponent<U_StoreItem>() : nullptr;
        if (!item) {
            eng::Log::Error(kTag, "U_Store: tile {} has no U_StoreItem, it is skipped", id);
            if (made) eng::Destroy(made);
            continue;
        }
        item->Setup(id);
        storeItems.emplace_back(item);
    }
    // Tiles in one row: the template's width, a gap, and room for the selected tile's scale.
    float x = kTileGap;
    for (const auto& ref : storeItems) {
        auto* rt = ref.Get() ? dynamic_cast<eng::RectTransform*>(&ref.Get()->transform()) : nullptr;
        if (!rt) continue;
        const float w = rt->sizeDelta().x;
        // x is the tile's left edge, and half the width moves to its middle. With two tiles 200
        // wide, the first goes to 36 + 100 = 136, x becomes 272, the second goes to 372, and x
        // ends at 508.
        rt->SetAnchoredPosition({x + w * 0.5f, 0});
        x += w + kTileGap;
    }
    // After the loop x already includes the gap behind the last tile, so it is the full width of
    // the content; the height is kept.
    if (auto* rt = dynamic_cast<eng::RectTransform*>(content)) rt->SetSizeDelta({x, rt->sizeDelta().y});
}

void U_Store::OnItemsLoaded() {
    itemsReady = true;
    // Coming from mode selection's upgrade step, the guide points at the upgrade button next.
    if (IGuideSteps* guide = GarageGuide(); guide && guide->Step2Count() == 1) {
        guide->CountStep2(GuideStepId::Step2_2);
        eng::GameObject* up = upBtn.Get();
        guide->ShowStep(GuideStepId::Step2_2, up ? &up->transform() : nullptr);
    }
    const auto& store = PlayerDataStore::Instance();
    SelectBike(store.DPlayer ? store.DPlayer->currentMoto : 0);
}

void U_Store::SelectBike(int id) {
    // Pressing the selected tile again does nothing and is not tracked. LoadItems sets the id to
    // -1 so that selecting the same bike gets through after a reload.
    if (id == selectedMotoId) return;
    const int count = MotorTable::GetMotorCount();
    if (id < 0 || id >= count) {
        eng::Log::Error(kTag, "U_Store: bike {} is not in the motorbike table, selecting bike 0", id);
        id = 0;
        // The fallback to bike 0 needs both tests again: bike 0 may be the one already selected,
        // and an empty table has no bike to show.
        if (id == selectedMotoId || count <= 0) return;
    }
    selectedMotoId = id;
    TrackGarage("action", "click_moto_" + std::to_string(id + 1));
    const MotorDefinition def = MotorTable::GetMotor(id);
    if (eng::Text* t = motoName.Get()) t->SetText(def.namer);
    upgradeBasePrice = def.baseUpgradePrice;
    buyPrice = def.price;
    const RemoteConfigData& rc = RemoteConfigManager::Instance().configs;
    if (RemoteConfigManager::isOperation && !rc.motos.empty()) {
        auto it = std::find_if(rc.motos.begin(), rc.motos.end(), [id](const RemoteBikeConfig& c) { return c.motoid == id; });
        // Not for sale (price below 0) stays so; a remote price below 0 is no override.
        if (it != rc.motos.end() && def.price >= 0 && it->price >= 0) {
            // One remote price serves both purposes: it becomes the purchase price and the base
            // from which upgrade prices are worked out.
            upgradeBasePrice = it->price;
            buyPrice = it->price;
        }
    }
    // The price for a bike without a record; an owned one gets its price from its level just
    // below.
    upgradePrice = upgradeBasePrice;
    if (MotosData* owned = OwnedRecord(id)) {
        Show(startBtn.Get(), true);
        Show(buyBtn.Get(), false);
        upgradePrice = UpgradePriceAt(upgradeBasePrice, owned->upLevel);
        // DPlayer needs no test here, because OwnedRecord returns a record only when the player
        // data is loaded.
        PlayerDataStore::Instance().DPlayer->currentMoto = id;
        CareerLevelFactory::OnMotorBought(id);
    } else {
        Show(startBtn.Get(), false);
        // A bike not for sale shows no buy button.
        Show(buyBtn.Get(), buyPrice >= 0);
        if (eng::Text* t = buy_price.Get()) t->SetText(eng::TextFormat::FormatGrouped(buyPrice));
    }
    RefreshUpgradeView();
    // Every tile is set, not only the new one, so the tile selected before shrinks back to 1.0 and
    // loses its mark.
    for (const auto& ref : storeItems) {
        U_StoreItem* item = ref.Get();
        if (!item) continue;
        const bool on = item->itemID == id;
        item->ScaleTo(on ? 1.1f : 1.0f);
        item->SetSelected(0, on);
    }
    if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->ShowBike(id);
}

// Each level adds half the base price, with the fraction cut off: base 1000 costs 1000 at level 0,
// 1500 at level 1 and 2500 at level 3; base 15 at level 1 costs 15 + 7 = 22.
int U_Store::UpgradePriceAt(int base, int level) { return base + int(std::trunc(double(base) * 0.5 * double(level))); }

void U_Store::RefreshUpgradeView() {
    const MotorDefinition def = MotorTable::GetMotor(selectedMotoId);
    const MotosData* owned = OwnedRecord(selectedMotoId);
    const int u = owned ? owned->upLevel : 0;
    // A bike that is not owned counts as level 0 but never as full, so its label shows a price and
    // not MAX, while the button stays unavailable.
    const bool atMax = owned && u >= def.powerUpgradeMax;
    SetAvailable(upBtn.Get(), owned && !atMax);
    SetAvailable(gaizhuangBtn.Get(), owned != nullptr);
    const float ratio = UpgradeRatio();
    // Both stats grow by the same step per level: a base of 50 at level 3 with a ratio of 2 gives
    // 56.
    const float power = def.powerBase + float(u) * ratio, handling = def.handlingBase + float(u) * ratio;
    auto bar = [&](eng::Slider* slider, eng::Text* text, float stat) {
        // The slider takes a share of storeMax, so 56 of 80 fills 0.7 of it; the test for a
        // positive maximum keeps a zero one from being divided by.
        if (slider) slider->SetValue(def.storeMax > 0 ? stat / def.storeMax : 0.0f);
        if (text) text->SetText(eng::TextFormat::Format("{0}<color=white>/{1}</color>", stat, def.storeMax));
    };
    bar(powerBar.Get(), powerText.Get(), power);
    bar(handlingBar.Get(), handlingText.Get(), handling);
    if (eng::Text* t = up_txt.Get())
        t->SetText(atMax ? std::string("MAX") : Coins() > 999 ? eng::TextFormat::FormatGrouped(upgradePrice) : std::to_string(upgradePrice));
}

void U_Store::OnToggleChanged(const std::string& name, bool isOn) {
    (void)isOn;
    AudioManager::Instance().PlayEffect("click");
    // The on/off value does not matter, because SetRepaintMode ignores a mode that is already set.
    if (name == "colorBtn") SetRepaintMode(0);
}

void U_Store::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name == "startBtn") {
        // The unlock state decides between the career path, which leads through mode selection,
        // and a challenge that loads directly.
        if (RemoteConfigManager::Instance().IsNormalUnlocked())
            StartCareer();
        else
            StartChallenge();
    } else if (name == "upBtn") {
        Upgrade();
    } else if (name == "gaizhuangBtn") {
        EnterRepaintView();
    } else if (name == "gz_colorBtn") {
        RepaintPurchase();
    } else if (name == "buyBtn") {
        Purchase();
    }
}

void U_Store::EnterRepaintView() {
    page = "modi";
    Show(dataView.Get(), false);
    if (eng::ScrollRect* s = motoScroll.Get()) s->gameObject().SetActive(false);
    Show(dataViewBtnBars.Get(), false);
    Show(gz_colorBtn.Get(), false);
    if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->MoveCamera(SceneMainCtrol::kModifyView);
    ShowTopBarView(TopBarView::StoreGaiZao);
    TrackGarage(nullptr, {});
    // The mode is set last, after the bike list is hidden, so the colour wheel is the control left
    // on screen.
    SetRepaintMode(repaintMode == -1 ? 0 : repaintMode);
}

void U_Store::SetRepaintMode(int mode) {
    // A repeated mode leaves the wheel where the player put it; going on would move it back to the
    // saved point.
    if (mode == repaintMode) return;
    repaintMode = mode;
    SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance();
    if (mode != 0 && showcase) showcase->ApplySavedColour();
    PaletteColor* wheel = paletteColorPicker.Get();
    if (wheel) wheel->gameObject().SetActive(false);
    if (eng::Text* t = gaizao_txt.Get()) t->gameObject().SetActive(false);
    if (mode != 0) return;
    if (wheel) {
        const MotosData* owned = OwnedRecord(selectedMotoId);
        const MotorDefinition def = MotorTable::GetMotor(selectedMotoId);
        // An owned bike puts the wheel at its saved point, any other at the table's default. A
        // default with fewer than two values gives (0.5, 0.5).
        const float x = owned ? owned->pixelColor_x : (def.defaultPixel.size() >= 2 ? def.defaultPixel[0] : 0.5f);
        const float y = owned ? owned->pixelColor_y : (def.defaultPixel.size() >= 2 ? def.defaultPixel[1] : 0.5f);
        wheel->gameObject().SetActive(true);
        wheel->SetPoint(x, y);
    }
    if (eng::Text* t = gaizao_txt.Get()) t->gameObject().SetActive(true);
}

// Keeps the pick in memory and previews it on the showcase bike; nothing is paid or saved until
// RepaintPurchase. The pay button appears only now, when there is a colour to pay for.
void U_Store::OnPaletteColorChanged(float x, float y, eng::Color colour) {
    pickedX = x;
    pickedY = y;
    pickedColor = colour;
    hasPick = true;
    Show(gz_colorBtn.Get(), true);
    if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->PreviewColour(colour);
}

void U_Store::Upgrade() {
    MotosData* owned = OwnedRecord(selectedMotoId);
    if (!owned) return;
    const MotorDefinition def = MotorTable::GetMotor(selectedMotoId);
    if (owned->upLevel >= def.powerUpgradeMax) {
        eng::Log::Info(kTag, "满级了");
        return;
    }
    eng::Log::Info(kTag, "{},{}", Coins(), upgradePrice);
    // Having exactly the price is enough: 1500 coins pay for an upgrade of 1500, 1499 open the
    // popup.
    if (Coins() < upgradePrice) {
        UIManager::Instance().Open("U_Popup2", int(UILayer::Mid), {2}, {});
    } else {
        auto& store = PlayerDataStore::Instance();
        store.DPlayer->CutCoin(upgradePrice);
        // Looked up again, because the earlier pointer goes into the motos vector and would dangle
        // if that vector had changed during the payment.
        owned = OwnedRecord(selectedMotoId);
        if (!owned) return;
        owned->upLevel += 1;
        store.Save(SaveSectionNames::PLAYER);
        // The level has just risen, so the price for the next one is worked out before
        // RefreshUpgradeView writes it on the button.
        upgradePrice = UpgradePriceAt(upgradeBasePrice, owned->upLevel);
        RefreshUpgradeView();
        AudioManager::Instance().PlayEffect("level up");
        TrackGarage("action", "levelup_moto_" + std::to_string(selectedMotoId + 1));
    }
    // Paid or not, the guide moves on to the start button.
    if (IGuideSteps* guide = GarageGuide(); guide && guide->Step2Count() == 2) {
        guide->CountStep2(GuideStepId::Step2_3);
        eng::Transform* start = startBtn.Get();
        guide->ShowStep(GuideStepId::Step2_3, start);
    }
}

void U_Store::Purchase() {
    const int id = selectedMotoId;
    // Not for sale: nothing is bought and nothing is cut.
    if (buyPrice < 0) {
        eng::Log::Warning(kTag, "U_Store: bike {} is not for sale", id);
        return;
    }
    if (Coins() < buyPrice) {
        Shortage();
        return;
    }
    auto& store = PlayerDataStore::Instance();
    store.DPlayer->CutCoin(buyPrice);
    // The test keeps one record per bike; OwnedRecord returns the first match, so a second record
    // with the same id would never be read.
    if (!OwnedRecord(id)) {
        const MotorDefinition def = MotorTable::GetMotor(id);
        MotosData record;
        record.motoID = id;
        record.upLevel = 0;
        record.defaultColor = def.defaultColor;
        // A default with fewer than two values leaves the pixel position at the record's own
        // initial values.
        if (def.defaultPixel.size() >= 2) {
            record.pixelColor_x = def.defaultPixel[0];
            record.pixelColor_y = def.defaultPixel[1];
        }
        store.DPlayer->motos.push_back(std::move(record));
        store.Save(SaveSectionNames::PLAYER);
    }
    // A new bike is at level 0, so this is the plain base price.
    upgradePrice = UpgradePriceAt(upgradeBasePrice, 0);
    RefreshUpgradeView();
    for (const auto& ref : storeItems)
        if (U_StoreItem* item = ref.Get(); item && item->itemID == id) item->ShowUnlocked();
    store.DPlayer->currentMoto = id;
    CareerLevelFactory::OnMotorBought(id);
    Show(buyBtn.Get(), false);
    Show(startBtn.Get(), true);
    TrackGarage("action", "get_moto_" + std::to_string(id + 1));
    TrackGarage("gainform", "gold");
}

void U_Store::RepaintPurchase() {
    MotosData* owned = OwnedRecord(selectedMotoId);
    // Needs an owned bike to hold the colour and a pick from the wheel, as the picked fields mean
    // nothing before its first event.
    if (!owned || !hasPick) return;
    if (Coins() < repaintPrice) {
        Shortage();
        return;
    }
    auto& store = PlayerDataStore::Instance();
    store.DPlayer->CutCoin(repaintPrice);
    // Fetched again after the payment for the same reason as in Upgrade.
    owned = OwnedRecord(selectedMotoId);
    if (!owned) return;
    // The wheel point and the colour are stored together: the point puts the wheel back next time,
    // and the hex text keeps the colour itself.
    owned->pixelColor_x = pickedX;
    owned->pixelColor_y = pickedY;
    owned->defaultColor = HexOf(pickedColor);
    store.Save(SaveSectionNames::PLAYER);
    Show(gz_colorBtn.Get(), false);
    TrackGarage("gainform", "gold");
}

void U_Store::Shortage() {
    // The reward switch decides whether a popup opens or only a short message is shown; either way
    // the purchase has already been given up.
    if (RemoteConfigManager::Instance().configs.rc_is_rewardswitch == 1)
        UIManager::Instance().Open("U_Popup1", int(UILayer::Mid), {}, {});
    else
        UIManager::Instance().Toast(LanguageManager::Instance().GetText("noCoin"));
}

void U_Store::ShowTopBarView(TopBarView view) {
    if (U_TopBar* bar = UIManager::Instance().Get<U_TopBar>())
        bar->SetView(view);
    else
        eng::Log::Warning(kTag, "U_Store: no top bar open, its view stays");
}

void U_Store::StartCareer() {
    // Offline, mode selection opens under the network error screen.
    const bool online = Trel_GM::Instance().CheckNetwork();
    IGuideSteps* guide = IGuideSteps::Get();
    if (guide && guide->Step2Count() == 3) {
        // The guide's last garage step starts the first career run straight from here.
        guide->CountStep2(GuideStepId::Step2_3);
        guide->CompleteStep(GuideStepId::Step2_3);
        if (!online) return;
        GameStateData::gameMode = GameMode::Career;
        GameStateData::ingameState = "way_normal";
        // The loading screen calls back later, so the lambda keeps a Ref and closes this screen
        // only if it still exists.
        eng::Ref<U_Store> self(this);
        UIManager::Instance().Open<U_Loading>(
            [self](U_Loading*) {
                if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->ReleaseBike();
                UIManager::Instance().Close<U_TopBar>(true);
                UIManager::Instance().Close<U_Main>(true);
                Trel_GM::Instance().StartGame(1);
                if (U_Store* store = self.Get()) store->Close(true);
            },
            int(UILayer::Bot));
        return;
    }
    ShowTopBarView(TopBarView::GameModePanel);
    eng::Ref<U_Store> self(this);
    UIManager::Instance().Open<U_GameSelect>(
        [self](U_GameSelect* select) {
            // The old screens close only once mode selection exists.
            if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->MoveCamera(SceneMainCtrol::kMainView);
            UIManager::Instance().Close<U_Main>(true);
            select->SetTopBarState(TopBarView::GameModePanel);
            if (U_Store* store = self.Get()) store->Close(true);
        },
        int(UILayer::Top));
}

void U_Store::StartChallenge() {
    if (!Trel_GM::Instance().CheckNetwork()) return;
    const RemoteConfigManager& rc = RemoteConfigManager::Instance();
    eng::Random& random = eng::Random::Global();
    const auto anyLocation = [&random] { return Location(random.RangeExclusive(0, 8)); };
    // Group 2 gets a time trial with random difficulty, time and place; group 3 a boss run at noon
    // in a random place. In neither group, GameStateData keeps its earlier values and the run
    // starts with those.
    if (rc.IsGroup2()) {
        GameStateData::gameMode = GameMode::TimeTrial;
        GameStateData::difficultyMode = DifficultyMode(random.RangeExclusive(0, 2));
        // The store's challenge never rides at night.
        GameStateData::timeOfDay = TimeOfDay(random.RangeExclusive(0, 2));
        GameStateData::location = anyLocation();
    } else if (rc.IsGroup3()) {
        GameStateData::gameMode = GameMode::Boss;
        GameStateData::timeOfDay = TimeOfDay::Noon;
        GameStateData::location = anyLocation();
    }
    eng::Ref<U_Store> self(this);
    UIManager::Instance().Open<U_Loading>(
        [self](U_Loading*) {
            if (SceneMainCtrol* showcase = SceneMainCtrol::TryGetInstance()) showcase->ReleaseBike();
            UIManager::Instance().Close<U_TopBar>(true);
            Trel_GM::Instance().StartGame(1);
            if (U_Store* store = self.Get()) store->Close(true);
        },
        int(UILayer::Bot));
}
