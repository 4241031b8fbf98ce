// The garage store on the real templates and the "Main" scene: buying, upgrading, repainting
// and shortages, each save read back in a fresh engine.

#include "GarageFixture.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureSampling.h"
#include "engine/scene/SceneManager.h"
#include "core/CommonUtils.h"
#include "core/Trel_GM.h"
#include "engine/text/TextFormat.h"
#include "data/ComConstant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/look/MotoColor.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/showcase/PaletteColor.h"
#include "screens/IGuideSteps.h"
#include "screens/U_StoreItem.h"
#include "screens/U_TopBar.h"

#include <cmath>
#include <vector>

namespace {

// The tests open the store on a booted garage, tap its real buttons by path and compare the
// player's coins, bike records and labels before and after. Purchases, upgrades and repaints are
// then read again from the save after a restart, so both the live data and the stored data are
// covered. Settings that the store reads while opening must be set between Boot and OpenStore;
// those read on a selection or a tap can be set later. The guide tests at the end bind a recording
// guide and check how it changes the upgrade and start buttons' route.
class StoreTest : public GarageTest {
protected:
    // Hands the callback to Boot, which lets a test edit the player the garage starts with.
    // Returns null when the boot fails, so callers assert on the result before using it.
    U_Store* BootAndOpen(const std::function<void(D_Player&)>& before = {}) {
        if (!Boot(before)) return nullptr;
        return OpenStore();
    }
    std::string TextOf(const std::string& child) {
        U_Store* store = UIManager::Instance().Get<U_Store>();
        eng::Transform* g = store ? store->transform().Find(child) : nullptr;
        eng::Text* t = g ? g->gameObject().GetComponent<eng::Text>() : nullptr;
        return t ? std::string(t->text()) : "<none>";
    }
    bool Active(const std::string& child) {
        // An object that is not found counts as hidden, so false does not tell the two apart. The
        // path must match the prefab for a false result to mean anything.
        eng::GameObject* g = eng::GameObject::Find(StorePath(child));
        return g && g->activeInHierarchy();
    }
    bool Interactable(const std::string& child) {
        eng::GameObject* g = eng::GameObject::Find(StorePath(child));
        eng::Button* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable();
    }
    // The dark cover of a button, shown while it is unavailable.
    bool Hei(const std::string& button) {
        U_Store* store = UIManager::Instance().Get<U_Store>();
        eng::Transform* t = store ? store->transform().Find(button + "/hei") : nullptr;
        return t && t->gameObject().activeSelf();
    }
    // A popup asked for by name: loading or open.
    static bool Asked(const char* name) { return UIManager::Instance().IsLoading(name) || UIManager::Instance().IsRegistered(name); }
    // Searches the store's current tile list on each call, so it also works after the store has
    // been reopened with new tiles. Returns null when no tile has the id.
    U_StoreItem* Tile(U_Store& store, int id) {
        for (const auto& ref : store.storeItems)
            if (ref.Get() && ref.Get()->itemID == id) return ref.Get();
        return nullptr;
    }
};

TEST_F(StoreTest, BuyingCutsTheCoinsAndAddsOneRecordWithTheBikesDefaults) {
    U_Store* store = BootAndOpen([](D_Player& p) {
        // Bike 1 costs 15,000, so 20,000 leaves the 5,000 expected below.
        p.coin = 20000;
        // A bike owned beforehand shows that buying adds a record and leaves the existing ones in
        // place.
        MotosData other;
        other.motoID = 3;
        p.motos.push_back(other);
    });
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(int(store->storeItems.size()), MotorTable::GetMotorCount());
    U_StoreItem* tile = Tile(*store, 1);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->kk_1->activeSelf()) << "locked until bought";

    // Selecting buys nothing: it swaps the start button for the buy button and fills in the price.
    store->SelectBike(1);
    EXPECT_TRUE(Active("root/dataViewBtnBars/buyBtn"));
    EXPECT_FALSE(Active("root/dataViewBtnBars/startBtn"));
    EXPECT_EQ(TextOf("root/dataView/priceRow/priceValue/buy_price"), "15,000");
    ASSERT_TRUE(Tap("root/dataViewBtnBars/buyBtn"));

    const MotorDefinition def = MotorTable::GetMotor(1);
    EXPECT_EQ(Player().coin, 5000);
    EXPECT_EQ(Owned(Player(), 1), 1);
    EXPECT_EQ(Player().currentMoto, 1);
    EXPECT_FALSE(tile->kk_1->activeSelf());
    EXPECT_FALSE(Active("root/dataViewBtnBars/buyBtn"));
    EXPECT_TRUE(Active("root/dataViewBtnBars/startBtn"));

    // The current bike goes out with the next save of the section (a focus loss, say).
    PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
    // Everything from here on reads the saved copy; the store and tile pointers from before the
    // restart are no longer used.
    const D_Player saved = Reopened();
    EXPECT_EQ(saved.coin, 5000);
    // This has to be an ASSERT, because the record looked up next is dereferenced without a null
    // check.
    ASSERT_EQ(Owned(saved, 1), 1);
    EXPECT_EQ(Owned(saved, 3), 1);
    const MotosData* record = Record(saved, 1);
    EXPECT_EQ(record->upLevel, 0);
    EXPECT_EQ(record->defaultColor, def.defaultColor);
    // Guards the two index reads below, which need both coordinates in the table row.
    ASSERT_EQ(def.defaultPixel.size(), 2u);
    EXPECT_FLOAT_EQ(record->pixelColor_x, def.defaultPixel[0]);
    EXPECT_FLOAT_EQ(record->pixelColor_y, def.defaultPixel[1]);
    EXPECT_EQ(saved.currentMoto, 1);
}

TEST_F(StoreTest, ShortageOpensTheRewardedOfferOrShowsTheToastAndBuysNothing) {
    // With the switch at 1 a shortage opens the offer popup, with 0 it shows the toast. Coins and
    // ownership must stay as they were in both cases.
    for (int rewardSwitch : {1, 0}) {
        SCOPED_TRACE(rewardSwitch);
        // A new engine for each pass keeps the first pass's popup from being seen in the second.
        FreshEngine();
        U_Store* store = BootAndOpen([](D_Player& p) { p.coin = 100; });
        ASSERT_NE(store, nullptr);
        RemoteConfigManager::Instance().configs.rc_is_rewardswitch = rewardSwitch;
        store->SelectBike(2);
        ASSERT_TRUE(Tap("root/dataViewBtnBars/buyBtn"));
        EXPECT_EQ(Asked("U_Popup1"), rewardSwitch == 1);
        // A few frames for the toast to appear before the texts are searched.
        te->Step(3);
        bool toast = false;
        // The toast is recognised by its translated text on an active object, wherever it sits in
        // the scene. Texts that exist but are hidden do not count.
        for (eng::Text* t : eng::FindObjectsOfType<eng::Text>())
            toast |= t->gameObject().activeInHierarchy() && t->text() == LanguageManager::Instance().GetText("noCoin");
        EXPECT_EQ(toast, rewardSwitch == 0);
        EXPECT_EQ(Player().coin, 100);
        EXPECT_EQ(Owned(Player(), 2), 0);
    }
}

TEST_F(StoreTest, ABikeNotForSaleHasNoBuyButtonAndARemotePriceOnlyOverridesBikesForSale) {
    U_Store* store = BootAndOpen([](D_Player& p) { p.coin = 900000; });
    ASSERT_NE(store, nullptr);
    // A precondition on the table data: a negative price is what marks bike 7 as not for sale.
    ASSERT_LT(MotorTable::GetMotor(7).price, 0);
    RemoteConfigManager::isOperation = 1;
    RemoteBikeConfig notForSale, forSale;
    notForSale.motoid = 7;
    notForSale.price = 5000;
    forSale.motoid = 1;
    forSale.price = 5000;
    // Both bikes get the same remote price of 5,000. Bike 7 must ignore it, while bike 1 takes it
    // in place of the table's 15,000.
    RemoteConfigManager::Instance().configs.motos = {notForSale, forSale};

    store->SelectBike(7);
    EXPECT_EQ(store->buyPrice, -1);
    EXPECT_FALSE(Active("root/dataViewBtnBars/buyBtn"));
    // The player could pay 5,000 many times over, so nothing but the hidden button prevents the
    // purchase.
    EXPECT_FALSE(te->Click(StorePath("root/dataViewBtnBars/buyBtn")));
    EXPECT_EQ(Player().coin, 900000);
    EXPECT_EQ(Owned(Player(), 7), 0);

    store->SelectBike(1);
    EXPECT_EQ(store->buyPrice, 5000);
    // The remote price also becomes the base for upgrades. Bike 1 is at level 0, where the upgrade
    // price equals the base.
    EXPECT_EQ(store->upgradeBasePrice, 5000);
    EXPECT_EQ(store->upgradePrice, 5000);
}

// The price is base * (1 + level / 2) with the fraction cut off, not rounded: 333 at level 1 gives
// 499.5 and so 499, and at level 3 it gives 832.5 and so 832. The function is static, so this test
// needs no engine.
TEST(StoreUpgradePrice, GrowsByHalfTheBasePerLevelTruncated) {
    const struct {
        int base, level, price;
    } cases[] = {{1000, 0, 1000}, {1000, 1, 1500}, {1000, 2, 2000}, {1000, 3, 2500}, {333, 1, 499}, {333, 3, 832}};
    for (const auto& c : cases) EXPECT_EQ(U_Store::UpgradePriceAt(c.base, c.level), c.price) << c.base << " at " << c.level;
}

TEST_F(StoreTest, UpgradeCutsThePriceRaisesTheLevelAndStopsAtMax) {
    U_Store* store = BootAndOpen([](D_Player& p) {
        p.coin = 999999;
        p.currentMoto = 0;
    });
    ASSERT_NE(store, nullptr);
    const MotorDefinition def = MotorTable::GetMotor(0);
    const int base = def.baseUpgradePrice;
    // With a maximum above 1 the loop below pays at least two different prices.
    ASSERT_GT(def.powerUpgradeMax, 1);
    EXPECT_TRUE(Interactable("root/dataViewBtnBars/upBtn"));
    EXPECT_FALSE(Hei("root/dataViewBtnBars/upBtn"));
    EXPECT_EQ(TextOf("root/dataViewBtnBars/upBtn/upPrice/up_txt"), eng::TextFormat::FormatGrouped(base));

    int coins = Player().coin;
    // level is the level reached by the tap, so the price paid belongs to level - 1. With a base
    // of 1,000 the first tap costs 1,000 and the second 1,500.
    for (int level = 1; level <= def.powerUpgradeMax; ++level) {
        ASSERT_TRUE(Tap("root/dataViewBtnBars/upBtn")) << level;
        coins -= U_Store::UpgradePriceAt(base, level - 1);
        EXPECT_EQ(Player().coin, coins);
        EXPECT_EQ(Record(Player(), 0)->upLevel, level);
    }
    // At the maximum the price label changes to a word, the button stops taking taps and its dark
    // cover comes on.
    EXPECT_EQ(TextOf("root/dataViewBtnBars/upBtn/upPrice/up_txt"), "MAX");
    EXPECT_FALSE(Interactable("root/dataViewBtnBars/upBtn"));
    EXPECT_TRUE(Hei("root/dataViewBtnBars/upBtn"));
    eng::Slider* power = eng::GameObject::Find(StorePath("root/dataView/Slider_1"))->GetComponent<eng::Slider>();
    ASSERT_NE(power, nullptr);
    // The bar shows the upgraded power, base plus one ratio step per level, as a share of the
    // store's maximum.
    EXPECT_FLOAT_EQ(power->value(), (def.powerBase + def.powerUpgradeMax * M_Excel::comConstant->upMoto_ratio) / def.storeMax);

    const D_Player saved = Reopened();
    EXPECT_EQ(saved.coin, coins);
    EXPECT_EQ(Record(saved, 0)->upLevel, def.powerUpgradeMax);
}

TEST_F(StoreTest, UpgradeShortageOpensTheCoinOfferAndKeepsTheLevel) {
    U_Store* store = BootAndOpen([](D_Player& p) {
        p.coin = 10;
        p.currentMoto = 0;
    });
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(TextOf("root/dataViewBtnBars/upBtn/upPrice/up_txt"), std::to_string(store->upgradePrice)) << "no separators below 1,000 coins";
    // The button still takes the tap when the coins are short; the shortage is dealt with after
    // the tap, by the offer.
    ASSERT_TRUE(Tap("root/dataViewBtnBars/upBtn"));
    // An upgrade shortage asks for a different popup from the one a bike purchase asks for.
    EXPECT_TRUE(Asked("U_Popup2"));
    EXPECT_EQ(Player().coin, 10);
    EXPECT_EQ(Record(Player(), 0)->upLevel, 0);
}

TEST_F(StoreTest, ABikeNotOwnedCannotBeUpgradedOrRepainted) {
    U_Store* store = BootAndOpen();
    ASSERT_NE(store, nullptr);
    // The default player does not own bike 4. It can still be selected, which moves the selection
    // frame from tile 0, but its tile stays grey and the upgrade and repaint buttons are off.
    store->SelectBike(4);
    EXPECT_FALSE(Interactable("root/dataViewBtnBars/upBtn"));
    EXPECT_FALSE(Interactable("root/dataViewBtnBars/gaizhuangBtn"));
    EXPECT_EQ(Tile(*store, 4)->img->color(), CommonUtils::ParseHexColor("#525252"));
    EXPECT_TRUE(Tile(*store, 4)->select->activeSelf());
    EXPECT_FALSE(Tile(*store, 0)->select->activeSelf());
}

TEST_F(StoreTest, RepaintPreviewsAWheelPickAndConfirmStoresTheColourAndThePick) {
    U_Store* store = BootAndOpen([](D_Player& p) {
        p.coin = 5000;
        p.currentMoto = 0;
        // A known saved pick, so the marker check below compares against values set here and not
        // against the bike's defaults.
        p.motos.front().pixelColor_x = 0.3f;
        p.motos.front().pixelColor_y = 0.6f;
    });
    ASSERT_NE(store, nullptr);
    SceneMainCtrol& showcase = SceneMainCtrol::Instance();
    ASSERT_TRUE(Tap("root/dataViewBtnBars/gaizhuangBtn"));
    EXPECT_EQ(store->page, "modi");
    EXPECT_EQ(store->repaintMode, 0);
    EXPECT_FALSE(Active("root/dataView"));
    EXPECT_FALSE(Active("root/motoScroll"));
    EXPECT_TRUE(Active("root/paletteColorPicker"));
    EXPECT_TRUE(Active("root/gaizao_txt"));
    EXPECT_FALSE(Active("root/gz_colorBtn")) << "shown after a pick";
    // Long enough for the camera tween to finish before its position is compared.
    te->StepTime(0.3f);
    EXPECT_NEAR(glm::length(showcase.mainTr->localPosition() - showcase.storeGaiZaoPos), 0, 1e-4);

    // The marker starts at the saved pick.
    PaletteColor& wheel = *store->paletteColorPicker;
    // A copy, not a pointer: Record reads the live player data, and the old colour is needed for
    // comparison after the preview.
    const MotosData saved0 = *Record(Player(), 0);
    EXPECT_NEAR(wheel.pixelXY.x, saved0.pixelColor_x, 1e-5);
    EXPECT_NEAR(wheel.pixelXY.y, saved0.pixelColor_y, 1e-5);

    // A touch a third of the way out towards the upper left.
    eng::RectTransform& rect = wheel.selectorImage->rectTransform();
    // As shares of the wheel's size this point is u = 0.5 - 0.2 = 0.3 and v = 0.5 + 0.15 = 0.65.
    // The saved v was 0.6, so the change is larger than the 0.01 tolerance used below and an
    // unmoved marker would fail.
    const eng::Vec2 local(-0.2f * wheel.sePanrect_WH.x, 0.15f * wheel.sePanrect_WH.y);
    // Touches are given in screen coordinates, so the local point is converted through the wheel's
    // own rectangle, and the test does not depend on the screen size.
    const eng::Vec2 screen = eng::RectTransformUtility::LocalPointToScreenPoint(rect, local);
    te->Touch(0, eng::TouchPhase::Began, screen);
    // The press and the release each get a frame of their own, so the input code sees both phases.
    te->Step();
    te->Touch(0, eng::TouchPhase::Ended, screen);
    te->Step();
    const float u = 0.5f + local.x / wheel.sePanrect_WH.x, v = 0.5f + local.y / wheel.sePanrect_WH.y;
    EXPECT_NEAR(store->pickedX, u, 0.01f);
    EXPECT_NEAR(store->pickedY, v, 0.01f);
    // Sampled at the store's own pick and not at u and v, so that a small shift in position cannot
    // turn into a colour difference. What remains is one step of an 8-bit channel.
    const eng::Color expected = wheel.Sample(store->pickedX, store->pickedY);
    EXPECT_NEAR(store->pickedColor.r, expected.r, 1.0f / 255);
    EXPECT_NEAR(store->pickedColor.g, expected.g, 1.0f / 255);
    EXPECT_NEAR(store->pickedColor.b, expected.b, 1.0f / 255);
    EXPECT_TRUE(Active("root/gz_colorBtn"));
    // Nothing is paid or stored by a preview.
    EXPECT_EQ(Player().coin, 5000);
    EXPECT_EQ(Record(Player(), 0)->defaultColor, saved0.defaultColor);

    ASSERT_TRUE(Tap("root/gz_colorBtn"));
    // No remote repaint price is set in this test, so the default one is charged.
    EXPECT_EQ(Player().coin, 5000 - U_Store::kDefaultRepaintPrice);
    EXPECT_FALSE(Active("root/gz_colorBtn"));
    // Room for the hash, six digits and the terminating zero. Each channel is rounded, not cut
    // off: 0.5 * 255 = 127.5 becomes 128, written as 80.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", int(std::lround(store->pickedColor.r * 255)),
                  int(std::lround(store->pickedColor.g * 255)), int(std::lround(store->pickedColor.b * 255)));

    const D_Player saved = Reopened();
    const MotosData* record = Record(saved, 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->defaultColor, hex);
    EXPECT_EQ(record->defaultColor.size(), 7u);
    EXPECT_NEAR(record->pixelColor_x, u, 0.01f);
    EXPECT_NEAR(record->pixelColor_y, v, 0.01f);
    EXPECT_EQ(saved.coin, 5000 - U_Store::kDefaultRepaintPrice);
}

TEST_F(StoreTest, RepaintShortageKeepsTheOldColour) {
    U_Store* store = BootAndOpen([](D_Player& p) {
        // Less than the default repaint price, so the confirmation below cannot be paid.
        p.coin = 100;
        p.currentMoto = 0;
    });
    ASSERT_NE(store, nullptr);
    // With the switch off the shortage shows a toast and no popup opens.
    RemoteConfigManager::Instance().configs.rc_is_rewardswitch = 0;
    const std::string before = Record(Player(), 0)->defaultColor;
    ASSERT_TRUE(Tap("root/dataViewBtnBars/gaizhuangBtn"));
    // Calls the store's pick handler directly, without a touch on the wheel. A pick is needed
    // first because the confirm button stays hidden until there is one.
    store->OnPaletteColorChanged(0.2f, 0.5f, {0, 1, 0, 1});
    ASSERT_TRUE(Tap("root/gz_colorBtn"));
    EXPECT_EQ(Player().coin, 100);
    EXPECT_EQ(Record(Player(), 0)->defaultColor, before);
}

TEST_F(StoreTest, TheRemoteRepaintPriceHoldsOnlyWhenPositiveAndOperated) {
    // The remote price needs both conditions: 2,500 counts while operation is on, but a price of
    // 0, or operation being off, falls back to 1,800.
    const struct {
        int operation, modifi, price;
    } cases[] = {{1, 2500, 2500}, {1, 0, 1800}, {0, 2500, 1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifi);
        FreshEngine();
        // Boot and OpenStore are called separately here because the price is expected right after
        // opening, so the remote values have to be in place by then.
        ASSERT_TRUE(Boot());
        RemoteConfigManager::isOperation = c.operation;
        RemoteConfigManager::Instance().configs.modifi = c.modifi;
        U_Store* store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->repaintPrice, c.price);
        EXPECT_EQ(TextOf("root/gz_colorBtn/gaizaoBtn_1/gaizao_price"), std::to_string(c.price));
    }
}

TEST_F(StoreTest, AReopenedStoreSelectsTheCurrentBikeOnItsNewTiles) {
    U_Store* store = BootAndOpen([](D_Player& p) { p.currentMoto = 0; });
    ASSERT_NE(store, nullptr);
    store->Close(false);
    te->Step(2);
    // The same store object comes back after the close. The tile count that follows shows that its
    // list was refilled, with no entries left over from the first opening.
    ASSERT_EQ(OpenStore(), store);
    ASSERT_EQ(int(store->storeItems.size()), MotorTable::GetMotorCount());
    EXPECT_EQ(store->selectedMotoId, 0);
    EXPECT_TRUE(Tile(*store, 0)->selected);
    EXPECT_TRUE(Tile(*store, 0)->select->activeSelf());
}

TEST_F(StoreTest, ATileClickSelectsItsBikeOnTheShowcase) {
    U_Store* store = BootAndOpen();
    ASSERT_NE(store, nullptr);
    // Sends the event a tile click stands for, with the bike's id, so the store's handler is
    // tested without needing the tile to be scrolled into view.
    EventBus::Instance().Broadcast(Events::StoreItemClick, 5);
    EXPECT_EQ(store->selectedMotoId, 5);
    // The shown id already changes when a load starts and returns to the old bike if the load
    // fails, so it is checked after loading has ended.
    ASSERT_TRUE(te->StepUntil([] { return !SceneMainCtrol::Instance().IsLoading(); }));
    EXPECT_EQ(SceneMainCtrol::Instance().ShownId(), 5);
    te->StepTime(0.3f);
    // The selected tile grows to 1.1 and the one that was selected before goes back to its normal
    // size.
    EXPECT_NEAR(Tile(*store, 5)->transform().localScale().x, 1.1f, 1e-4);
    EXPECT_NEAR(Tile(*store, 0)->transform().localScale().x, 1.0f, 1e-4);
}

}  // namespace

namespace {

TEST_F(StoreTest, StartWithCareerOpenGoesToModeSelectionAndClosesTheStore) {
    U_Store* store = BootAndOpen();
    ASSERT_NE(store, nullptr);
    RemoteConfigManager::Instance().configs.ykver = 1;
    ASSERT_TRUE(RemoteConfigManager::Instance().IsNormalUnlocked());
    // Puts the camera at the store first, so that finding it at the main position later proves the
    // start button sent it back.
    SceneMainCtrol::Instance().MoveCamera(SceneMainCtrol::kStoreView);
    ASSERT_TRUE(Tap("root/dataViewBtnBars/startBtn"));
    ASSERT_TRUE(te->StepUntil([] { return UIManager::Instance().IsRegistered("U_GameSelect"); }, 120));
    // Time for the store to finish closing and for the camera to arrive.
    te->StepTime(0.6f);
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Store"));
    SceneMainCtrol& s = SceneMainCtrol::Instance();
    EXPECT_NEAR(glm::length(s.mainTr->localPosition() - s.mainCameraPos), 0, 1e-4);
}

TEST_F(StoreTest, StartWithCareerLockedRidesTheGroupsChallengeNeverAtNight) {
    // Repeated in fresh engines because a single run shows just one time of day, which says little
    // about night never being picked.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        FreshEngine();
        U_Store* store = BootAndOpen();
        ASSERT_NE(store, nullptr);
        RemoteConfigData& rc = RemoteConfigManager::Instance().configs;
        rc.ykver = 2;
        // Together with ykver these values leave the career locked, which the next check confirms
        // before the tap.
        rc.rc_normal = {1, 99};
        ASSERT_FALSE(RemoteConfigManager::Instance().IsNormalUnlocked());
        ASSERT_TRUE(Tap("root/dataViewBtnBars/startBtn"));
        EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
        EXPECT_NE(GameStateData::timeOfDay, TimeOfDay::Night);
        // The loading screen may still be loading or already be open at this point; either one
        // shows that the ride was started.
        EXPECT_TRUE(UIManager::Instance().IsLoading("U_Loading") || UIManager::Instance().IsRegistered("U_Loading"));
    }
}

}  // namespace

namespace {

// A guide standing in for the real one: counts the garage steps and records what it was asked.
class FakeGuide : public IGuideSteps {
public:
    // One recorded request. The target is a borrowed pointer, compared with the expected button
    // and never owned here.
    struct Shown {
        GuideStepId step;
        eng::Transform* target;
    };
    int step2 = 0;
    std::vector<Shown> shown;
    std::vector<GuideStepId> completed;

    // Recording a step does not advance the counter; that happens when the store calls CountStep2.
    // The tests can therefore check the two separately.
    void ShowStep(GuideStepId step, eng::Transform* target) override { shown.push_back({step, target}); }
    // Zero here and false in the two methods below keep the other guide steps out of the garage
    // tests.
    int StepOneCount() const override { return 0; }
    bool RuntimeStep4() const override { return false; }
    bool RuntimeStep6() const override { return false; }
    // Returns the counter that CountStep2 raises, so the store sees its own progress on the next
    // read. Tests set it directly to begin partway through.
    int Step2Count() const override { return step2; }
    void CountStep2(GuideStepId) override { ++step2; }
    void CompleteStep(GuideStepId step) override { completed.push_back(step); }
};

class StoreGuideTest : public StoreTest {
protected:
    // The guide member is already constructed when this body runs, and the destructor's body
    // unbinds it before the member is destroyed, so the bound pointer does not outlive its object.
    StoreGuideTest() { IGuideSteps::Bind(&guide); }
    ~StoreGuideTest() override { IGuideSteps::Unbind(&guide); }
    // Returns the child's transform so that it can be compared by address with the target the
    // guide was given, or null when the path finds nothing.
    eng::Transform* StoreChild(const std::string& child) {
        eng::GameObject* g = eng::GameObject::Find(StorePath(child));
        return g ? &g->transform() : nullptr;
    }
    FakeGuide guide;
};

TEST_F(StoreGuideTest, FromModeSelectionTheGuidePointsAtUpgradeThenStartAndRidesTheFirstCareerRun) {
    ASSERT_TRUE(Boot([](D_Player& p) {
        p.coin = 5;  // the upgrade cannot be paid: the guide goes on all the same
        p.currentMoto = 0;
    }));
    Trel_GM& gm = Trel_GM::Instance();
    // Starting the ride changes the scene. This keeps the manager alive, so the reference can
    // still be asked for the scene code afterwards.
    te->scenes().DontDestroyOnLoad(&gm.gameObject());
    PlayerDataStore::Instance().DNoviceGuide->step2 = false;
    guide.step2 = 1;  // mode selection counted its upgrade step
    // Opening the store is enough to show the upgrade step: with one step counted and the garage
    // steps not saved, the count goes from 1 to 2.
    ASSERT_NE(OpenStore(), nullptr);
    ASSERT_EQ(guide.shown.size(), 1u);
    EXPECT_EQ(guide.shown[0].step, GuideStepId::Step2_2);
    EXPECT_EQ(guide.shown[0].target, StoreChild("root/dataViewBtnBars/upBtn"));
    EXPECT_EQ(guide.step2, 2);

    // With 5 coins the upgrade fails and the level stays 0, yet the tap moves the guide on to the
    // start button and the count to 3.
    ASSERT_TRUE(Tap("root/dataViewBtnBars/upBtn"));
    EXPECT_EQ(Record(Player(), 0)->upLevel, 0);
    ASSERT_EQ(guide.shown.size(), 2u);
    EXPECT_EQ(guide.shown[1].step, GuideStepId::Step2_3);
    EXPECT_EQ(guide.shown[1].target, StoreChild("root/dataViewBtnBars/startBtn"));
    EXPECT_EQ(guide.step2, 3);

    // The guide's start goes straight to the career run, whatever the remote unlock says.
    RemoteConfigManager::Instance().configs.ykver = 1;
    // Values other than the expected ones, so the checks after the tap prove that the start button
    // set both.
    GameStateData::gameMode = GameMode::TimeTrial;
    GameStateData::ingameState.clear();
    // The unpaid upgrade opened its offer, which is closed first so that the tap reaches the start
    // button.
    UIManager::Instance().Close("U_Popup2", true);
    ASSERT_TRUE(Tap("root/dataViewBtnBars/startBtn"));
    EXPECT_EQ(guide.completed, std::vector<GuideStepId>{GuideStepId::Step2_3});
    EXPECT_EQ(GameStateData::gameMode, GameMode::Career);
    EXPECT_EQ(GameStateData::ingameState, "way_normal");
    // Waits for the career scene itself, since the mode and state above are set before the scene
    // has changed.
    EXPECT_TRUE(te->StepUntil([&] { return gm.SceneCode() == 1; }, 120));
    te->Step(2);
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Store"));
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_GameSelect"));
    EXPECT_EQ(UIManager::Instance().Get<U_TopBar>(), nullptr);
}

TEST_F(StoreGuideTest, WithTheGarageStepsSavedOrNotStartedTheStoreTakesItsNormalRoute) {
    struct Case {
        bool saved;
        int count;
    };
    // The first two cases have counts at which the guide would act, but the saved flag overrules
    // them. In the third nothing is saved, yet a count of 0 means mode selection has not begun the
    // garage steps.
    for (const Case c : {Case{true, 1}, Case{true, 2}, Case{false, 0}}) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << " count " << c.count);
        FreshEngine();
        // The fixture bound the guide before this engine was made, so it is bound again after each
        // restart.
        IGuideSteps::Bind(&guide);
        // Clears what the previous pass recorded. Assigning into the member keeps its address, so
        // the binding still holds.
        guide = FakeGuide{};
        ASSERT_TRUE(Boot([](D_Player& p) {
            p.coin = 999999;
            p.currentMoto = 0;
        }));
        PlayerDataStore::Instance().DNoviceGuide->step2 = c.saved;
        guide.step2 = c.count;
        ASSERT_NE(OpenStore(), nullptr);
        ASSERT_TRUE(Tap("root/dataViewBtnBars/upBtn"));
        EXPECT_TRUE(guide.shown.empty());
        EXPECT_EQ(guide.step2, c.count);
        // Opens the career, which makes mode selection the normal destination of the start button.
        RemoteConfigManager::Instance().configs.ykver = 1;
        ASSERT_TRUE(Tap("root/dataViewBtnBars/startBtn"));
        EXPECT_TRUE(guide.completed.empty());
        EXPECT_TRUE(te->StepUntil([] { return UIManager::Instance().IsRegistered("U_GameSelect"); }, 120));
    }
}

}  // namespace
